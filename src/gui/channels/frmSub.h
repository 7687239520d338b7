#pragma once

#include <QPointer>
#include <QWidget>

class Bouquets;
class QAction;
class QMenu;

// A hidden window that only carries the popup menu of the bouquet list windows of one bouquet window.
class frmSub : public QWidget
{
    Q_OBJECT
public:
    explicit frmSub(Bouquets* tree);

    QMenu* mnuBearb() const { return m_menu; }
    QAction* mnuZap() const { return m_zap; }
    QAction* mnuDel() const { return m_del; }
    // Shows the popup for the item pressed last; delete is offered unless it is in an unassigned list.
    void showPopup(const QPoint& globalPos, bool deleteEnabled);

private:
    QPointer<Bouquets> m_tree;
    QMenu* m_menu = nullptr;
    QAction* m_zap = nullptr;
    QAction* m_del = nullptr;
    QAction* m_up = nullptr;
    QAction* m_down = nullptr;
};
