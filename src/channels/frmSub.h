#pragma once

#include <QWidget>

class QAction;
class QMenu;

// A hidden window that only carries the popup menu of the bouquet list windows.
class frmSub : public QWidget
{
    Q_OBJECT
public:
    static frmSub* instance();

    QMenu* mnuBearb() const { return m_menu; }
    QAction* mnuZap() const { return m_zap; }
    QAction* mnuDel() const { return m_del; }
    // Shows the popup for the item pressed last; delete is offered unless it is in an unassigned list.
    void showPopup(const QPoint& globalPos, bool deleteEnabled);

private:
    frmSub();

    QMenu* m_menu = nullptr;
    QAction* m_zap = nullptr;
    QAction* m_del = nullptr;
};
