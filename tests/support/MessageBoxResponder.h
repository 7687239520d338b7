/*
 * Polls every 20 ms for the active modal widget. When that widget is a visible message box, its
 * text and icon are recorded, and it is answered with the chosen button, else its default button,
 * else closed with result 0. The timer keeps firing while the box runs its own event loop, so the
 * answer reaches it.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Answers the modal message boxes a window shows during a test and records their texts.
class MessageBoxResponder : public QObject
{
public:
    explicit MessageBoxResponder(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    const QStringList& texts() const { return m_texts; }
    QList<QMessageBox::Icon> icons() const { return m_icons; }

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_texts << box->text();
        m_icons << box->icon();
        // Example: the answer Yes on a box that has only Ok finds no Yes button, so Ok is clicked
        // if it is the default.
        QAbstractButton* button = box->button(m_answer);
        if (!button)
            button = box->defaultButton() ? static_cast<QAbstractButton*>(box->defaultButton()) : nullptr;
        if (button)
            button->click();
        else
            box->done(0);
    }

    QMessageBox::StandardButton m_answer;
    QStringList m_texts;
    QList<QMessageBox::Icon> m_icons;
    QTimer m_timer;
};
