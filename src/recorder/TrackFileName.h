#pragma once

#include <QDateTime>
#include <QString>

// Chooses the base name and path of a new track file in the recording folder.
// Artist and title both given: "Artist - Title" cleaned for a file name; otherwise "Track" + the date
// mask yy, day of year, hh, mm. A taken name gets the numbers 1 to 98; when all are taken it fails.
// The base is cut so that it fits the catalogue's 105-character Filename column and a Linux file name
// (with number, ".wav" and the temporary suffix) even after numbering.
bool TrackFileName(const QString& folder, const QString& artist, const QString& title, const QDateTime& now,
    QString* baseName, QString* path, QString* error);

namespace TrackNames {
inline constexpr int MaxFilenameChars = 105;
inline constexpr int MaxNumber = 98;
// Bytes a base may take so that base + "98" + ".wav" + a temporary suffix stays within 255 bytes.
inline constexpr int MaxBaseBytes = 255 - 2 - 4 - 16;

// The cleaning rule: "/:*?<>|." become "_", a double quote becomes an apostrophe, control characters
// (EPG texts carry CR) are removed.
QString cleanFileName(const QString& text);
// "Track" followed by the date mask's digits.
QString dateBase(const QDateTime& now);
// Cuts a base to the character and byte limits without splitting a character.
QString limitBase(const QString& base);
} // namespace TrackNames
