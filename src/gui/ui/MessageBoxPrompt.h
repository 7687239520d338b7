#pragma once

#include "core/UserPrompt.h"

#include <QPointer>
#include <QWidget>

class QMessageBox;

// The user prompt of the windows: message boxes over the owner window (else the active window), and the
// wait pointer while a job runs.
class MessageBoxPrompt : public UserPrompt
{
public:
    explicit MessageBoxPrompt(QWidget* owner = nullptr);

    void setOwner(QWidget* owner) { m_owner = owner; }
    QWidget* owner() const;

    void message(Icon icon, const QString& text) override;
    Answer ask(Icon icon, const QString& text, const QString& title = QString(),
        Buttons buttons = Buttons::YesNoCancel) override;
    void setBusy(bool busy) override;

    // The title of the program's message boxes: the application's display name, else "Kanalwerk".
    static QString programTitle();

private:
    int exec(QMessageBox& box) const;

    QPointer<QWidget> m_owner;
    int m_busy = 0;
};
