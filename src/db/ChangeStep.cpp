#include "db/ChangeStep.h"

ChangeStep::ChangeStep(const QString& label, QSqlDatabase db)
    : m_journal(std::move(db))
{
    // Without an open connection nothing can change either; a failed start only loses the grouping.
    m_open = m_journal.beginStep(label);
}

ChangeStep::~ChangeStep()
{
    if (m_open)
        m_journal.endStep();
}
