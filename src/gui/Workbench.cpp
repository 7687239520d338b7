/*
 * Keeps the registered main windows by role and coordinates work across them: asking before a
 * close that would lose work, unloading every window at the end, switching to the recording
 * window, and undo and redo over the shared change journal. Windows register through setWindow,
 * and the close filter, CloseAllWindows and openRecorder then act on them. The flags m_closing and
 * m_asking keep the filter from asking during a full close or while its own question is open.
 */
#include "gui/Workbench.h"

#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "db/ChangeJournal.h"
#include "db/Database.h"
#include "gui/WorkbenchTexts.h"
#include "gui/receiver/ReceiverWindowCommands.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>

namespace {
// Deletion on close is set before closing, so an accepted close destroys the window later. Callers
// hold QPointer, which then turns null, and unload of null does nothing.
void unload(QWidget* window)
{
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->close())
        return; // a window that refuses to close is skipped
    if (window->isVisible())
        window->hide();
}
} // namespace

Workbench::Workbench(QObject* parent)
    : QObject(parent)
    , m_receiver(std::make_unique<ReceiverWindowCommands>())
{
    // The windows offer undo for every change since the start: the shared connection keeps the journal.
    Database::setSharedJournal(true);
}

Workbench::~Workbench() = default;

void Workbench::setWindow(Window role, QWidget* window)
{
    // The entry is a QPointer, so it clears itself when the window is destroyed. Only the roles
    // below are watched; the Encoder window closes without asking.
    m_windows[static_cast<int>(role)] = window;
    if (window
        && (role == Window::Channels || role == Window::Bouquets || role == Window::Recorder
            || role == Window::ChannelList)) {
        window->installEventFilter(this);
    }
}

bool Workbench::confirmQuit(QWidget* window)
{
    const QString risk = m_quitRisk ? m_quitRisk() : QString();
    if (risk.isEmpty())
        return true;
    return QMessageBox::question(window, CoreTexts::programName(), WorkbenchTexts::quitQuestion(risk),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool Workbench::eventFilter(QObject* watched, QEvent* event)
{
    // m_closing lets CloseAllWindows close unasked; while the question is open, a further close is
    // let through instead of asking twice.
    if (event->type() != QEvent::Close || m_closing || m_asking)
        return QObject::eventFilter(watched, event);
    auto* window = qobject_cast<QWidget*>(watched);
    // A window already hidden (switched away from) ends nothing by closing.
    if (!window || !window->isVisible())
        return QObject::eventFilter(watched, event);
    m_asking = true;
    const bool go = confirmQuit(window);
    m_asking = false;
    if (go)
        return QObject::eventFilter(watched, event);
    // ignore() is what makes close() fail and the window stay; returning true alone would leave
    // the event accepted.
    event->ignore();
    return true;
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
    m_closing = true;
    // Handles are let go and the shared connection closed before any window unloads, so replay
    // refuses from here on.
    emit releasingTables();
    Database::closeShared();

    // Held as QPointer because unloading the other windows can destroy widgets; a window already
    // gone turns null and is skipped.
    QPointer<QWidget> channels = window(Window::Channels);
    QPointer<QWidget> encoder = window(Window::Encoder);
    // Every other named window goes first, whoever opened it.
    QList<QPointer<QWidget>> others;
    // Collected first and unloaded afterwards, since unloading changes the list of top-level
    // widgets. Widgets without an object name are not treated as windows.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (!w->isWindow() || w->objectName().isEmpty() || w == channels || w == encoder)
            continue;
        others << w;
    }
    for (const QPointer<QWidget>& w : std::as_const(others))
        unload(w);
    unload(encoder);
    unload(channels);
}

void Workbench::channelsReleased()
{
    QString error;
    // Uses the delete flag set by askClearDatabase; on success nothing is shown, and the message
    // box has no parent window.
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
    QPointer<QWidget> recorder = window(Window::Recorder);
    if (recorder) {
        recorder->showNormal();
        recorder->raise();
    } else {
        recorder = m_recorderFactory(*this);
    }
    // Read before the loop: when the recording window did not open, the opener, which the loop may
    // have hidden, is shown again at the end.
    const bool open = recorder && recorder->isVisible();
    QList<QPointer<QWidget>> others;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // Menus, tips and dialogs owned by a window are no windows of their own here.
        if (w->parentWidget() || w->objectName().isEmpty()
            || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) || w == recorder)
            continue;
        // The two editing windows are only hidden, not unloaded; the connection window
        // frmConnectErr is left as it is.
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
    const auto answer = QMessageBox::question(window, WorkbenchTexts::clearDatabaseTitle(),
        WorkbenchTexts::clearDatabaseQuestion(), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes || !QFile::exists(AppState::DbPath()))
        return false;
    m_deleteDbOnExit = true;
    return true;
}

void Workbench::addUndoActions(QWidget* window, QMenu* editMenu, std::function<void()> refresh)
{
    // Both actions are children of the window and go with it. Their texts carry no label until the
    // menu is first shown.
    auto* undo = new QAction(WorkbenchTexts::undo(QString()), window);
    undo->setObjectName(QStringLiteral("mnuUndo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* redo = new QAction(WorkbenchTexts::redo(QString()), window);
    redo->setObjectName(QStringLiteral("mnuRedo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(undo, &QAction::triggered, this, [this, window] { undoChange(window); });
    connect(redo, &QAction::triggered, this, [this, window] { redoChange(window); });
    if (refresh)
        connect(this, &Workbench::changesReplayed, window, std::move(refresh));
    if (!editMenu) {
        // Without a menu, the actions are added to the window itself, which keeps their shortcuts
        // working.
        window->addActions({undo, redo});
        return;
    }
    // value(0) gives null for an empty menu, and inserting before null appends; the separator
    // follows only when there were items.
    QAction* first = editMenu->actions().value(0);
    editMenu->insertActions(first, {undo, redo});
    if (first)
        editMenu->insertSeparator(first);
    // The items name the step they take back; the shortcuts stay live while the menu is closed.
    connect(editMenu, &QMenu::aboutToShow, undo, [undo, redo] {
        ChangeJournal journal;
        const QString undoLabel = journal.undoLabel(), redoLabel = journal.redoLabel();
        undo->setText(WorkbenchTexts::undo(undoLabel));
        undo->setEnabled(!undoLabel.isEmpty());
        redo->setText(WorkbenchTexts::redo(redoLabel));
        redo->setEnabled(!redoLabel.isEmpty());
    });
    connect(editMenu, &QMenu::aboutToHide, undo, [undo, redo] {
        // Re-enabled on close, because replay itself checks whether there is anything to take
        // back.
        undo->setEnabled(true);
        redo->setEnabled(true);
    });
}

bool Workbench::undoChange(QWidget* window)
{
    return replay(false, window);
}

bool Workbench::redoChange(QWidget* window)
{
    return replay(true, window);
}

bool Workbench::replay(bool redo, QWidget* window)
{
    // Once CloseAllWindows has closed the shared connection, undo and redo do nothing.
    if (!Database::isSharedOpen())
        return false;
    ChangeJournal journal;
    // Nothing to take back is no error: the key press just does nothing.
    if (redo ? !journal.canRedo() : !journal.canUndo())
        return false;
    QString error;
    if (!(redo ? journal.redo(nullptr, &error) : journal.undo(nullptr, &error))) {
        QMessageBox::warning(window, CoreTexts::programName(),
            (redo ? WorkbenchTexts::redoFailed() : WorkbenchTexts::undoFailed()) + QLatin1Char('\n') + error);
        return false;
    }
    emit changesReplayed();
    return true;
}
