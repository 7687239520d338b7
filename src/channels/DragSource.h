#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// The list item a drag or a popup command started from, as the bouquet list windows record it.
struct DragSource
{
    int id = 0; // entry ID, or the service's CNr when the list is an unassigned list
    int index = -1; // position in its list
    QString text; // name shown in the list
    int cnr = 0; // the service the list shows there; 0 when not known (then not checked)
    QString caption; // caption of its window (bouquet name, or the unassigned list's caption)
    QString listKey; // list key of its window, e.g. "12t" or "5000r"
    QPointer<QObject> window;
};
