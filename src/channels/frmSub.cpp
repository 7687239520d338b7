/*
 * A single frameless window, created on demand, holds the popup menu with zap and delete that the
 * bouquet list windows show. The actions do not bind to a window when the menu is built: when
 * triggered, they read the window and entry pressed last from ListDragState.
 */
#include "frmSub.h"

#include "ListDragState.h"
#include "SubBouquet.h"
#include "TextTable.h"

#include <QMenu>
#include <QPointer>

frmSub* frmSub::instance()
{
    // QPointer turns null once the window is deleted on close, so the next call builds a new one.
    static QPointer<frmSub> window;
    if (!window)
        window = new frmSub;
    return window;
}

frmSub::frmSub()
    : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSub"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_menu = new QMenu(TextTable::text(TextTable::dbfrmSub, 0), this);
    m_menu->setObjectName(QStringLiteral("mnuBearb"));
    m_zap = m_menu->addAction(TextTable::text(TextTable::dbfrmSub, 1));
    m_zap->setObjectName(QStringLiteral("mnuZap"));
    m_del = m_menu->addAction(TextTable::text(TextTable::dbfrmSub, 2));
    m_del->setObjectName(QStringLiteral("mnuDel"));
    connect(m_zap, &QAction::triggered, this, [] {
        // A null pressedWindow makes the action do nothing.
        if (SubBouquet* window = ListDragState::pressedWindow)
            window->zapPressed();
    });
    connect(m_del, &QAction::triggered, this, [] {
        if (SubBouquet* window = ListDragState::pressedWindow)
            window->removeEntry(ListDragState::source.listKey, ListDragState::source.id);
    });
}

void frmSub::showPopup(const QPoint& globalPos, bool deleteEnabled)
{
    m_del->setEnabled(deleteEnabled);
    m_menu->popup(globalPos);
}
