#pragma once

#include "channels/DragSource.h"
#include "channels/DropReference.h"

#include <QObject>
#include <QPointer>
#include <QString>

// The one drag of services between the bouquet list windows and the bouquet tree: what was pressed, whether
// a drag runs, which list it hovers, and the drops that need no list window (a node of the tree). The
// windows keep only the drawing of placeholders and highlights.
class BouquetDrag
{
public:
    // A press on an item of a list window; `source.window` is that window.
    void press(const DragSource& source);
    // A press beside the items of `window`: nothing can be dragged until the next press on an item.
    void pressBeside(QObject* window);
    // The first move with the button down: the drag starts. False when nothing was pressed.
    bool begin();
    // Ends the drag (drop, cancel, release of the mouse); the pressed entry stays known for the popup.
    void end();
    // Forgets everything, e.g. when the windows close.
    void reset();

    bool pressed() const { return m_pressed; }
    bool active() const { return m_active; }
    const DragSource& source() const { return m_source; }
    QObject* pressedWindow() const { return m_pressedWindow; }
    bool pressedIn(const QObject* window) const { return m_pressed && m_pressedWindow == window; }
    // Only the keyboard's moves change the source without a press.
    void setSource(const DragSource& source) { m_source = source; }

    // List key of the list window the drag was over last; empty over the tree.
    QString hoveredList() const { return m_hoveredList; }
    void setHoveredList(const QString& listKey) { m_hoveredList = listKey; }
    // "T" or "R": the kind of the dragged service, taken at the start.
    QString kindLetter() const { return m_kindLetter; }

    // Whether a tree node (its key and its tag "TV"/"Radio"/"NoList") takes the dragged service: a list of
    // the same kind other than the source's own.
    bool acceptsNode(const QString& nodeKey, const QString& nodeTag) const;
    // Drops the dragged service on the node `nodeKey` (caption = the node's text): it goes after the last
    // entry of that list, or out of its bouquet on an unassigned list. With `copy` the service stays in its
    // own bouquet as well. Ends the drag.
    bool dropOnNode(const QString& nodeKey, const QString& caption, bool copy, int* newId, QString* error);

    // The reference of the last drop on a list.
    const DropReference& reference() const { return m_reference; }
    void setReference(const DropReference& reference) { m_reference = reference; }

private:
    QPointer<QObject> m_pressedWindow;
    bool m_pressed = false;
    bool m_active = false;
    DragSource m_source;
    QString m_hoveredList;
    QString m_kindLetter;
    DropReference m_reference;
};
