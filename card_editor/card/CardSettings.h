#pragma once

#include <QString>

struct CardDocument;

// "Quillet.ini": the sections [FileLocations], [Styles] and [Miscellaneous]. Readers fall
// back to the built-in defaults for anything missing; writers leave other sections alone.
namespace CardSettings {

// Reads the four locations, creating the "Templates" and "Images" folders beside the program.
void LoadFileLocations(CardDocument& doc);
void LoadStyles(CardDocument& doc);
void LoadBottomRow(CardDocument& doc);

// Each writes its section; false, with the file untouched and error (when given) saying why,
// when it could not.
bool SaveFileLocations(const CardDocument& doc, QString* error = nullptr);
bool SaveStyles(const CardDocument& doc, QString* error = nullptr);
bool SaveBottomRow(const CardDocument& doc, QString* error = nullptr);

// The colour a style has when the file does not give one (&H00BBGGRR).
qint32 defaultColour(int style);

} // namespace CardSettings
