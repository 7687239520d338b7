/*
 * Implements the program's user prompt with Qt message boxes that have the program title and are
 * parented to the owner widget or the active window. ask maps the prompt's button sets and answers
 * to standard buttons. The busy state is a counter of wait cursor levels pushed by setBusy, and
 * exec lifts one level while a box is open.
 */
#include "gui/ui/MessageBoxPrompt.h"

#include "core/CoreTexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Critical leaves the switch through break, and so does any value that is not listed; both end up
// as a critical icon.
QMessageBox::Icon boxIcon(UserPrompt::Icon icon)
{
    switch (icon) {
    case UserPrompt::Icon::Information:
        return QMessageBox::Information;
    case UserPrompt::Icon::Question:
        return QMessageBox::Question;
    case UserPrompt::Icon::Warning:
        return QMessageBox::Warning;
    case UserPrompt::Icon::Critical:
        break;
    }
    return QMessageBox::Critical;
}
} // namespace

QString MessageBoxPrompt::programTitle()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? CoreTexts::programName() : name;
}

MessageBoxPrompt::MessageBoxPrompt(QWidget* owner)
    : m_owner(owner)
{
}

QWidget* MessageBoxPrompt::owner() const
{
    // The QPointer turns null once the owner widget is destroyed, and the active window then takes
    // its place.
    return m_owner ? m_owner.data() : QApplication::activeWindow();
}

void MessageBoxPrompt::message(Icon icon, const QString& text)
{
    QMessageBox box(boxIcon(icon), programTitle(), text, QMessageBox::Ok, owner());
    exec(box);
}

UserPrompt::Answer MessageBoxPrompt::ask(
    Icon icon, const QString& text, const QString& title, Buttons buttons)
{
    // WriteCancel is an OK/Cancel box whose OK button gets a different label.
    const bool okCancel = buttons == Buttons::OkCancel || buttons == Buttons::WriteCancel;
    const QMessageBox::StandardButtons shown = okCancel ? QMessageBox::Ok | QMessageBox::Cancel
        : buttons == Buttons::YesNo                     ? QMessageBox::Yes | QMessageBox::No
                                    : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(boxIcon(icon), title.isEmpty() ? programTitle() : title, text, shown, owner());
    if (buttons == Buttons::WriteCancel) {
        box.button(QMessageBox::Ok)->setText(CoreTexts::writeButton());
        box.button(QMessageBox::Cancel)->setText(CoreTexts::answerCancel());
        // Escape and the window's close button refuse the write.
        box.setEscapeButton(QMessageBox::Cancel);
    }
    // Enter keeps what is there: No keeps the bouquets or the selection, Cancel keeps the file.
    box.setDefaultButton(okCancel ? QMessageBox::Cancel : QMessageBox::No);
    // Escape or closing the box gives neither Yes, Ok nor No, so those end up as Cancel.
    switch (exec(box)) {
    case QMessageBox::Yes:
    case QMessageBox::Ok:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

int MessageBoxPrompt::exec(QMessageBox& box) const
{
    // A message box must not show the wait pointer of the job behind it.
    const bool busy = m_busy > 0;
    if (busy)
        QApplication::restoreOverrideCursor();
    const int button = box.exec();
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return button;
}

void MessageBoxPrompt::setBusy(bool busy)
{
    if (busy) {
        ++m_busy;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busy > 0) {
        --m_busy;
        QApplication::restoreOverrideCursor();
    }
}
