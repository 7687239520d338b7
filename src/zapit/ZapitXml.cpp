#include "zapit/ZapitXml.h"
#include "zapit/ZapitTexts.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <string_view>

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

namespace {
bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isNameStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameChar(char16_t c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The direct scan of the plain subset. Every answer it is unsure of (anything outside the subset, and every
// fault) is a refusal: the general reader then reads the file and words the fault.
class PlainScanner
{
public:
    PlainScanner(QStringView text, ZapitXml::Element* root)
        : m_p(text.utf16())
        , m_end(text.utf16() + text.size())
        , m_root(root)
    {
    }

    bool run()
    {
        if (at(u"<?xml") && !declaration())
            return false;
        bool haveRoot = false;
        while (true) {
            skipSpaces();
            if (m_p == m_end)
                return haveRoot;
            if (at(u"<!--")) {
                if (!comment())
                    return false;
            } else if (!haveRoot && *m_p == u'<' && m_p + 1 < m_end && isNameStart(m_p[1])) {
                if (!element())
                    return false;
                haveRoot = true;
            } else {
                return false;
            }
        }
    }

private:
    bool at(std::u16string_view s) const
    {
        return std::u16string_view(m_p, size_t(m_end - m_p)).starts_with(s);
    }

    bool skipSpaces()
    {
        const char16_t* from = m_p;
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        return m_p != from;
    }

    QStringView name()
    {
        const char16_t* from = m_p;
        if (m_p == m_end || !isNameStart(*m_p))
            return {};
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        return QStringView(from, m_p - from);
    }

    // The files use a handful of element and attribute names: each is allocated once and shared.
    QString shared(QStringView name)
    {
        auto it = m_names.constFind(name);
        if (it == m_names.constEnd()) {
            const QString copy = name.toString();
            it = m_names.insert(QStringView(copy), copy);
        }
        return *it;
    }

    bool comment()
    {
        m_p += 4;
        const std::u16string_view rest(m_p, size_t(m_end - m_p));
        const size_t dashes = rest.find(u"--");
        if (dashes == std::u16string_view::npos || dashes + 2 >= rest.size() || rest[dashes + 2] != u'>')
            return false;
        m_p += dashes + 3;
        return true;
    }

    // version="1.0", then optionally encoding="UTF-8" and standalone="yes" or "no", in that order.
    bool declaration()
    {
        m_p += 5;
        QList<QPair<QString, QString>> pseudo;
        while (true) {
            const bool space = skipSpaces();
            if (at(u"?>")) {
                m_p += 2;
                break;
            }
            if (!space || !attribute(&pseudo))
                return false;
        }
        const QStringList order{
            QStringLiteral("version"), QStringLiteral("encoding"), QStringLiteral("standalone")};
        qsizetype next = 0;
        for (const auto& [key, value] : std::as_const(pseudo)) {
            const qsizetype index = order.indexOf(key, next);
            if (index < 0 || (next == 0 && index != 0))
                return false;
            next = index + 1;
            if (index == 0 && value != QLatin1String("1.0"))
                return false;
            if (index == 1 && value.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                return false;
            if (index == 2 && value != QLatin1String("yes") && value != QLatin1String("no"))
                return false;
        }
        return next > 0;
    }

    bool reference(QString* value)
    {
        const char16_t* from = ++m_p;
        while (m_p < m_end && *m_p != u';' && m_p - from < 10)
            ++m_p;
        if (m_p == m_end || *m_p != u';')
            return false;
        const QStringView ref(from, m_p - from);
        ++m_p;
        static constexpr std::pair<std::u16string_view, char16_t> Named[]
            = {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
        for (const auto& [entity, c] : Named) {
            if (ref == entity) {
                value->append(QChar(c));
                return true;
            }
        }
        if (ref.size() < 2 || ref.front() != u'#')
            return false;
        const bool hex = ref.at(1) == u'x';
        const QStringView digits = ref.mid(hex ? 2 : 1);
        char32_t code = 0;
        for (const QChar c : digits) {
            const int digit = c.unicode() >= u'0' && c.unicode() <= u'9' ? c.unicode() - u'0'
                : hex && c.unicode() >= u'a' && c.unicode() <= u'f'      ? c.unicode() - u'a' + 10
                : hex && c.unicode() >= u'A' && c.unicode() <= u'F'      ? c.unicode() - u'A' + 10
                                                                         : -1;
            if (digit < 0 || code > 0x10FFFF)
                return false;
            code = code * (hex ? 16 : 10) + char32_t(digit);
        }
        // A tab or line break written as a reference is kept as it is; the general reader knows that rule.
        if (digits.isEmpty() || code < 0x20 || !isXmlChar(code))
            return false;
        value->append(QChar::fromUcs4(code));
        return true;
    }

    // One name="value" (or 'value'); values with a line break or tab, which XML rewrites, are refused.
    bool attribute(QList<QPair<QString, QString>>* out)
    {
        const QStringView key = name();
        if (key.isEmpty() || key.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
            return false;
        skipSpaces();
        if (m_p == m_end || *m_p != u'=')
            return false;
        ++m_p;
        skipSpaces();
        if (m_p == m_end || (*m_p != u'"' && *m_p != u'\''))
            return false;
        const char16_t quote = *m_p++;
        const char16_t* from = m_p;
        QString value;
        bool built = false;
        while (true) {
            if (m_p == m_end)
                return false;
            const char16_t c = *m_p;
            if (c == quote)
                break;
            if (c == u'<' || c == u'\t' || c == u'\n' || c == u'\r')
                return false;
            if (c == u'&') {
                value.append(QStringView(from, m_p - from));
                if (!reference(&value))
                    return false;
                from = m_p;
                built = true;
                continue;
            }
            ++m_p;
        }
        if (built)
            value.append(QStringView(from, m_p - from));
        else
            value = QStringView(from, m_p - from).toString();
        ++m_p;
        for (const auto& a : std::as_const(*out)) {
            if (a.first == key)
                return false;
        }
        out->append({shared(key), value});
        return true;
    }

    // The root element with everything inside it.
    bool element()
    {
        std::vector<ZapitXml::Element*> stack;
        while (true) {
            if (m_p == m_end || *m_p != u'<') {
                if (m_p == m_end || !isSpace(*m_p))
                    return false; // text
                skipSpaces();
                continue;
            }
            if (m_p + 1 < m_end && m_p[1] == u'/') {
                m_p += 2;
                const QStringView closing = name();
                skipSpaces();
                if (stack.empty() || m_p == m_end || *m_p != u'>' || closing != stack.back()->name)
                    return false;
                ++m_p;
                stack.pop_back();
                if (stack.empty())
                    return true;
                continue;
            }
            if (at(u"<!--")) {
                if (!comment())
                    return false;
                continue;
            }
            ++m_p;
            const QStringView tag = name();
            if (tag.isEmpty())
                return false;
            ZapitXml::Element* element = m_root;
            if (!stack.empty()) {
                stack.back()->children.emplace_back();
                element = &stack.back()->children.back();
            }
            element->name = shared(tag);
            while (true) {
                const bool space = skipSpaces();
                if (m_p == m_end)
                    return false;
                if (*m_p == u'>') {
                    ++m_p;
                    stack.push_back(element);
                    break;
                }
                if (*m_p == u'/') {
                    if (m_p + 1 == m_end || m_p[1] != u'>')
                        return false;
                    m_p += 2;
                    if (stack.empty())
                        return true;
                    break;
                }
                if (!space || !attribute(&element->attributes))
                    return false;
            }
        }
    }

    const char16_t* m_p;
    const char16_t* m_end;
    ZapitXml::Element* m_root;
    QHash<QStringView, QString> m_names;
};
} // namespace

bool ZapitXml::scanPlain(QStringView text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0xFFFE || (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'))
            return false;
    }
    return PlainScanner(text, &m_root).run();
}

bool ZapitXml::readGeneral(const QByteArray& data, ParseError* error)
{
    QString reason;
    qint64 line = 0;
    qint64 column = 0;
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
    if (reason.isEmpty())
        return true;
    m_root = Element();
    if (error) {
        error->reason = reason;
        error->line = line;
        error->column = column;
    }
    return false;
}

bool ZapitXml::parse(const QByteArray& data, ParseError* error, Reader reader)
{
    m_root = Element();
    if (reader != Reader::General) {
        // A byte-order mark or another encoding goes to the general reader.
        if (!data.startsWith("\xEF\xBB\xBF") && !data.startsWith("\xFE\xFF")
            && !data.startsWith("\xFF\xFE")) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = decoder.decode(data);
            if (!decoder.hasError() && scanPlain(text))
                return true;
            m_root = Element();
        }
        if (reader == Reader::PlainOnly)
            return false;
    }
    return readGeneral(data, error);
}

bool ZapitXml::load(const QString& path, ParseError* error)
{
    m_root = Element();
    QFile file(path);
    QByteArray data;
    ParseError failure;
    if (!file.open(QIODevice::ReadOnly))
        failure.reason = file.errorString();
    else if (data = file.readAll(); parse(data, &failure))
        return true;

    if (error) {
        *error = failure;
        const QList<QByteArray> lines = data.split('\n');
        if (failure.line > 0 && failure.line <= lines.size())
            error->sourceText = QString::fromUtf8(lines.at(failure.line - 1))
                                    .remove(QLatin1Char('\t'))
                                    .remove(QLatin1Char('\r'));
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
