#pragma once

#include <QString>

// The entry next to which a dragged entry goes, in the list it is dropped on.
struct DropReference
{
    int id = 0; // entry ID; 0 = no entry follows, the dragged entry goes after all entries
    QString text; // name of that entry
    int cnr = 0; // the service the list shows there; 0 when not known (then not checked)
    int index = -1; // its position in the target list
    QString caption; // caption of the target window
    QString listKey; // list key of the target window
};
