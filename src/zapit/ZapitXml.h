#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <vector>

// A zapit file read into a small element tree. Attributes keep their document order,
// because the files address some of them by position ("the first attribute").
class ZapitXml
{
public:
    struct Element
    {
        QString name;
        QList<QPair<QString, QString>> attributes;
        std::vector<Element> children;

        QString attribute(const QString& attributeName) const; // "" when missing
        bool hasAttribute(const QString& attributeName) const;
        QString attributeAt(int index) const; // "" when missing
    };

    struct ParseError
    {
        QString reason;
        qint64 line = 0;
        qint64 column = 0;
        QString sourceText;
        QString url;
    };

    // Which reader builds the tree. Plain: expat reads UTF-8 files made only of elements, attributes,
    // whitespace and comments (what the receiver writes) and hands every other file, and every fault, to the
    // general reader; PlainOnly refuses such files instead (for comparing the two readers); General: Qt's XML
    // reader alone.
    enum class Reader
    {
        Plain,
        PlainOnly,
        General
    };

    // Reads the file in the encoding it declares. On failure fills `error` and returns false.
    bool load(const QString& path, ParseError* error);
    // The same for the bytes of a file; `error` gets no file name.
    bool parse(const QByteArray& data, ParseError* error, Reader reader = Reader::Plain);
    const Element& documentElement() const { return m_root; }

    // Every element of that name below `from` (depth first, document order).
    static void collect(const Element& from, const QString& name, std::vector<const Element*>* out);
    static int count(const Element& from, const QString& name);

private:
    bool readPlain(const QByteArray& data);
    bool readGeneral(const QByteArray& data, ParseError* error);

    Element m_root;
};
