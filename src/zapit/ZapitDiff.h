#pragma once

#include <QString>
#include <QStringList>

// What an upload would change on the receiver, read from the files themselves: services added, removed and
// renamed (the receiver's services.xml with its myservices.xml applied), bouquets added, removed and
// reordered, and entries added, removed or moved within a bouquet. Each change is one German line.
class ZapitDiff
{
public:
    struct Files
    {
        QString services; // services.xml; may be empty (none)
        QString myServices; // myservices.xml; empty when the receiver has none
        QString bouquets; // bouquets.xml
    };

    // `before`: the receiver's files as fetched; `after`: what is about to be sent. A myservices file in
    // `after` is applied to the services.xml of `before`, as the receiver does.
    static QStringList changes(const Files& before, const Files& after, QString* error = nullptr);
};
