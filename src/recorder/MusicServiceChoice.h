#pragma once

#include <QString>
#include <QVector>

// The services the recording window offers to record: the known music services (table "Music Channels",
// whose programme information the recorder has seen) and every radio service of the channel database, each
// once, the known ones first, then by name.
class MusicServiceChoice
{
public:
    struct Entry
    {
        QString channelId; // the receiver's channel id
        QString name;
        int mode = 2; // 1 television, 2 radio
        bool seen = false; // a known music service
    };

    // httpdVersion decides the form of the channel ids of database services (2 decimal, else hexadecimal);
    // on the named connection, by default the shared one.
    bool load(int httpdVersion, QString* error = nullptr, const QString& connectionName = QString());

    const QVector<Entry>& entries() const { return m_entries; }
    // Radio services in the channel database, also those that are known music services.
    int databaseRadioServices() const { return m_databaseRadio; }
    // The entry with this channel id (ids are compared without regard to case); -1 when none.
    int find(const QString& channelId) const;

    // The channel id the receiver's control interface uses: version 2 writes (onid << 16) | sid in decimal,
    // later versions (tsid << 32) | (onid << 16) | sid in lower-case hexadecimal.
    static QString channelId(int httpdVersion, quint32 tsid, quint32 onid, quint32 sid);

private:
    QVector<Entry> m_entries;
    int m_databaseRadio = 0;
};
