/*
 * Turns a target text (a folder, optionally followed by "/%X" placeholders) and a track's row into
 * the path of its MP3 file. TrackTarget splits the pattern at "/" before expanding the
 * placeholders, cleans every value and component with TrackNames::cleanFileName, and cuts each to
 * a UTF-8 byte limit. MakeTargetName then numbers that path when it exists and creates its
 * folders. The remaining functions serve the target dialog: checking a pattern, finding where the
 * folder dialog opens, and building placeholders.
 */
#include "encoding/TargetName.h"

#include "catalogue/CatalogueGenre.h"
#include "encoding/EncodingTexts.h"
#include "recorder/TrackFileName.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString Separator = QStringLiteral("/%");

// The value of a placeholder letter, already cleaned for a file name.
QString placeholderValue(const EncodingRow& row, QChar letter, bool* known)
{
    const QStringList columns = EncodingTexts::placeholderColumns();
    *known = false;
    // A letter picks the first column whose name starts with it, in either case; case matters only
    // to TrackTarget, where it tells a folder from the file.
    for (const QString& column : columns) {
        if (column.isEmpty() || column.at(0).toLower() != letter.toLower()) {
            continue;
        }
        *known = true;
        QString value;
        if (column == QLatin1String("Genre")) {
            value = CatalogueGenre::displayName(row.Genre);
            // A genre number without a name is an unknown genre, not a folder named after the number.
            bool number = false;
            value.toInt(&number);
            if (number) {
                value.clear();
            }
        } else if (column == QLatin1String("Interpret")) {
            value = row.Interpret;
        } else if (column == QLatin1String("Titel")) {
            value = row.Titel;
        } else if (column == QLatin1String("Album")) {
            value = row.Album;
        } else if (column == QLatin1String("Jahr")) {
            value = row.Jahr;
        } else if (column == QLatin1String("Filename")) {
            value = row.Filename;
        }
        // Cleaned and trimmed before the empty test, so a value of only spaces also gives the
        // Unknown text.
        value = TrackNames::cleanFileName(value).trimmed();
        return value.isEmpty() ? EncodingTexts::message(EncodingTexts::Unknown) : value;
    }
    return {};
}

// One pass over a component: a value that itself holds "%x" is never expanded again.
QString expand(const EncodingRow& row, const QString& component)
{
    QString out;
    for (qsizetype i = 0; i < component.size(); ++i) {
        const QChar c = component.at(i);
        // A trailing "%", or one before an unknown letter, is copied as text, and the letter
        // follows on the next turn. Example: "%x%t" with no column for x gives "%x" followed by
        // the value of t.
        if (c == u'%' && i + 1 < component.size()) {
            bool known = false;
            const QString value = placeholderValue(row, component.at(i + 1), &known);
            if (known) {
                out += value;
                ++i;
                continue;
            }
        }
        out += c;
    }
    // Literal text between placeholders is cleaned only here.
    return TrackNames::cleanFileName(out);
}
} // namespace

QString TargetName::cutToBytes(const QString& text, int bytes)
{
    QString out = text;
    // Drops one character per step, or the whole surrogate pair when the last unit is its low
    // half, so no half pair remains. Example: "Aé" (3 bytes) cut to 2 gives "A".
    while (out.toUtf8().size() > bytes) {
        out.chop(out.size() >= 2 && out.at(out.size() - 1).isLowSurrogate() ? 2 : 1);
    }
    return out;
}

bool TargetName::insideFolder(const QString& path, const QString& folder)
{
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString resolved = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added "/" keeps a sibling with the same start out: for "/music", "/musicx/a" is not
    // inside. The root already ends in "/".
    return resolved.startsWith(base == QLatin1String("/") ? base : base + u'/') && resolved != base;
}

bool TargetName::patternStaysInside(const QString& folder, const QString& pattern)
{
    for (const QString& part : pattern.split(u'/')) {
        const QString name = part.trimmed();
        if (name == QLatin1String("..") || name == QLatin1String(".")) {
            return false;
        }
    }
    const QString text = folder + u'/' + pattern;
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Only the literal folders before the first placeholder can be resolved here. Example: folder
    // "/m" with pattern "sub/%I" gives "/m/sub", which is inside.
    const QString patternFolder = QDir::cleanPath(QFileInfo(targetFolder(text)).absoluteFilePath());
    return patternFolder == base || insideFolder(patternFolder, base);
}

QString TargetName::targetFolder(const QString& targetText)
{
    const qsizetype at = targetText.indexOf(Separator);
    return at < 0 ? targetText : targetText.left(at);
}

QString TargetName::dialogStartFolder(const QString& targetText, const QString& fallback)
{
    const QString folder = targetFolder(targetText).trimmed();
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        return fallback;
    }
    QString path = QDir::cleanPath(folder);
    // The root is its own parent, so a path with no existing folder on it ends in the fallback.
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path) {
            return fallback;
        }
        path = parent;
    }
    return path;
}

QString TargetName::TrackTarget(const EncodingRow& row, const QString& targetText)
{
    const qsizetype first = targetText.indexOf(Separator);
    QString folder;
    QString pattern;
    if (first < 0) {
        folder = targetText;
    } else {
        folder = targetText.left(first);
        pattern = targetText.mid(first + 1);
        const qsizetype last = targetText.lastIndexOf(Separator);
        // An upper-case placeholder last names a folder: the file inside it is named after the recording.
        if (last + 2 < targetText.size() && targetText.at(last + 2).unicode() < u'[') {
            pattern += QStringLiteral("/%f");
        }
    }
    QStringList components;
    if (pattern.isEmpty()) {
        components.append(TrackNames::cleanFileName(row.Filename));
    } else {
        // Split before expanding, so the folder levels come from the pattern alone; a part that
        // expands to nothing is dropped rather than becoming an empty folder name.
        for (const QString& part : pattern.split(u'/', Qt::SkipEmptyParts)) {
            const QString name = expand(row, part).trimmed();
            if (!name.isEmpty()) {
                components.append(name);
            }
        }
    }
    if (components.isEmpty()) {
        components.append(EncodingTexts::message(EncodingTexts::Unknown));
    }
    for (qsizetype i = 0; i < components.size(); ++i) {
        const bool last = i == components.size() - 1;
        // The file name gets MaxBaseBytes, 233, leaving room for the number, ".mp3" and a
        // temporary suffix; folders get 255.
        components[i] = cutToBytes(components.at(i), last ? MaxBaseBytes : MaxFolderBytes);
    }
    return QDir::cleanPath(folder) + u'/' + components.join(u'/') + QStringLiteral(".mp3");
}

bool TargetName::MakeTargetName(
    const QString& target, bool replaceExisting, QString* chosen, bool* firstExisted, QString* error)
{
    *chosen = target;
    *firstExisted = QFileInfo::exists(target);
    if (*firstExisted) {
        // The number goes before the last four characters, the ".mp3" TrackTarget adds. Example:
        // with "Song.mp3" and "Song1.mp3" taken, "Song2.mp3" is chosen; with replaceExisting and
        // all 30 taken, the target itself stays.
        const QString stem = target.chopped(4);
        bool found = false;
        for (int n = 1; n <= 30 && !found; ++n) {
            const QString numbered = stem + QString::number(n) + QStringLiteral(".mp3");
            if (!QFileInfo::exists(numbered)) {
                *chosen = numbered;
                found = true;
            }
        }
        if (!found && !replaceExisting) {
            if (error) {
                *error = EncodingTexts::message(EncodingTexts::NoFreeName);
            }
            return false;
        }
    }
    const QString folder = QFileInfo(*chosen).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error) {
            *error = EncodingTexts::cannotCreateFolder(folder);
        }
        return false;
    }
    return true;
}

QString TargetName::appendFolderPlaceholder(const QString& text, int k)
{
    // k is clamped to 0..3. Example: "C:/mp3" with k = 1 gives "C:/mp3/%I", and "C:/mp3/" gives
    // the same.
    const QChar letter = QStringLiteral("GIJA").at(qBound(0, k, 3));
    return text + (text.endsWith(u'/') ? QStringLiteral("%") : QStringLiteral("/%")) + letter;
}

QString TargetName::appendFilePlaceholder(const QString& text, int k, bool firstFilePart)
{
    // Example: "C:/mp3/%I" with k = 2 as the first file part gives "C:/mp3/%I/%t"; then k = 0
    // gives "C:/mp3/%I/%t - %i".
    const QChar letter = QStringLiteral("iat").at(qBound(0, k, 2));
    QString out = text;
    if (firstFilePart && !out.endsWith(u'/')) {
        out += u'/';
    }
    return out + (out.endsWith(u'/') ? QStringLiteral("%") : QStringLiteral(" - %")) + letter;
}
