#pragma once

#include <QString>

// What the receiver logic needs from the user's side: messages, the connection window, the busy
// pointer. The windows install a widget implementation; the command line uses the console one.
class ReceiverUi
{
public:
    enum class Icon
    {
        Stop,
        Warning,
        Information,
        Question
    };

    virtual ~ReceiverUi() = default;

    virtual void message(Icon icon, const QString& text) = 0;
    // A yes/no question; true for yes.
    virtual bool question(const QString& text) = 0;
    // The connection window, shown modally; it reads TelnetResult and LinkState.
    virtual void showConnectionWindow() = 0;
    virtual void setBusy(bool busy) = 0;

    // The installed implementation, the console one when none is installed.
    static ReceiverUi& current();
    // Installs `ui` (not owned); nullptr goes back to the console implementation.
    static void install(ReceiverUi* ui);
};
