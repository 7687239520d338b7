#pragma once

#include <QString>

// What the import and export tell the user: the transfer window shows it, the command line prints it.
class ZapitReporter
{
public:
    enum class Icon
    {
        Information,
        Question,
        Warning,
        Critical
    };
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };

    virtual ~ZapitReporter() = default;

    virtual void setStatus(const QString& text) { (void)text; }
    virtual void setDetail(const QString& text) { (void)text; }
    virtual void setProgressMaximum(int maximum) { (void)maximum; }
    virtual void setProgressValue(int value) { (void)value; }
    virtual void message(Icon icon, const QString& text) = 0;
    // A question with Yes, No and Cancel (or OK and Cancel when `okCancel`: OK answers Yes).
    virtual Answer ask(Icon icon, const QString& text, const QString& title, bool okCancel = false) = 0;
};
