#pragma once

#include "DragSource.h"
#include "DropReference.h"

#include <QPointer>
#include <QString>

class SubBouquet;

// The one list drag of the program, shared by every bouquet list window and the bouquet tree.
namespace ListDragState {
inline QPointer<SubBouquet>
    pressedWindow; // window of the item pressed last (none after a press beside the items)
inline bool pressed = false; // the last press hit an item
inline bool active = false; // a service is being dragged
inline DragSource source;
inline QString hoveredList; // list key of the list window the drag was over last
inline QString kindLetter; // "T" or "R": the kind of the dragged service, taken at the start
inline DropReference reference;
} // namespace ListDragState
