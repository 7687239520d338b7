#pragma once

#include <QString>

class ReceiverState;

// What the receiver logic needs from the user's side: messages, the connection window, the busy
// pointer. The windows install a widget implementation in their ReceiverState; the command line uses the
// console one.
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
    // The connection window, shown modally; it reads TelnetResult and LinkState of `state`.
    virtual void showConnectionWindow(const ReceiverState& state) = 0;
    virtual void setBusy(bool busy) = 0;
};
