#pragma once

#include <QObject>

// Tells the open windows that the channel tables changed (after an import), so they reload
// their satellite list, transponder navigator, bouquet tree and bouquet lists.
class ChannelDataNotifier : public QObject
{
    Q_OBJECT
public:
    static ChannelDataNotifier* instance();
    void notifyChanged() { emit changed(); }

signals:
    void changed();

private:
    ChannelDataNotifier() = default;
};
