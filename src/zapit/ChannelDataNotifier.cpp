/*
 * One notifier per process, created on the first call.
 */
#include "ChannelDataNotifier.h"

ChannelDataNotifier* ChannelDataNotifier::instance()
{
    static ChannelDataNotifier notifier;
    return &notifier;
}
