#pragma once

#include "encoding/EncodingRow.h"

#include <QString>
#include <QStringList>

// Where the MP3 file of a recorded track goes: the naming pattern of the target text and a free name.
class TargetName
{
public:
    // Bytes a file name may take before the number, ".mp3" and a temporary suffix are added.
    static constexpr int MaxBaseBytes = 255 - 2 - 4 - 16;
    static constexpr int MaxFolderBytes = 255;

    // The target text is a folder, optionally followed by "/%X" placeholders (letters of the columns in
    // text 6 of group dbfrmVBLame; upper case names folders, lower case the file). Values never leave the
    // target folder: every character a path would misread is cleaned inside each value, and a "/" inside a
    // value stays part of one name.
    static QString TrackTarget(const EncodingRow& row, const QString& targetText);

    // True when `path`, resolved, lies inside `folder` (not the folder itself).
    static bool insideFolder(const QString& path, const QString& folder);
    // False when a naming pattern below `folder` would lead out of it ("." or ".." as a folder name).
    static bool patternStaysInside(const QString& folder, const QString& pattern);

    // The folder part of the target text (up to the "/" before the first placeholder).
    static QString targetFolder(const QString& targetText);
    // Where the folder dialog opens: the target text's folder, or its nearest existing parent (a dialog
    // asked for a missing folder opens somewhere unrelated); `fallback` when the text names none.
    static QString dialogStartFolder(const QString& targetText, const QString& fallback);

    // Chooses a free name for target (the numbers 1 to 30 before ".mp3" when it exists) and creates the
    // folders on its path. With replaceExisting, a target whose 30 numbered names all exist stays
    // itself (it is replaced after the encode). `firstExisted` tells whether target itself existed.
    static bool MakeTargetName(const QString& target, bool replaceExisting, QString* chosen,
        bool* firstExisted, QString* error = nullptr);

    // The pattern buttons: a folder placeholder "/%G" (k: 0..3 of "GIJA"), a file placeholder " - %i"
    // (k: 0..2 of "iat"); the first file placeholder starts the file name with "/".
    static QString appendFolderPlaceholder(const QString& text, int k);
    static QString appendFilePlaceholder(const QString& text, int k, bool firstFilePart);

    // The first bytes of a text (UTF-8) without splitting a character.
    static QString cutToBytes(const QString& text, int bytes);
};
