#pragma once

#include "Database.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

// A fresh dbox.mdb on the shared connection, with helpers to look at the catalogue tables.
class CatalogueFixture
{
public:
    CatalogueFixture()
        : m_env(std::make_unique<TestEnvironment>())
    {
        // Creating the file costs most of a second of syncing; a copy of one made earlier costs nothing.
        static QTemporaryDir templateDir;
        const QString templatePath = templateDir.filePath(QStringLiteral("dbox.mdb"));
        m_ok = QFile::exists(templatePath) || Database::CreateDatabase(templatePath, &m_error);
        m_ok = m_ok && QFile::copy(templatePath, AppState::DbPath())
            && QFile::setPermissions(AppState::DbPath(), QFile::ReadOwner | QFile::WriteOwner)
            && Database::openShared(AppState::DbPath(), &m_error);
    }
    ~CatalogueFixture() { Database::closeShared(); }

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString path() const { return m_env->path(); }

    static bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr)
    {
        QSqlQuery query(Database::shared());
        return Database::exec(query, sql, values, error);
    }

    // The first column of every row of sql, "NULL" for null, joined by "|".
    static QString column(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery query(Database::shared());
        if (!Database::exec(query, sql, values))
            return QStringLiteral("<error>");
        QStringList out;
        while (query.next())
            out << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
        return out.join(QLatin1Char('|'));
    }

    static int count(const QString& table)
    {
        return column(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
    }

    // Every row of both catalogue tables and their id counters, as text.
    static QString snapshot()
    {
        QStringList out;
        for (const char* sql :
            {"SELECT * FROM Artist ORDER BY ArtistID", "SELECT * FROM mp3titel ORDER BY id",
                "SELECT name, seq FROM sqlite_sequence ORDER BY name"}) {
            QSqlQuery query(Database::shared());
            if (!query.exec(QString::fromLatin1(sql)))
                continue;
            while (query.next()) {
                QStringList fields;
                for (int i = 0; i < query.record().count(); ++i)
                    fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
                out << fields.join(QLatin1Char('|'));
            }
        }
        return out.join(QLatin1Char('\n'));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
    bool m_ok = false;
    QString m_error;
};
