#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

// The start window: prepares the run, shows the notice once per version, then hands over to the main window.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    // Creates the two main windows (loaded, not shown). Set by the program before start().
    using MainWindowFactory = std::function<void()>;
    using ShowMainWindow = std::function<void()>;

    frmSplash(MainWindowFactory loadMainWindows, ShowMainWindow showMainWindow, QWidget* parent = nullptr);

    // Runs the loading steps. Returns true when the notice is shown and waits for the user.
    bool start();

    QPushButton* acceptButton() const { return m_accept; }
    QPushButton* declineButton() const { return m_notAccept; }

    static void reportCreateError(const QString& error, QWidget* parent);

signals:
    // The user did not accept the notice: the program closes every window and ends.
    void declined();

protected:
    void reject() override;

private:
    void finish();
    void activate();
    void onAccept();
    void onNotAccept();

    MainWindowFactory m_loadMainWindows;
    ShowMainWindow m_showMainWindow;
    QPushButton* m_accept = nullptr;
    QPushButton* m_notAccept = nullptr;
    bool m_databaseExisted = false;
    bool m_activated = false;
    bool m_finished = false;
};
