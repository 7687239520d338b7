#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include <utility>

struct TrackRow;

// The readings of the receiver's programme information, free of any window or connection.
namespace ProgrammeInfo {

// A receiver time (seconds since 1970) as a local date-time: its time of day in a zone one hour ahead
// of UTC, on today's date, or yesterday's when that time of day lies far ahead of `now`.
QDateTime ReceiverTimeToDate(qint64 receiverTime, const QDateTime& now);

// The running event in a reply of "/control/epg?" + channel id: the last line whose start is not later
// than `now`, or the first line when none is.
struct EpgLine
{
    QString eventId;
    qint64 start = 0;
    qint64 duration = 0;
};
// False when the reply holds no event (an empty reply); *line is then reset to no event.
bool currentLine(const QString& reply, qint64 now, EpgLine* line);

// Artist, title, album and year in a reply of "/control/epg?eventid=".
struct EventText
{
    int rule = 0; // 1 "Interpret:", 2 "Artist:", 3 "Komponist:", 4 "Artist - Title", 0 none
    QString artist;
    QString title;
    QString album;
    QString year;
};
EventText ParseEventText(const QString& reply);

// The artist's page address: prefix followed by the name in UTF-8 percent-encoding.
QString artistInfoUrl(const QString& prefix, const QString& artist);

// Counts how often each genre occurs among an artist's other titles; the first genre with the highest
// count wins a tie.
class GenreTally
{
public:
    void add(int genre);
    bool isEmpty() const { return m_counts.isEmpty(); }
    int count(int genre) const;
    int winner() const; // -1 when empty
    // "&17;002&3;001": the tally in the stored text form, for display and tests.
    QString text() const;

private:
    QVector<std::pair<int, int>> m_counts; // genre, count, in order of first appearance
};

// What a new title makes of the track details and the keep box.
struct TitleInput
{
    QString artist;
    QString title;
    QString album;
    QString year;
    QString channelGenre; // the service's default genre, any form
    bool inTrack = false;
    int keepOption = 0; // 0 none, 1 all, 2 by the library's choice
    QString libSelTrack; // "mp3libSelTrack"
};

struct TitleDecision
{
    QString interpret; // shown (the stored name when the catalogue knows the artist)
    QString titel;
    QString album;
    QString jahr;
    QString genre; // stored form "(n)" or ""
    bool artistKnown = false;
    bool titleKnown = false;
    int matchedTrackId = 0; // 0 = none
    QString suggestTitel;
    QString suggestAlbum;
    bool keep = false;
    bool infoEnabled = false;
};

// rows: the catalogue's titles of the artist (TrackQuery::bySearchKey of the artist's search key).
TitleDecision TakeTitle(const TitleInput& input, const QVector<TrackRow>& rows);

} // namespace ProgrammeInfo

namespace ProgrammeInfo {
// The current service in a reply of "/control/channellist": its name and the id of the service after it
// (after the last service, the first). The id must stand whole at the start of a line.
bool findInChannelList(const QString& list, const QString& id, QString* name, QString* nextId);
} // namespace ProgrammeInfo
