/*
 * Sorts a picked file into a bouquets, services or myservices file by looking for marker words in
 * its opening text, then checks that the file has every keyword of that kind. checkFile reads at
 * most 16384 bytes and decodes them as UTF-8, falling back to Latin-1. It passes the text to head,
 * which skips the XML declaration, comments and doctype, and then check looks at the 400
 * characters that remain. readError and refusal turn a failed open or a failed check into the text
 * shown to the user.
 */
#include "zapit/ZapitFileCheck.h"

#include "core/CoreTexts.h"
#include "zapit/ZapitTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

ImportSource ZapitFileCheck::Result::source() const
{
    // Each known kind maps to its own import source; Unknown breaks out of the switch and gets
    // None.
    switch (kind) {
    case Kind::Bouquets:
        return ImportSource::BouquetsFile;
    case Kind::Services:
        return ImportSource::ServicesFile;
    case Kind::MyServices:
        return ImportSource::MyServicesFile;
    case Kind::Unknown:
        break;
    }
    return ImportSource::None;
}

ZapitFileCheck::Result ZapitFileCheck::check(const QString& head)
{
    Result result;
    // setA is used for Bouquets, setB for Services and MyServices. A word counts as present
    // anywhere in the head, case-insensitively, even inside a longer word.
    static const char* const setA[] = {"name=", "<channel", "serviceID=", "hidden=", "onid="};
    static const char* const setB[] = {"name=", "<transponder", "id=", "onid=", "symbol_rate"};
    const auto has
        = [&head](const char* word) { return head.contains(QLatin1String(word), Qt::CaseInsensitive); };
    // The order decides mixed heads: a head with "<Bouquet" is Bouquets even if it also has
    // "action=". A head with both "action=" and "<transp" is MyServices, not Services.
    if (has("<Bouquet"))
        result.kind = Kind::Bouquets;
    else if (has("action="))
        result.kind = Kind::MyServices;
    else if (has("<transp"))
        result.kind = Kind::Services;
    else
        return result;
    // Only the first missing word is reported, with "<" and "=" removed. For example,
    // "<transponder" becomes "transponder" and "onid=" becomes "onid".
    for (const char* word : (result.kind == Kind::Bouquets ? setA : setB)) {
        if (!has(word)) {
            result.missingKeyword
                = QString::fromLatin1(word).remove(QLatin1Char('<')).remove(QLatin1Char('='));
            break;
        }
    }
    return result;
}

QString ZapitFileCheck::head(const QString& text)
{
    // The 400 characters start after the prolog: receivers write a long comment before the first element.
    qsizetype at = 0;
    // Each pass skips whitespace and then at most one declaration, comment or doctype; any other
    // start ends the prolog.
    while (at < text.size()) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        const QStringView rest = QStringView(text).mid(at);
        qsizetype end = -1;
        if (rest.startsWith(QLatin1String("<?")))
            end = text.indexOf(QLatin1String("?>"), at) + 2;
        else if (rest.startsWith(QLatin1String("<!--")))
            end = text.indexOf(QLatin1String("-->"), at) + 3;
        else if (rest.startsWith(QLatin1String("<!DOCTYPE")))
            end = text.indexOf(QLatin1Char('>'), at) + 1;
        else
            break;
        // A position that does not move forward ends the loop, so the loop cannot run forever.
        if (end <= at)
            break;
        at = end;
    }
    // mid clamps the length, so a shorter remainder gives fewer than 400 characters, and an
    // all-prolog text gives an empty head.
    return text.mid(at, 400);
}

ZapitFileCheck::Result ZapitFileCheck::checkFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // error may be null, in which case the reason is not reported and only the Unknown result
        // comes back.
        if (error)
            *error = readError(path, file.errorString());
        return Result();
    }
    // Enough bytes for the prolog and 400 characters; Latin-1 bytes that are not UTF-8 still read as text.
    const QByteArray bytes = file.read(16384);
    QStringDecoder utf8(QStringDecoder::Utf8); // stateful: a sequence cut at the end is no error
    QString text = utf8.decode(bytes);
    // One invalid sequence anywhere in the buffer makes the whole buffer read as Latin-1, which
    // maps every byte to a character.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return check(head(text));
}

QString ZapitFileCheck::readError(const QString& path, const QString& reason)
{
    // The causes are tested in a fixed order: missing, then folder, then unreadable. Only after
    // these does the open's own reason text matter, and an empty reason gives the general message.
    const QFileInfo info(path);
    if (!info.exists())
        return CoreTexts::fileMissing(path);
    if (info.isDir())
        return ZapitTexts::isFolder(path);
    if (!info.isReadable())
        return ZapitTexts::noReadPermission(path);
    if (reason.isEmpty())
        return ZapitTexts::cannotRead(path);
    return CoreTexts::cannotReadBecause(path, reason);
}

QString ZapitFileCheck::refusal(const Result& result)
{
    // An Unknown kind gets the not-a-zapit text; any other kind gets the text naming
    // missingKeyword.
    if (result.kind == Kind::Unknown)
        return ZapitTexts::notAZapitFile();
    return ZapitTexts::incompleteFile(result.missingKeyword);
}
