/*
 * Interprets the receiver's programme information replies: the running event of a channel's EPG
 * listing, the artist, title, album and year in an event's text, and the receiver's times.
 * TakeTitle then compares a new title with the catalogue's rows for the artist. It suggests close
 * titles and albums, chooses a genre by match, tally or service default, and decides the keep box.
 * The text helpers numberAt, fieldAt and afterMarker serve all the parsers, and GenreTally
 * collects the genre votes.
 */
#include "recorder/ProgrammeInfo.h"

#include "receiver/ReceiverControl.h"

#include "catalogue/CatalogueGenre.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/TrackRow.h"

#include <QUrl>

namespace ProgrammeInfo {

namespace {
constexpr qint64 SecondsPerDay = 86400;

// The leading decimal number of a text (at most maxDigits digits), 0 when there is none.
qint64 numberAt(const QString& text, qsizetype from, int maxDigits)
{
    qint64 value = 0;
    // Stops at the first non-digit or after maxDigits characters: "123abc" read from 0 gives 123,
    // and a text starting with a letter gives 0.
    for (qsizetype i = from; i < text.size() && i < from + maxDigits; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            break;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool isTrailingJunk(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\t');
}

// A field from `from` up to the next delimiter, or the rest of the text when no delimiter follows;
// without leading blanks and without trailing carriage returns and blanks.
QString fieldAt(const QString& text, qsizetype from, const QString& delimiter)
{
    // A start exactly at the end also yields an empty field, since begin and end meet.
    if (from < 0 || from > text.size()) {
        return QString();
    }
    qsizetype end = text.indexOf(delimiter, from);
    if (end < 0) {
        end = text.size();
    }
    qsizetype begin = from;
    while (begin < end && text.at(begin) == QLatin1Char(' ')) {
        ++begin;
    }
    while (end > begin && isTrailingJunk(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

QString afterMarker(const QString& text, const QString& marker, const QString& delimiter)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? QString() : fieldAt(text, at + marker.size(), delimiter);
}

QString key32(const QString& text)
{
    return SearchKey(text).left(32);
}
} // namespace

QDateTime ReceiverTimeToDate(qint64 receiverTime, const QDateTime& now)
{
    // Subtracting 82800 moves the time one hour ahead modulo a day: receiver time 0 gives s =
    // 3600, which is 01:00.
    qint64 s = (receiverTime - 82800) % SecondsPerDay;
    if (s < 0) {
        s += SecondsPerDay;
    }
    const qint64 n = now.time().msecsSinceStartOfDay() / 1000;
    // When now's time of day lies more than 40000 seconds before s, the time belongs to yesterday:
    // s = 84600 (23:30) with now at 00:10 (600) becomes -1800, which is 23:30 of the previous day.
    if (n < s - 40000) {
        s -= SecondsPerDay;
    }
    return QDateTime(now.date(), QTime(0, 0)).addSecs(s);
}

bool currentLine(const QString& reply, qint64 now, EpgLine* line)
{
    *line = EpgLine();
    const QStringList lines = reply.split(QLatin1Char('\n'));
    QString current;
    for (const QString& l : lines) {
        const qsizetype blank = l.indexOf(QLatin1Char(' '));
        // An empty line, or one starting with a blank, ends the listing.
        if (blank <= 0) {
            break;
        }
        if (current.isEmpty()) {
            current = l; // the first line when no start lies before now
        }
        // Lines are taken in order and the first later start stops the scan: starts 100, 160 and
        // 220 with now 170 select the line starting at 160.
        if (numberAt(l, blank + 1, 10) > now) {
            break;
        }
        current = l;
    }
    if (current.isEmpty()) {
        return false;
    }
    const qsizetype first = current.indexOf(QLatin1Char(' '));
    const qsizetype second = current.indexOf(QLatin1Char(' '), first + 1);
    line->eventId = current.left(first);
    line->start = numberAt(current, first + 1, 10);
    // A line with no second blank gives duration 0.
    line->duration = second < 0 ? 0 : numberAt(current, second + 1, 10);
    return true;
}

EventText ParseEventText(const QString& r)
{
    EventText t;
    QString artistMarker;
    QString titleMarker;
    QString delimiter;
    const QString dash = QStringLiteral(" - ");
    // The markers are tried in this order, so a text holding both "Interpret:" and "Artist:" uses
    // rule 1.
    if (r.contains(QLatin1String("Interpret:"))) {
        t.rule = 1;
        artistMarker = QStringLiteral("Interpret:");
        titleMarker = QStringLiteral("Titel:");
        delimiter = QStringLiteral("\n");
    } else if (r.contains(QLatin1String("Artist:"))) {
        t.rule = 2;
        artistMarker = QStringLiteral("Artist:");
        titleMarker = QStringLiteral("Song:");
        // Under rule 2, fields end at the single character 0x8A instead of a line break.
        delimiter = QString(QChar(0x8A));
    } else if (r.contains(QLatin1String("Komponist:"))) {
        t.rule = 3;
        artistMarker = QStringLiteral("Komponist:");
        titleMarker = QStringLiteral("Werk:");
        delimiter = QStringLiteral("\n");
    } else {
        const qsizetype at = r.indexOf(dash);
        // A text without markers counts as "Artist - Title" only when the dash starts within its
        // first 49 characters; otherwise rule 0 comes back with every field empty.
        if (at < 0 || at > 48) {
            return t;
        }
        t.rule = 4;
        titleMarker = dash;
        delimiter = QStringLiteral("\r\n");
    }

    // Rule 4 reads the artist from the start of the text, so the artist first holds the whole
    // first line, dash and title included.
    const qsizetype artistStart = t.rule == 4 ? 0 : r.indexOf(artistMarker) + artistMarker.size();
    t.artist = fieldAt(r, artistStart, delimiter);
    const qsizetype titleAt = r.indexOf(titleMarker);
    if (titleAt >= 0) {
        t.title = fieldAt(r, titleAt + titleMarker.size(), delimiter);
    }
    if (t.rule == 4) {
        // Only an event with the title line and nothing else is a piece of music.
        const qsizetype end = r.indexOf(delimiter, titleAt + dash.size());
        // Example: "Band X - Song Y\r\n\r\n\r\n" has exactly three line breaks after the title, so
        // the artist is cut at the dash to "Band X". Any further text clears the title and leaves
        // the artist as the whole line.
        if (end >= 0 && r.mid(end) == QLatin1String("\r\n\r\n\r\n")) {
            const qsizetype cut = t.artist.indexOf(dash);
            t.artist = fieldAt(t.artist.left(cut), 0, delimiter);
        } else {
            t.title.clear();
        }
    }
    // Album and year are looked for under every rule, each with that rule's delimiter.
    t.album = afterMarker(r, QStringLiteral("Album:"), delimiter);
    t.year = afterMarker(r, QStringLiteral("Jahr:"), delimiter);
    return t;
}

QString artistInfoUrl(const QString& prefix, const QString& artist)
{
    // Characters outside the unreserved set are percent-encoded, so the artist "A B" gives prefix
    // followed by "A%20B".
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(artist));
}

void GenreTally::add(int genre)
{
    // The linear search keeps the pairs in order of first appearance, which winner relies on to
    // break ties.
    for (auto& entry : m_counts) {
        if (entry.first == genre) {
            ++entry.second;
            return;
        }
    }
    m_counts.append({genre, 1});
}

int GenreTally::count(int genre) const
{
    for (const auto& entry : m_counts) {
        if (entry.first == genre) {
            return entry.second;
        }
    }
    return 0;
}

int GenreTally::winner() const
{
    int best = -1;
    int bestCount = 0;
    for (const auto& entry : m_counts) {
        // Only a strictly higher count replaces the best, so the earlier genre keeps a tie.
        if (entry.second > bestCount) {
            best = entry.first;
            bestCount = entry.second;
        }
    }
    return best;
}

QString GenreTally::text() const
{
    QString s;
    for (const auto& entry : m_counts) {
        // The field width pads the count to at least three digits but does not cut a larger count.
        s += QStringLiteral("&%1;%2").arg(entry.first).arg(entry.second, 3, 10, QLatin1Char('0'));
    }
    return s;
}

TitleDecision TakeTitle(const TitleInput& in, const QVector<TrackRow>& rows)
{
    TitleDecision d;
    // Double quotes in artist and title become single quotes; album and year are taken as given.
    d.interpret = QString(in.artist).replace(QLatin1Char('"'), QLatin1Char('\''));
    d.titel = QString(in.title).replace(QLatin1Char('"'), QLatin1Char('\''));
    d.album = in.album;
    d.jahr = in.year;

    // With no catalogue rows, the genre is the service's default in stored form.
    if (rows.isEmpty()) {
        d.genre = CatalogueGenre::normalised(in.channelGenre);
    } else {
        // With catalogue rows, the shown artist is the first row's stored spelling, unescaped.
        d.interpret = UnescapeCatalogueText(rows.first().interpret);
        d.artistKnown = true;
        const QString titleKey = key32(d.titel);
        const QString albumKey = key32(d.album);
        // Starting at 10 means only distances below 10 ever become a candidate; the checks after
        // the loop then keep a suggestion only at distance 3 or less.
        int bestTitle = 10;
        int bestAlbum = 10;
        GenreTally tally;
        int previousCode = CatalogueGenre::None;
        for (const TrackRow& row : rows) {
            const QString rowTitle = UnescapeCatalogueText(row.titel);
            const QString rowKey = key32(rowTitle);
            // Rows whose title key differs vote for the genre and compete as title suggestions; a
            // row with the same key is treated as the match instead.
            if (rowKey != titleKey) {
                // A row with an empty genre gives no vote. A row whose name maps to no genre votes
                // for the last code found in an earlier row, if there is one.
                if (!row.genre.isEmpty()) {
                    const int code = CatalogueGenre::number(row.genre);
                    // A name that matches no genre keeps the previous row's code.
                    if (code != CatalogueGenre::None) {
                        previousCode = code;
                    }
                    if (previousCode != CatalogueGenre::None) {
                        tally.add(previousCode);
                    }
                }
                const int distance = KeyDistance(titleKey, rowKey);
                if (distance < bestTitle) {
                    d.suggestTitel = rowTitle;
                    bestTitle = distance;
                }
            } else if (d.matchedTrackId == 0) {
                d.titleKnown = true;
                d.matchedTrackId = row.id;
                d.genre = CatalogueGenre::normalised(row.genre);
            }
            // Album suggestions come from every row, matching or not, whose album differs from the
            // given one.
            if (!row.album.isEmpty() && row.album != d.album) {
                const int distance = KeyDistance(albumKey, key32(row.album));
                if (distance < bestAlbum) {
                    d.suggestAlbum = row.album;
                    bestAlbum = distance;
                }
            }
        }
        if (bestTitle > 3) {
            d.suggestTitel.clear();
        }
        if (bestAlbum > 3) {
            d.suggestAlbum.clear();
        }
        // Without a title match, the most frequent genre among the artist's other titles wins; the
        // service's default is used only when no row gave a vote.
        if (d.matchedTrackId == 0) {
            d.genre = tally.isEmpty() ? CatalogueGenre::normalised(in.channelGenre)
                                      : CatalogueGenre::stored(tally.winner());
        }
    }

    // The keep box is decided only for a title inside a track; otherwise keep stays false.
    if (in.inTrack) {
        bool anySelected = false;
        for (const TrackRow& row : rows) {
            anySelected = anySelected || row.selected;
        }
        if (in.keepOption == 1) {
            d.keep = true;
        } else if (in.keepOption == 2) {
            // libSelTrack "0" keeps when any catalogue row is selected; "1" keeps only when one is
            // selected and the title is new; "2" keeps whenever the title is new; any other value
            // keeps nothing.
            const QString v = in.libSelTrack.trimmed();
            if (v == QLatin1String("0")) {
                d.keep = anySelected;
            } else if (v == QLatin1String("1")) {
                d.keep = anySelected && d.matchedTrackId == 0;
            } else if (v == QLatin1String("2")) {
                d.keep = d.matchedTrackId == 0;
            }
        }
    }
    d.infoEnabled = !d.interpret.isEmpty();
    return d;
}

} // namespace ProgrammeInfo

namespace ProgrammeInfo {
bool findInChannelList(const QString& list, const QString& id, QString* name, QString* nextId)
{
    // Passes the reply to ReceiverControl::findInList unchanged.
    return ReceiverControl::findInList(list, id, name, nextId);
}
} // namespace ProgrammeInfo
