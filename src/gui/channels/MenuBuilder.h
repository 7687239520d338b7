#pragma once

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
    QMenuBar* m_bar;
};
