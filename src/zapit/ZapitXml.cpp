#include "zapit/ZapitXml.h"
#include "zapit/ZapitTexts.h"

#include <QFile>
#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>

QString ZapitXml::Element::attribute(const QString& attributeName) const
{
    for (const auto& a : attributes)
        if (a.first == attributeName)
            return a.second;
    return QString();
}

bool ZapitXml::Element::hasAttribute(const QString& attributeName) const
{
    for (const auto& a : attributes)
        if (a.first == attributeName)
            return true;
    return false;
}

QString ZapitXml::Element::attributeAt(int index) const
{
    return index < attributes.size() ? attributes.at(index).second : QString();
}

bool ZapitXml::load(const QString& path, ParseError* error)
{
    m_root = Element();
    QFile file(path);
    QByteArray data;
    QString reason;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    else
        reason = file.errorString();

    qint64 line = 0;
    qint64 column = 0;
    if (reason.isEmpty()) {
        QXmlStreamReader reader(data);
        std::vector<Element*> stack;
        // The files use a handful of element and attribute names: each is allocated once and shared.
        QHash<QStringView, QString> names;
        const auto shared = [&names](QStringView name) {
            auto it = names.constFind(name);
            if (it == names.constEnd()) {
                const QString copy = name.toString();
                it = names.insert(QStringView(copy), copy);
            }
            return *it;
        };
        bool haveRoot = false;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                Element* element = nullptr;
                if (stack.empty()) {
                    element = &m_root;
                    haveRoot = true;
                } else {
                    stack.back()->children.emplace_back();
                    element = &stack.back()->children.back();
                }
                element->name = shared(reader.name());
                const QXmlStreamAttributes attrs = reader.attributes();
                element->attributes.reserve(attrs.size());
                for (const QXmlStreamAttribute& a : attrs)
                    element->attributes.append({shared(a.qualifiedName()), a.value().toString()});
                stack.push_back(element);
            } else if (token == QXmlStreamReader::EndElement) {
                stack.pop_back();
            }
        }
        if (reader.hasError()) {
            reason = reader.errorString();
            line = reader.lineNumber();
            column = reader.columnNumber();
        } else if (!haveRoot) {
            reason = ZapitTexts::noElement();
        }
    }
    if (reason.isEmpty())
        return true;

    m_root = Element();
    if (error) {
        error->reason = reason;
        error->line = line;
        error->column = column;
        const QList<QByteArray> lines = data.split('\n');
        if (line > 0 && line <= lines.size())
            error->sourceText
                = QString::fromUtf8(lines.at(line - 1)).remove(QLatin1Char('\t')).remove(QLatin1Char('\r'));
        else
            error->sourceText.clear();
        error->url = QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded())
                         .replace(QLatin1String("%20"), QLatin1String(" "));
    }
    return false;
}

void ZapitXml::collect(const Element& from, const QString& name, std::vector<const Element*>* out)
{
    for (const Element& child : from.children) {
        if (child.name == name)
            out->push_back(&child);
        collect(child, name, out);
    }
}

int ZapitXml::count(const Element& from, const QString& name)
{
    int n = 0;
    for (const Element& child : from.children)
        n += (child.name == name ? 1 : 0) + count(child, name);
    return n;
}
