#pragma once

#include <QString>

// Cuts of a text that never split a character beyond the basic plane, which a QString holds as
// two code units.
namespace WholeCharacters {

// At most n characters from the start of text.
QString left(const QString& text, qsizetype n);
// At most n characters from the end of text.
QString right(const QString& text, qsizetype n);

} // namespace WholeCharacters
