#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class ReceiverWindowCommands;

class QMenu;

// Owns the program's main windows and the state they share for the lifetime of one run; the windows get it
// passed and talk to each other through its signals instead of looking each other up.
class Workbench : public QObject
{
    Q_OBJECT
public:
    // The windows of which at most one is loaded at a time.
    enum class Window
    {
        Channels,
        Bouquets,
        ChannelList,
        Encoder,
        Recorder
    };

    explicit Workbench(QObject* parent = nullptr);
    ~Workbench() override;

    // A window registers itself when it is created; the entry clears itself when the window is destroyed.
    void setWindow(Window role, QWidget* window);
    QWidget* window(Window role) const;
    template <class T> T* window(Window role) const { return qobject_cast<T*>(window(role)); }

    // The receiver commands of the windows and the receiver state of the run.
    ReceiverWindowCommands& receiver() { return *m_receiver; }
    // The time of the run: the system clock unless a test put in its own (not owned) before making windows.
    Clock& clock() { return *m_clock; }
    void setClock(Clock& clock) { m_clock = &clock; }

    // Set while all windows are being closed, so that closing is not entered twice.
    bool closing() const { return m_closing; }
    // Set by the clear-database command; the end of the run then deletes dbox.mdb.
    bool deleteDbOnExit() const { return m_deleteDbOnExit; }

    // Closes the shared tables and connection and unloads every window, the service window last.
    void CloseAllWindows();
    // The clear-database command of both main windows: asks, and on Yes marks dbox.mdb for deletion at
    // the end of the run. True when the caller should now close its window.
    bool askClearDatabase(QWidget* window);
    // Run when the service window is finally released: compacts or deletes dbox.mdb.
    void channelsReleased();
    // The recording window lives in a library the editing windows do not link: the program gives the
    // way to make and load it. Without it the record commands stay disabled.
    void setRecorderFactory(std::function<QWidget*(Workbench&)> factory)
    {
        m_recorderFactory = std::move(factory);
    }
    bool recorderAvailable() const { return bool(m_recorderFactory); }
    // The record command of the editing windows: shows the recording window, hides both editing windows
    // and unloads every other window except the connection window; when the recording window did not
    // stay open, the opener is shown again.
    void openRecorder(QWidget* opener);
    // What closing a main window now would lose (a running recording, an encoding batch), in German; empty
    // when nothing. With a risk, closing the recording, service or bouquet window asks first ("Ende", the
    // window's close button, the tray's quit) and stays open on No. Closing everything at once (a signal,
    // the end of the run) does not ask.
    void setQuitRisk(std::function<QString()> risk) { m_quitRisk = std::move(risk); }
    // Asks over `window` when there is a risk; true when the close may go on.
    bool confirmQuit(QWidget* window);
    // Shows an error of the end-of-run step; without one a message box does.
    void setFinishErrorReporter(std::function<void(const QString&)> reporter);

    // Undo and redo of the changes to services and bouquets (Ctrl+Z, Ctrl+Shift+Z) for `window`: the two
    // items go to the top of its edit menu, or, without one, work as its shortcuts only. After an undo or a
    // redo every window registered here runs its `refresh`.
    void addUndoActions(QWidget* window, QMenu* editMenu, std::function<void()> refresh);
    // Take back the newest change or bring back the newest undone one; a failure is shown over `window`.
    bool undoChange(QWidget* window = nullptr);
    bool redoChange(QWidget* window = nullptr);

signals:
    // The channel tables changed (an import): satellite list, transponders, bouquet tree and lists reload.
    void channelDataChanged();
    // An edit changed services or bouquets (names, selection, entries, bouquet order): every window reloads
    // what it shows from the tables and keeps its place, so that no window acts on ids of an older state.
    void channelsEdited();
    // The service browser goes to the service with this CNr.
    void showService(int cnr);
    // The bouquet window shows the list of listKey with the entry id selected (empty key: the window only).
    void showInBouquet(const QString& listKey, int id);
    // The bouquet tree found bouquets or none; the service browser enables its edit-bouquets item.
    void bouquetsAvailable(bool available, const QString& hint);
    // An undo or redo put rows of the channel tables back: the windows show the tables anew, keeping their
    // place where it still exists.
    void changesReplayed();
    // All windows are about to close: open drags and table handles are let go.
    void releasingTables();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool replay(bool redo, QWidget* window);

    std::unique_ptr<ReceiverWindowCommands> m_receiver;
    SystemClock m_systemClock;
    Clock* m_clock = &m_systemClock;
    QPointer<QWidget> m_windows[5];
    bool m_closing = false;
    bool m_deleteDbOnExit = false;
    std::function<void(const QString&)> m_reportFinishError;
    std::function<QWidget*(Workbench&)> m_recorderFactory;
    std::function<QString()> m_quitRisk;
    bool m_asking = false;
};
