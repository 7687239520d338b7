/*
 * Turns the import's and export's reports into modal message boxes over the parent window. boxIcon
 * maps the reporter's icons onto box icons, programTitle supplies the title where none is given,
 * and ask turns the pressed button back into a Yes, No or Cancel answer.
 */
#include "gui/zapit/MessageBoxReporter.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Critical, and any value outside the named cases, falls through to the Critical icon.
QMessageBox::Icon boxIcon(ZapitReporter::Icon icon)
{
    switch (icon) {
    case ZapitReporter::Icon::Information:
        return QMessageBox::Information;
    case ZapitReporter::Icon::Question:
        return QMessageBox::Question;
    case ZapitReporter::Icon::Warning:
        return QMessageBox::Warning;
    case ZapitReporter::Icon::Critical:
        break;
    }
    return QMessageBox::Critical;
}
} // namespace

QString MessageBoxReporter::programTitle()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Kanalwerk") : name;
}

MessageBoxReporter::MessageBoxReporter(QWidget* parent)
    : m_parent(parent)
{
}

void MessageBoxReporter::message(Icon icon, const QString& text)
{
    QMessageBox box(boxIcon(icon), programTitle(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

ZapitReporter::Answer MessageBoxReporter::ask(
    Icon icon, const QString& text, const QString& title, bool okCancel)
{
    const QMessageBox::StandardButtons buttons = okCancel
        ? QMessageBox::Ok | QMessageBox::Cancel
        : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(boxIcon(icon), title.isEmpty() ? programTitle() : title, text, buttons, m_parent);
    // Enter keeps what is there: No keeps the bouquets or the selection, Cancel keeps the file.
    box.setDefaultButton(okCancel ? QMessageBox::Cancel : QMessageBox::No);
    // Ok counts as Yes, so callers test one answer for both button sets; any other result, Cancel
    // included, becomes Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
    case QMessageBox::Ok:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}
