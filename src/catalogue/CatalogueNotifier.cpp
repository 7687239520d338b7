/*
 * Keeps one notifier for the process, built on first use, and emits through it.
 */
#include "catalogue/CatalogueNotifier.h"

CatalogueNotifier& CatalogueNotifier::instance()
{
    static CatalogueNotifier notifier;
    return notifier;
}

void CatalogueNotifier::announceTrackRecorded(int id)
{
    emit instance().trackRecorded(id);
}
