#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// Finds the Satellites row of a network name from a services file: the row of that whole name, else the
// first row whose position key (the part after the last blank) is that whole key. Never a suffix, so
// 9.0E and 39.0E, or 5.0W and 15.0W, stay apart.
class SatelliteMatch
{
public:
    struct Row
    {
        qint64 rowid = 0;
        QString code;
        QString name;
        QVariant diseqc;
        QVariant position;
        bool sameName = false;
    };

    static std::optional<Row> find(QSqlDatabase& db, const QString& name, QString* error = nullptr);
};
