#pragma once

#include "tests/support/TestEnvironment.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

// A throwaway data folder and settings (TestEnvironment) with a fresh dbox.mdb open on the shared
// connection; closed with the object. Check ok() (and error()) before using it.
class TestDatabase
{
public:
    enum class Content
    {
        Empty, // the schema and its seed rows
        RealZapitFiles, // and the real receiver's services and bouquets (RealZapitFiles::fillDatabase)
    };

    explicit TestDatabase(Content content = Content::Empty);
    virtual ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    // The test's own folder (the data folder and the settings are below it).
    QString path() const { return m_env->path(); }

    // Runs sql on the shared connection with bound values.
    static bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
    // The first column of every row of sql, "NULL" for null, joined by "|".
    static QString column(const QString& sql, const QVariantList& values = {});
    // Every row of sql with its fields joined by "|" ("NULL" for null); one "ERROR ..." row on failure.
    static QStringList rows(const QString& sql, const QVariantList& values = {});
    static int count(const QString& table);

private:
    std::unique_ptr<TestEnvironment> m_env;
    bool m_ok = false;
    QString m_error;
};
