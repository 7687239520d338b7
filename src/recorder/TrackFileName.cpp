/*
 * Finds a free WAV file name for a track in a folder. Artist and title are cleaned of characters
 * not allowed in names and joined as "artist - title", cut to the length limits; without both a
 * name from the date and time is used. Numbers are appended to that base until a path that does
 * not exist yet is found.
 */
#include "recorder/TrackFileName.h"

#include "recorder/RecorderTexts.h"

#include <QFileInfo>

namespace TrackNames {

// Control characters are dropped, any of / : * ? < > | . becomes an underscore and a double quote
// a single one, e.g. "AC/DC: Live." gives "AC_DC_ Live_".
QString cleanFileName(const QString& text)
{
    static const QString replaced = QStringLiteral("/:*?<>|.");
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            continue;
        }
        if (replaced.contains(c)) {
            out += QLatin1Char('_');
        } else if (c == QLatin1Char('"')) {
            out += QLatin1Char('\'');
        } else {
            out += c;
        }
    }
    return out;
}

QString dateBase(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    // Two-digit year, day of year without padding, then two-digit hour and minute.
    return QStringLiteral("Track") + QString::number(date.year() % 100).rightJustified(2, QLatin1Char('0'))
        + QString::number(date.dayOfYear()) + QString::number(time.hour()).rightJustified(2, QLatin1Char('0'))
        + QString::number(time.minute()).rightJustified(2, QLatin1Char('0'));
}

QString limitBase(const QString& base)
{
    const int maxChars = MaxFilenameChars - 2; // room for the numbers up to 98
    QString out = base.left(maxChars);
    // A cut between a surrogate pair would leave a lone high surrogate, so it is removed too.
    if (out.size() < base.size() && out.size() > 0 && out.back().isHighSurrogate()) {
        out.chop(1);
    }
    // Characters are then dropped from the end until the UTF-8 form fits MaxBaseBytes, keeping
    // surrogate pairs whole.
    while (out.toUtf8().size() > MaxBaseBytes) {
        out.chop(1);
        if (!out.isEmpty() && out.back().isHighSurrogate()) {
            out.chop(1);
        }
    }
    return out;
}

} // namespace TrackNames

bool TrackFileName(const QString& folder, const QString& artist, const QString& title, const QDateTime& now,
    QString* baseName, QString* path, QString* error)
{
    const QString cleanArtist = TrackNames::cleanFileName(artist);
    const QString cleanTitle = TrackNames::cleanFileName(title);
    // Both parts must be non-empty after cleaning; a title made only of control characters falls
    // back to the date name.
    const QString base = (!cleanArtist.isEmpty() && !cleanTitle.isEmpty())
        ? TrackNames::limitBase(cleanArtist + QStringLiteral(" - ") + cleanTitle)
        : TrackNames::dateBase(now);
    // Number 0 tries the base itself, then base1, base2 and so on with no separator; the first
    // path that does not exist is taken.
    for (int number = 0; number <= TrackNames::MaxNumber; ++number) {
        const QString candidate = number == 0 ? base : base + QString::number(number);
        const QString candidatePath = folder + QLatin1Char('/') + candidate + QStringLiteral(".wav");
        if (!QFileInfo::exists(candidatePath)) {
            if (baseName) {
                *baseName = candidate;
            }
            if (path) {
                *path = candidatePath;
            }
            return true;
        }
    }
    if (error) {
        *error = RecorderTexts::noFreeName(base, TrackNames::MaxNumber);
    }
    return false;
}
