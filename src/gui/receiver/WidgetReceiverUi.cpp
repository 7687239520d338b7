/*
 * Carries out the receiver logic's interface calls with Qt widgets. Message boxes and the
 * connection window run modally over owner(). setBusy keeps a counter of nested busy periods, and
 * each period holds one wait cursor on Qt's override-cursor stack. message() lifts that cursor
 * while its box is open and puts it back afterwards.
 */
#include "gui/receiver/WidgetReceiverUi.h"

#include "gui/receiver/frmConnectErr.h"
#include "gui/zapit/MessageBoxReporter.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Maps the four icon kinds. Stop, and any value the switch does not list, falls through to
// Critical.
QMessageBox::Icon boxIcon(ReceiverUi::Icon icon)
{
    switch (icon) {
    case ReceiverUi::Icon::Warning:
        return QMessageBox::Warning;
    case ReceiverUi::Icon::Information:
        return QMessageBox::Information;
    case ReceiverUi::Icon::Question:
        return QMessageBox::Question;
    case ReceiverUi::Icon::Stop:
        break;
    }
    return QMessageBox::Critical;
}
} // namespace

// The QPointer turns null once the owner is destroyed, so a destroyed owner falls back to the
// active window. If no window is active, the boxes open without a parent.
QWidget* WidgetReceiverUi::owner() const
{
    return m_owner ? m_owner.data() : QApplication::activeWindow();
}

void WidgetReceiverUi::message(Icon icon, const QString& text)
{
    // A message box must not show the wait cursor of the job behind it.
    const bool busy = m_busy > 0;
    if (busy)
        QApplication::restoreOverrideCursor();
    QMessageBox box(boxIcon(icon), MessageBoxReporter::programTitle(), text, QMessageBox::Ok, owner());
    box.exec();
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// No is the default button, so Enter declines. Only an explicit Yes returns true; any other result
// of exec() returns false.
bool WidgetReceiverUi::question(const QString& text)
{
    QMessageBox box(QMessageBox::Question, MessageBoxReporter::programTitle(), text,
        QMessageBox::Yes | QMessageBox::No, owner());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void WidgetReceiverUi::showConnectionWindow(const ReceiverState& state)
{
    frmConnectErr window(state, owner());
    window.exec();
}

// Each true pushes one wait cursor and counts it; each false pops one only while the count is
// above zero, so a surplus false does nothing. Example: true, true, false leaves a count of 1 and
// one wait cursor.
void WidgetReceiverUi::setBusy(bool busy)
{
    if (busy) {
        ++m_busy;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busy > 0) {
        --m_busy;
        QApplication::restoreOverrideCursor();
    }
}
