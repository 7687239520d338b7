/*
 * Reads a zapit file into the Element tree with one of two parsers and searches that tree by
 * element name. parse first tries the expat-based ExpatTree on data without a byte-order mark.
 * Unless PlainOnly was asked for, data that ExpatTree refuses or fails on is parsed again by
 * QXmlStreamReader; Reader::General goes straight to that reader. Both builders keep a stack of
 * open elements, append each new element to the innermost open one and store each element and
 * attribute name once. load reads a file through parse and, on failure, adds the faulty source
 * line and the file's URL to the error.
 */
#include "zapit/ZapitXml.h"
#include "zapit/ZapitTexts.h"

#include <QFile>
#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>

#include <expat.h>

#include <cstring>
#include <limits>
#include <type_traits>

QString ZapitXml::Element::attribute(const QString& attributeName) const
{
    // A linear scan that returns the first match; a missing name gives a null QString.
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
    // Positions follow document order, because both readers append attributes in the order they
    // come.
    return index < attributes.size() ? attributes.at(index).second : QString();
}

namespace {
bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Plain ASCII names only: no prefixes (Qt keeps the local name of those) and no name whose
// characters the two readers might class differently.
bool isPlainName(QByteArrayView name)
{
    // The first character must be a letter or an underscore. A colon fails isNameChar, so a
    // prefixed name such as ns:tag is refused.
    if (name.isEmpty() || !isNameStart(name.front()))
        return false;
    for (const char c : name)
        if (!isNameChar(c))
            return false;
    return true;
}

// Names and values arrive as char strings in UTF-8; an expat built for wide characters does not
// compile here.
static_assert(std::is_same_v<XML_Char, char>, "expat built for UTF-8 strings");

// Builds the tree with expat from files of plain elements, attributes, whitespace and comments. Everything
// else stops the parse: a declaration of another version or encoding, a DTD, text, CDATA, a processing
// instruction, a name outside the plain set, an attribute of the xml or xmlns family.
class ExpatTree
{
public:
    explicit ExpatTree(ZapitXml::Element* root)
        : m_root(root)
        , m_parser(XML_ParserCreate("UTF-8"))
    {
    }
    ~ExpatTree() { XML_ParserFree(m_parser); }
    ExpatTree(const ExpatTree&) = delete;
    ExpatTree& operator=(const ExpatTree&) = delete;

    bool run(const QByteArray& data)
    {
        // XML_Parse takes an int length. Larger data, or a parser that could not be created, fails
        // here and, in Plain mode, goes to the general reader.
        if (!m_parser || data.size() > std::numeric_limits<int>::max())
            return false;
        XML_SetUserData(m_parser, this);
        XML_SetXmlDeclHandler(m_parser, &ExpatTree::declaration);
        XML_SetElementHandler(m_parser, &ExpatTree::start, &ExpatTree::end);
        XML_SetCharacterDataHandler(m_parser, &ExpatTree::text);
        XML_SetStartDoctypeDeclHandler(m_parser, &ExpatTree::doctype);
        XML_SetStartCdataSectionHandler(m_parser, &ExpatTree::refuseAll);
        XML_SetProcessingInstructionHandler(m_parser, &ExpatTree::instruction);
        // XML_TRUE marks this buffer as the whole input. A stop by refuse makes XML_Parse return
        // an error status. Success also needs every element to be closed and the root to have a
        // name.
        return XML_Parse(m_parser, data.constData(), int(data.size()), XML_TRUE) == XML_STATUS_OK
            && m_stack.empty() && !m_root->name.isEmpty();
    }

private:
    // Expat may still call a handler after a stop (the end of an empty element): those are ignored.
    static ExpatTree* self(void* data)
    {
        ExpatTree* tree = static_cast<ExpatTree*>(data);
        return tree->m_refused ? nullptr : tree;
    }
    void refuse()
    {
        m_refused = true;
        // The stop cannot be resumed, so the parse ends with an error. Any handler call that still
        // follows is skipped through self.
        XML_StopParser(m_parser, XML_FALSE);
    }

    // The files use a handful of element and attribute names: each is checked and allocated once, then
    // shared.
    const QString* shared(const char* name)
    {
        // fromRawData wraps the name for the lookup without copying it; only a name not seen
        // before is copied into the hash. The caller copies the returned QString at once, which
        // shares its data.
        const QByteArray key = QByteArray::fromRawData(name, qsizetype(std::strlen(name)));
        auto it = m_names.constFind(key);
        if (it == m_names.constEnd()) {
            if (!isPlainName(key))
                return nullptr;
            // fromLatin1 is enough because isPlainName admits only ASCII characters.
            it = m_names.insert(QByteArray(name), QString::fromLatin1(key));
        }
        return &*it;
    }

    static void declaration(void* data, const XML_Char* version, const XML_Char* encoding, int)
    {
        ExpatTree* tree = self(data);
        // Only version 1.0 passes, and a declared encoding must be UTF-8, in any case. A file with
        // no declaration never reaches this handler.
        if (tree
            && (!version || std::strcmp(version, "1.0") != 0
                || (encoding && QByteArrayView(encoding).compare("UTF-8", Qt::CaseInsensitive) != 0)))
            tree->refuse();
    }

    // QString::fromUtf8 drops a leading U+FEFF as a byte-order mark; inside a file it is a character.
    static QString value(const char* text)
    {
        QString result = QString::fromUtf8(text);
        // EF BB BF is the UTF-8 form of U+FEFF, so a value that starts with those bytes gets that
        // character back in front.
        if (std::strncmp(text, "\xEF\xBB\xBF", 3) == 0)
            result.prepend(QChar(0xFEFF));
        return result;
    }

    static void start(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        ExpatTree* tree = self(data);
        if (!tree)
            return;
        const QString* tag = tree->shared(name);
        if (!tag)
            return tree->refuse();
        // The first element fills the root in place; each later one goes into the children of the
        // innermost open element. The stack's pointers stay valid because only that innermost
        // element's vector grows, and none of its children are open.
        ZapitXml::Element* element = tree->m_root;
        if (!tree->m_stack.empty()) {
            tree->m_stack.back()->children.emplace_back();
            element = &tree->m_stack.back()->children.back();
        }
        element->name = *tag;
        qsizetype count = 0;
        // Expat gives the attributes as a null-terminated array of name and value pairs. Counting
        // them first lets one reserve cover them all.
        while (attributes[2 * count])
            ++count;
        element->attributes.reserve(count);
        for (const XML_Char** a = attributes; *a; a += 2) {
            const QString* key = tree->shared(a[0]);
            // Any attribute name that starts with xml, in any case and xmlns included, stops the
            // parse.
            if (!key || key->startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
                return tree->refuse();
            element->attributes.append({*key, value(a[1])});
        }
        tree->m_stack.push_back(element);
    }

    static void end(void* data, const XML_Char*)
    {
        if (ExpatTree* tree = self(data))
            tree->m_stack.pop_back();
    }

    // Whitespace between elements is all the text a plain file has.
    static void text(void* data, const XML_Char* s, int length)
    {
        ExpatTree* tree = self(data);
        for (int i = 0; tree && i < length; ++i) {
            // Any character other than these four whitespace characters, a resolved reference
            // included, counts as text and stops the parse.
            if (s[i] != ' ' && s[i] != '\t' && s[i] != '\n' && s[i] != '\r')
                return tree->refuse();
        }
    }

    static void refuseAll(void* data)
    {
        if (ExpatTree* tree = self(data))
            tree->refuse();
    }
    static void doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        refuseAll(data);
    }
    static void instruction(void* data, const XML_Char*, const XML_Char*) { refuseAll(data); }

    ZapitXml::Element* m_root;
    XML_Parser m_parser;
    std::vector<ZapitXml::Element*> m_stack;
    QHash<QByteArray, QString> m_names;
    bool m_refused = false;
};
} // namespace

bool ZapitXml::readPlain(const QByteArray& data)
{
    // Each call uses a fresh parser. A refused or failed parse may leave m_root partly built, and
    // parse clears it.
    return ExpatTree(&m_root).run(data);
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
    // Each new name is copied once; later occurrences return the stored QString, which shares its
    // data.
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
    // A failed parse leaves an empty root, not a partial tree.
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
            if (readPlain(data))
                return true;
            // The plain reader may have built part of the tree, so it is cleared before the second
            // attempt.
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
        // The path is percent-encoded, and then only %20 turns back into a space; every other
        // escape stays.
        error->url = QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded())
                         .replace(QLatin1String("%20"), QLatin1String(" "));
    }
    return false;
}

void ZapitXml::collect(const Element& from, const QString& name, std::vector<const Element*>* out)
{
    // Each match is pushed before its own descendants, so a matching ancestor comes before the
    // matches inside it.
    for (const Element& child : from.children) {
        if (child.name == name)
            out->push_back(&child);
        collect(child, name, out);
    }
}

int ZapitXml::count(const Element& from, const QString& name)
{
    int n = 0;
    // Counts the same elements, by the same recursion, that collect gathers.
    for (const Element& child : from.children)
        n += (child.name == name ? 1 : 0) + count(child, name);
    return n;
}
