#pragma once

#include "gui/ui/HelpPage.h"
#include "gui/ui/frmAbout.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// Builds menus whose captions are items of one text-table entry; actions carry the menu item's name.
class MenuBuilder
{
public:
    MenuBuilder(QMenuBar* bar, const QStringList& captions)
        : m_bar(bar)
        , m_captions(captions)
    {
    }

    QMenu* menu(const QString& name, int captionItem) { return menu(name, m_captions.value(captionItem)); }

    QMenu* menu(const QString& name, const QString& caption)
    {
        QMenu* m = m_bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    }

    QAction* action(QMenu* parent, const QString& name, int captionItem, bool enabled = false)
    {
        return action(parent, name, m_captions.value(captionItem), enabled);
    }

    QAction* action(QMenu* parent, const QString& name, const QString& caption, bool enabled = false)
    {
        QAction* a = parent->addAction(caption);
        a->setObjectName(name);
        a->setEnabled(enabled);
        return a;
    }

    // The "?" menu: the help page and the about box.
    QMenu* helpMenu(QWidget* owner, int systemCaption, int infoCaption)
    {
        QMenu* help = menu(QStringLiteral("mnuHelp"), QStringLiteral("?"));
        QObject::connect(action(help, QStringLiteral("mnuHelpSystem"), systemCaption, true),
            &QAction::triggered, owner, [owner] { HelpPage::openOrExplain(owner); });
        QObject::connect(action(help, QStringLiteral("mnuHelpInfo"), infoCaption, true), &QAction::triggered,
            owner, [owner] {
                frmAbout about(owner);
                about.exec();
            });
        return help;
    }

    QMenu* submenu(QMenu* parent, const QString& name, int captionItem)
    {
        QMenu* m = parent->addMenu(m_captions.value(captionItem));
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    }

private:
    QMenuBar* m_bar;
    QStringList m_captions;
};
