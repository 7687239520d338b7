#pragma once

#include "zapit/ZapitReporter.h"

#include <QPointer>
#include <QWidget>

// Shows the import's and export's messages and questions as message boxes over a window.
class MessageBoxReporter : public ZapitReporter
{
public:
    explicit MessageBoxReporter(QWidget* parent);
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(Icon icon, const QString& text) override;
    Answer ask(Icon icon, const QString& text, const QString& title, bool okCancel = false) override;

    // The title of the program's message boxes: the application's display name, else "Kanalwerk".
    static QString programTitle();

private:
    QPointer<QWidget> m_parent;
};
