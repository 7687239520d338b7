/*
 * Closes the program's windows in a fixed order and runs the end-of-run database step.
 * CloseAllWindows raises AppClosing, calls the registered bouquet-table hook, closes the shared
 * connection, then unloads named top-level windows with "Channels" last. channelsReleased passes
 * DeleteDbOnExit to FinishDatabase and shows any failure through reportFinishError or a message
 * box. askClearDatabase is what sets that flag.
 */
#include "WindowFlow.h"

#include "AppState.h"
#include "Database.h"
#include "TextTable.h"

#include <QFile>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {
// Delete-on-close is set before closing, so an accepted close also destroys the window; a null
// pointer does nothing.
void unload(QWidget* window)
{
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->close())
        return; // a window that refuses to close is skipped
    // Covers a window that accepted the close but still reports itself visible.
    if (window->isVisible())
        window->hide();
}
} // namespace

void WindowFlow::CloseAllWindows()
{
    // Raised before anything closes, so close handlers reached below already see it set.
    AppState::AppClosing = true;
    // An exception from the hook is swallowed, so the connection and the windows are still closed.
    try {
        if (releaseBouquetTables)
            releaseBouquetTables();
    } catch (...) {
    }
    Database::closeShared();

    // QPointer turns null if its window is deleted while another one closes, and unload then skips
    // it.
    QPointer<QWidget> channels;
    QPointer<QWidget> encoder;
    const QWidgetList windows = QApplication::topLevelWidgets();
    QList<QPointer<QWidget>> others;
    for (QWidget* window : windows) {
        // Unnamed top-level widgets are left open.
        if (!window->isWindow() || window->objectName().isEmpty())
            continue;
        const QString name = window->objectName();
        if (name.compare(QStringLiteral("Channels"), Qt::CaseInsensitive) == 0)
            channels = window;
        else if (name.compare(QStringLiteral("frmVBLame"), Qt::CaseInsensitive) == 0)
            encoder = window;
        else
            others << window;
    }
    // Other windows go first, then "frmVBLame", then "Channels".
    for (const QPointer<QWidget>& window : others)
        unload(window);
    unload(encoder);
    unload(channels);
}

void WindowFlow::channelsReleased()
{
    QString error;
    if (Database::FinishDatabase(AppState::AppFolder, AppState::DbPath, AppState::DeleteDbOnExit, &error))
        return;
    if (reportFinishError)
        reportFinishError(error);
    else
        QMessageBox::critical(nullptr, QStringLiteral("Kanalwerk"), error);
}

bool WindowFlow::askClearDatabase(QWidget* window)
{
    const auto answer = QMessageBox::question(window, TextTable::text(TextTable::dbBouquet, 1),
        TextTable::text(TextTable::dbBouquet, 0), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // On No, or when the database file is missing, the flag stays unchanged and the caller keeps
    // its window.
    if (answer != QMessageBox::Yes || !QFile::exists(AppState::DbPath))
        return false;
    AppState::DeleteDbOnExit = true;
    return true;
}
