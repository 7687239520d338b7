#pragma once

#include <QString>

// What the logic tells the user and asks of them, and the progress of a long job: the windows show message
// boxes (and the transfer window its progress), the command line prints to stderr. Tests record.
class UserPrompt
{
public:
    enum class Icon
    {
        Information,
        Question,
        Warning,
        Critical
    };
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };
    // The buttons of a question. OK answers Yes. WriteCancel: "Schreiben" answers Yes, "Abbrechen" (also
    // Escape and the close button) Cancel.
    enum class Buttons
    {
        YesNoCancel,
        OkCancel,
        YesNo,
        WriteCancel
    };

    virtual ~UserPrompt() = default;

    virtual void message(Icon icon, const QString& text) = 0;
    // An empty title is the program's.
    virtual Answer ask(Icon icon, const QString& text, const QString& title = QString(),
        Buttons buttons = Buttons::YesNoCancel)
        = 0;

    // Progress of a long job (the import): a status line, the part it is at, a bar.
    virtual void setStatus(const QString& text) { (void)text; }
    virtual void setDetail(const QString& text) { (void)text; }
    virtual void setProgressMaximum(int maximum) { (void)maximum; }
    virtual void setProgressValue(int value) { (void)value; }
    // The wait pointer while a job without a window of its own runs; calls nest.
    virtual void setBusy(bool busy) { (void)busy; }
};
