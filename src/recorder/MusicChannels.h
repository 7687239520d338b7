#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The music services the recorder knows (table "Music Channels"): registered when the receiver plays them,
// chosen from the recording window's service list, each with a default genre.
class MusicChannels
{
public:
    struct Row
    {
        QString channelId;
        QString channel;
        int mode = 2; // 1 television, 2 radio
        QString genre; // genre number as text, or empty
    };

    // On the named connection; by default the shared one.
    explicit MusicChannels(const QString& connectionName = QString());

    bool byId(const QString& channelId, Row* row, bool* found, QString* error = nullptr) const;
    bool byName(const QString& channel, Row* row, bool* found, QString* error = nullptr) const;
    // Adds the service when it is not there yet; true with *added when it was added.
    bool ensure(const Row& row, bool* added, QString* error = nullptr) const;
    bool names(QStringList* names, QString* error = nullptr) const;
    // genre: the genre number, or empty for none.
    bool setGenre(const QString& channel, const QString& genre, QString* error = nullptr) const;
    // Keeps only the service with this id.
    bool deleteAllExcept(const QString& channelId, QString* error = nullptr) const;

private:
    QSqlDatabase database() const;

    QString m_connection;
};
