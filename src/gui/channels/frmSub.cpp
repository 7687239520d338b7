/*
 * Builds the hidden frameless window that owns the entry popup of a bouquet window's list windows,
 * and wires its actions to whichever SubBouquet the tree's drag state names as pressed. The window
 * deletes itself when closed. Each handler first checks m_tree, a QPointer that reads null once
 * the Bouquets object is gone, and does nothing if the pressed window is not a SubBouquet.
 * showPopup only enables actions and shows the menu without blocking, so the pressed window is
 * looked up when an action fires, not when the menu opens.
 */
#include "gui/channels/frmSub.h"

#include "channels/ChannelsTexts.h"
#include "gui/channels/Bouquets.h"
#include "gui/channels/MenuBuilder.h"
#include "gui/channels/SubBouquet.h"

#include <QMenu>

frmSub::frmSub(Bouquets* tree)
    : QWidget(nullptr, Qt::FramelessWindowHint)
    , m_tree(tree)
{
    setObjectName(QStringLiteral("frmSub"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_menu = new QMenu(ChannelsTexts::entryMenu(), this);
    m_menu->setObjectName(QStringLiteral("mnuBearb"));
    // The same items as the list windows' Bearbeiten menu.
    const MenuBuilder::EntryItems items = MenuBuilder::entryItems(m_menu);
    m_zap = items.zap;
    m_del = items.remove;
    m_up = items.up;
    m_down = items.down;
    // Wraps a SubBouquet command in the two null checks; run is copied into the returned lambda.
    const auto onPressed = [this](auto run) {
        return [this, run] {
            if (!m_tree)
                return;
            if (auto* window = qobject_cast<SubBouquet*>(m_tree->drag().pressedWindow()))
                run(window);
        };
    };
    connect(items.rename, &QAction::triggered, this, onPressed([](SubBouquet* w) { w->renameCurrent(); }));
    connect(m_up, &QAction::triggered, this, onPressed([](SubBouquet* w) { w->moveSelected(-1); }));
    connect(m_down, &QAction::triggered, this, onPressed([](SubBouquet* w) { w->moveSelected(1); }));
    // The channel list needs no pressed window, only a live tree.
    connect(items.channelList, &QAction::triggered, this, [this] {
        if (m_tree)
            m_tree->showChannelList();
    });
    connect(m_zap, &QAction::triggered, this, [this] {
        if (!m_tree)
            return;
        if (auto* window = qobject_cast<SubBouquet*>(m_tree->drag().pressedWindow()))
            window->zapPressed();
    });
    connect(m_del, &QAction::triggered, this, [this] {
        if (!m_tree)
            return;
        // The list key and id come from the drag source; removeEntry's cnr keeps its default 0.
        const DragSource source = m_tree->drag().source();
        if (auto* window = qobject_cast<SubBouquet*>(m_tree->drag().pressedWindow()))
            window->removeEntry(source.listKey, source.id);
    });
}

void frmSub::showPopup(const QPoint& globalPos, bool deleteEnabled)
{
    m_del->setEnabled(deleteEnabled);
    // The order of the unassigned lists is not the user's to change.
    m_up->setEnabled(deleteEnabled);
    m_down->setEnabled(deleteEnabled);
    m_menu->popup(globalPos);
}
