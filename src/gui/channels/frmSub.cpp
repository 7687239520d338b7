#include "gui/channels/frmSub.h"

#include "channels/ChannelsTexts.h"
#include "gui/channels/Bouquets.h"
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
    m_zap = m_menu->addAction(ChannelsTexts::entryMenuZap());
    m_zap->setObjectName(QStringLiteral("mnuZap"));
    m_del = m_menu->addAction(ChannelsTexts::entryMenuRemove());
    m_del->setObjectName(QStringLiteral("mnuDel"));
    connect(m_zap, &QAction::triggered, this, [this] {
        if (!m_tree)
            return;
        if (auto* window = qobject_cast<SubBouquet*>(m_tree->drag().pressedWindow()))
            window->zapPressed();
    });
    connect(m_del, &QAction::triggered, this, [this] {
        if (!m_tree)
            return;
        const DragSource source = m_tree->drag().source();
        if (auto* window = qobject_cast<SubBouquet*>(m_tree->drag().pressedWindow()))
            window->removeEntry(source.listKey, source.id);
    });
}

void frmSub::showPopup(const QPoint& globalPos, bool deleteEnabled)
{
    m_del->setEnabled(deleteEnabled);
    m_menu->popup(globalPos);
}
