#pragma once

#include <QTextOption>

class QTextDocument;

// Text wrapped at word boundaries measures the rest of a word again for every line the word
// fills, so one word of n characters in a narrow box costs n * n; breaking anywhere costs n and
// shows such a word the same way. A document that holds a word far longer than any line is
// therefore wrapped anywhere, and every other one at word boundaries.
namespace LongWords {

// The longest run of characters without a breakable blank still wrapped at word boundaries.
constexpr int LongestWrappedWord = 1000;

// Whether a paragraph that meets the document positions [from, to] holds a longer run.
bool found(const QTextDocument& document, int from, int to);

// The wrapping for the document after the content from position from to to changed, when it
// was wrapped with current before.
QTextOption::WrapMode wrapAfterChange(const QTextDocument& document, int from, int to,
                                      QTextOption::WrapMode current);

} // namespace LongWords
