#pragma once

#include "receiver/ReceiverUi.h"

#include <QPointer>
#include <QWidget>

// The receiver logic's messages as message boxes, frmConnectErr as the connection window and the
// wait cursor, over the window that started the command (else the active window).
class WidgetReceiverUi : public ReceiverUi
{
public:
    void message(Icon icon, const QString& text) override;
    bool question(const QString& text) override;
    void showConnectionWindow(const ReceiverState& state) override;
    void setBusy(bool busy) override;

    void setOwner(QWidget* owner) { m_owner = owner; }
    QWidget* owner() const;

private:
    QPointer<QWidget> m_owner;
    int m_busy = 0;
};
