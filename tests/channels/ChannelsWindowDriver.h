#pragma once

#include "gui/Workbench.h"
#include "gui/channels/Channels.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

// Drives the service browser through its widgets, as a user does; the base of its GUI tests.
class ChannelsWindowDriver : public QObject
{
protected:
    // The run's owner of the windows: a fresh one per test, outliving the windows it owns.
    std::unique_ptr<Workbench> m_workbench;
    QPointer<Channels> m_window;
    std::unique_ptr<TestDatabase> m_db;

    // A fresh database holding the real receiver's files, a workbench and the service browser on them.
    bool openBrowserOnRealFiles()
    {
        m_db = std::make_unique<TestDatabase>(TestDatabase::Content::RealZapitFiles);
        if (!m_db->ok()) {
            qWarning("%s", qPrintable(m_db->error()));
            return false;
        }
        m_workbench = std::make_unique<Workbench>();
        m_window = new Channels(*m_workbench);
        return true;
    }
    // The windows first, then the workbench that owns what they share, then the database.
    void closeBrowser()
    {
        delete m_window.data();
        m_workbench.reset();
        m_db.reset();
    }

    template <typename T> T* child(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        if (!c)
            qFatal("no child %s", qPrintable(name));
        return c;
    }
    QTableView* grid() { return child<QTableView>(m_window, QStringLiteral("dgrChannels")); }
    QString gridText(int row, int column) { return grid()->model()->index(row, column).data().toString(); }

    // Chooses a combo entry with the keyboard.
    void choose(const QString& comboName, const QString& text)
    {
        auto* combo = child<QComboBox>(m_window, comboName);
        QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentText() != text && combo->currentIndex() < combo->count() - 1)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), text);
    }
    void nav(const char* button)
    {
        QTest::mouseClick(child<QToolButton>(m_window, QString::fromLatin1(button)), Qt::LeftButton);
    }
    void clickRow(int row, int column = Channels::ColName)
    {
        const QRect r = grid()->visualRect(grid()->model()->index(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, r.center());
    }
};
