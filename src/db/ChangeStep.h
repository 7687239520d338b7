#pragma once

#include "db/ChangeJournal.h"

// Groups every change made while it lives into one undoable step with a German label.
class ChangeStep
{
public:
    explicit ChangeStep(const QString& label, QSqlDatabase db = Database::shared());
    ~ChangeStep();
    ChangeStep(const ChangeStep&) = delete;
    ChangeStep& operator=(const ChangeStep&) = delete;

private:
    ChangeJournal m_journal;
    bool m_open = false;
};
