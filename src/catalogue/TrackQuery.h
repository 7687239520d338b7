#pragma once

#include "catalogue/TrackRow.h"

#include <QString>
#include <QVariantList>
#include <QVector>

// The catalogue recordset: titles with their artists, read afresh on every call and narrowed the ways the
// windows narrow it. Reads only; every change goes through Catalogue.
class TrackQuery
{
public:
    // On the named connection; by default the shared one.
    explicit TrackQuery(const QString& connectionName = QString());

    bool all(QVector<TrackRow>* rows, QString* error = nullptr) const;
    // Titles of the artist whose stored key is `key` (the "Search=" filter). An empty key finds nothing.
    bool bySearchKey(const QString& key, QVector<TrackRow>* rows, QString* error = nullptr) const;
    bool byArtist(int artistId, QVector<TrackRow>* rows, QString* error = nullptr) const;
    // Recordings that still have their track file ("Filename <> ''").
    bool withFile(QVector<TrackRow>* rows, QString* error = nullptr) const;
    bool byId(int id, TrackRow* row, bool* found, QString* error = nullptr) const;

private:
    bool read(const QString& sql, const QVariantList& values, QVector<TrackRow>* rows, QString* error) const;

    QString m_connection;
};
