#pragma once

#include "zapit/ImportSource.h"

#include <QString>

// Tells a picked file's kind from its first 400 characters and checks that it has the keywords of that kind.
class ZapitFileCheck
{
public:
    enum class Kind
    {
        Unknown,
        Bouquets,
        Services,
        MyServices
    };

    struct Result
    {
        Kind kind = Kind::Unknown;
        QString missingKeyword; // without "<" and "=", empty when all are there
        // The import source of the kind; None when unknown.
        ImportSource source() const;
        bool ok() const { return kind != Kind::Unknown && missingKeyword.isEmpty(); }
    };

    static Result check(const QString& head);
    // The first 400 characters of a file's text after its XML declaration and leading comments.
    static QString head(const QString& text);
    // `error` gets the German readError text when the file cannot be opened.
    static Result checkFile(const QString& path, QString* error = nullptr);
    // Why a file cannot be read, in German: missing, a folder, no permission, or another reason.
    static QString readError(const QString& path, const QString& reason = QString());
    // The refusal text of frmExtern for a failed check: no zapit file, or which entry it lacks.
    static QString refusal(const Result& result);
};
