/*
 * Gives a test a ready database: the constructor makes a TestEnvironment, copies a cached empty
 * database file into its data folder and opens it as the shared connection, which the destructor
 * closes again. The static helpers run sql on that shared connection and flatten the results into
 * "|"-joined text, so tests can compare them with plain strings.
 */
#include "tests/support/TestDatabase.h"

#include "core/AppState.h"
#include "db/Database.h"
#include "tests/support/RealZapitFiles.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

TestDatabase::TestDatabase(Content content)
    : m_env(std::make_unique<TestEnvironment>())
{
    // Creating the file costs most of a second of syncing; a copy of one made earlier costs nothing.
    static QTemporaryDir templateDir;
    const QString templatePath = templateDir.filePath(QStringLiteral("dbox.mdb"));
    m_ok = QFile::exists(templatePath) || Database::CreateDatabase(templatePath, &m_error);
    // Each step runs only if every step before it succeeded; the copy is given owner read and
    // write permission before it is opened.
    m_ok = m_ok && QFile::copy(templatePath, AppState::DbPath())
        && QFile::setPermissions(AppState::DbPath(), QFile::ReadOwner | QFile::WriteOwner)
        && Database::openShared(AppState::DbPath(), &m_error);
    if (m_ok && content == Content::RealZapitFiles) {
        m_ok = RealZapitFiles::fillDatabase();
        if (!m_ok)
            m_error = QStringLiteral("the real zapit files could not be stored");
    }
}

TestDatabase::~TestDatabase()
{
    Database::closeShared();
}

bool TestDatabase::exec(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery query(Database::shared());
    return Database::exec(query, sql, values, error);
}

QString TestDatabase::column(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(Database::shared());
    if (!Database::exec(query, sql, values))
        return QStringLiteral("<error>");
    QStringList out;
    while (query.next())
        out << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
    return out.join(QLatin1Char('|'));
}

QStringList TestDatabase::rows(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(Database::shared());
    if (!Database::exec(query, sql, values))
        return {QStringLiteral("ERROR ") + sql};
    QStringList out;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

int TestDatabase::count(const QString& table)
{
    // The table name is put in double quotes; when the query fails, column returns "<error>", and
    // toInt turns that into 0.
    return column(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}
