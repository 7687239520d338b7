#pragma once

#include <QString>
#include <QStringList>

class Catalogue;
class QIODevice;

// The favourites file "favorites.xml": the selected artists, stored so that the selection outlives a
// clean-up of the catalogue, and restored from it.
class Favorites
{
public:
    explicit Favorites(Catalogue& catalogue);

    // The file in the data folder.
    static QString defaultPath();

    // Writes every selected artist, sorted by name, in UTF-8; the old file is replaced only by a complete
    // new one.
    bool exportTo(const QString& path, int* written = nullptr, QString* error = nullptr);
    // Makes exactly the artists of the file selected, adding those the catalogue lacks, in one step.
    // A file that cannot be read or parsed changes nothing; `error` then holds the German message (for a
    // parse error, its reason, line, column, text and file).
    bool importFrom(const QString& path, int* selected = nullptr, QString* error = nullptr);

    // The content of a favourites file: whether its values are names or search keys, and the values.
    struct Content
    {
        bool searchKeys = false;
        QStringList values;
    };
    struct ParseError
    {
        QString reason;
        qint64 line = 0;
        qint64 column = 0;
    };
    // Reads a whole file from the device in its declared encoding and checks its form.
    static bool parse(QIODevice* device, Content* content, ParseError* error);

private:
    Catalogue& m_catalogue;
};
