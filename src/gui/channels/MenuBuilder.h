#pragma once

#include "channels/ChannelsTexts.h"
#include "gui/ui/HelpPage.h"
#include "gui/ui/frmAbout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Builds the menus of a menu bar; menus and actions carry the menu item's name.
class MenuBuilder
{
public:
    explicit MenuBuilder(QMenuBar* bar)
        : m_bar(bar)
    {
    }

    // The entry items of a bouquet list, the same in its Bearbeiten menu and in its pop-up menu.
    struct EntryItems
    {
        QAction* zap = nullptr;
        QAction* rename = nullptr;
        QAction* up = nullptr;
        QAction* down = nullptr;
        QAction* remove = nullptr;
        QAction* channelList = nullptr;
    };
    // Adds them to `menu`, all enabled; the list window handles their keys, the captions name them.
    static EntryItems entryItems(QMenu* menu)
    {
        EntryItems items;
        items.zap = item(menu, QStringLiteral("mnuZap"), ChannelsTexts::entryMenuZap());
        items.rename = item(menu, QStringLiteral("mnuRename"), ChannelsTexts::renameEntryItem());
        items.up = item(menu, QStringLiteral("mnuUp"), ChannelsTexts::entryUpItem());
        items.down = item(menu, QStringLiteral("mnuDown"), ChannelsTexts::entryDownItem());
        items.remove = item(
            menu, QStringLiteral("mnuDel"), ChannelsTexts::entryMenuRemove() + QStringLiteral("\tEntf"));
        menu->addSeparator();
        items.channelList = item(menu, QStringLiteral("mnuSortChannels"),
            ChannelsTexts::bouquetsMenu(ChannelsTexts::BouquetsMenu::ChannelList));
        return items;
    }

    QMenu* menu(const QString& name, const QString& caption)
    {
        QMenu* m = m_bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    }

    QAction* action(QMenu* parent, const QString& name, const QString& caption, bool enabled = false)
    {
        QAction* a = parent->addAction(caption);
        a->setObjectName(name);
        a->setEnabled(enabled);
        return a;
    }

    // The "?" menu: the help page and the about box.
    QMenu* helpMenu(QWidget* owner, const QString& helpCaption, const QString& aboutCaption)
    {
        QMenu* help = menu(QStringLiteral("mnuHelp"), QStringLiteral("?"));
        QObject::connect(action(help, QStringLiteral("mnuHelpSystem"), helpCaption, true),
            &QAction::triggered, owner, [owner] { HelpPage::openOrExplain(owner); });
        QObject::connect(action(help, QStringLiteral("mnuHelpInfo"), aboutCaption, true), &QAction::triggered,
            owner, [owner] {
                frmAbout about(owner);
                about.exec();
            });
        return help;
    }

    QMenu* submenu(QMenu* parent, const QString& name, const QString& caption)
    {
        QMenu* m = parent->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    }

private:
    static QAction* item(QMenu* menu, const QString& name, const QString& caption)
    {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    }

    QMenuBar* m_bar;
};
