/*
 * Keeps the program's main windows by role and ends the run in a fixed order. CloseAllWindows
 * marks the closing, signals that tables are to be released, closes the shared database
 * connection, then closes the other named windows, then the encoder, and last the channels window.
 * channelsReleased then finishes the database file, deleting it if askClearDatabase got a yes
 * before. openRecorder brings up or creates the recorder and clears the other windows away.
 * Finishing errors go to a set reporter, or else to a message box.
 */
#include "Workbench.h"

#include "AppState.h"
#include "CoreTexts.h"
#include "Database.h"
#include "ReceiverWindowCommands.h"
#include "TextTable.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

namespace {
// WA_DeleteOnClose is set before close(), so a window that accepts the close is also deleted. A
// null pointer, such as a QPointer cleared by an earlier deletion, is skipped.
void unload(QWidget* window)
{
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->close())
        return; // a window that refuses to close is skipped
    // A window that accepted the close but is still on screen is hidden as well.
    if (window->isVisible())
        window->hide();
}
} // namespace

Workbench::Workbench(QObject* parent)
    : QObject(parent)
    , m_receiver(std::make_unique<ReceiverWindowCommands>())
{
}

Workbench::~Workbench() = default;

void Workbench::setWindow(Window role, QWidget* window)
{
    // The role's numeric value is the slot index; passing nullptr empties the slot for that role.
    m_windows[static_cast<int>(role)] = window;
}

QWidget* Workbench::window(Window role) const
{
    return m_windows[static_cast<int>(role)];
}

void Workbench::setFinishErrorReporter(std::function<void(const QString&)> reporter)
{
    m_reportFinishError = std::move(reporter);
}

void Workbench::CloseAllWindows()
{
    // Set before anything else, so the flag already holds while the windows are being closed.
    m_closing = true;
    // Emitted before the connection closes, so that receivers can let go of their tables while it
    // still exists.
    emit releasingTables();
    Database::closeShared();

    // QPointer turns to null if the window is deleted while other windows close, and unload then
    // skips it.
    QPointer<QWidget> channels = window(Window::Channels);
    QPointer<QWidget> encoder = window(Window::Encoder);
    // Every other named window goes first, whoever opened it.
    QList<QPointer<QWidget>> others;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (!w->isWindow() || w->objectName().isEmpty() || w == channels || w == encoder)
            continue;
        others << w;
    }
    // Unnamed widgets are never closed here.
    for (const QPointer<QWidget>& w : std::as_const(others))
        unload(w);
    unload(encoder);
    // The channels window is unloaded last, after every other window.
    unload(channels);
}

void Workbench::channelsReleased()
{
    QString error;
    // Whether the file is deleted was set earlier by askClearDatabase.
    if (Database::FinishDatabase(AppState::AppFolder(), AppState::DbPath(), m_deleteDbOnExit, &error))
        return;
    if (m_reportFinishError)
        m_reportFinishError(error);
    else
        QMessageBox::critical(nullptr, CoreTexts::programName(), error);
}

void Workbench::openRecorder(QWidget* opener)
{
    if (!m_recorderFactory)
        return;
    // An existing recorder is restored from a minimised or hidden state and raised, instead of a
    // second one being made.
    QPointer<QWidget> recorder = window(Window::Recorder);
    if (recorder) {
        recorder->showNormal();
        recorder->raise();
    } else {
        recorder = m_recorderFactory(*this);
    }
    // Read before the other windows go, so the opener is shown again only when no visible recorder
    // came up.
    const bool open = recorder && recorder->isVisible();
    QList<QPointer<QWidget>> others;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // Menus, tips and dialogs owned by a window are no windows of their own here.
        if (w->parentWidget() || w->objectName().isEmpty()
            || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) || w == recorder)
            continue;
        // The channels and bouquets windows are only hidden, so they stay loaded; frmConnectErr is
        // neither hidden nor unloaded.
        if (w == window(Window::Channels) || w == window(Window::Bouquets))
            w->hide();
        else if (w->objectName() != QLatin1String("frmConnectErr"))
            others << w;
    }
    for (const QPointer<QWidget>& w : std::as_const(others))
        unload(w);
    if (!open && opener)
        opener->show();
}

bool Workbench::askClearDatabase(QWidget* window)
{
    // The question defaults to No, so pressing Enter keeps the database.
    const auto answer = QMessageBox::question(window, TextTable::text(TextTable::dbBouquet, 1),
        TextTable::text(TextTable::dbBouquet, 0), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // A yes counts only when the database file exists. Even then, the deletion only happens when
    // the program ends.
    if (answer != QMessageBox::Yes || !QFile::exists(AppState::DbPath()))
        return false;
    m_deleteDbOnExit = true;
    return true;
}
