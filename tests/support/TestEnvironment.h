#pragma once

#include "core/AppState.h"
#include "core/TextTable.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

// A throwaway data folder and settings file for one test; the real user's files are never touched.
class TestEnvironment
{
public:
    TestEnvironment()
        : m_dir(std::make_unique<QTemporaryDir>())
    {
        qputenv("KANALWERK_HOME", (m_dir->path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir->path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("KANALWERK_NO_KEYRING", "1");
        AppState::initialise();
        TextTable::Schrift();
    }

    QString path() const { return m_dir->path(); }
    QString dataFolder() const { return AppState::AppFolder(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
