/*
 * Tracks one drag from press to drop. press records the source and arms the drag, begin makes it
 * active on the first move, and end or dropOnNode clear it again. dropOnNode turns a drop on a
 * tree node into a bouquet operation whose reference is the target list's last row.
 */
#include "channels/BouquetDrag.h"

#include "channels/BouquetOperations.h"
#include "channels/BouquetTables.h"
#include "channels/ListKey.h"

void BouquetDrag::press(const DragSource& source)
{
    m_pressedWindow = source.window;
    m_pressed = true;
    m_active = false;
    m_source = source;
    m_hoveredList = source.listKey;
}

// m_source is kept but m_pressed is cleared, so begin refuses until the next press on an item.
void BouquetDrag::pressBeside(QObject* window)
{
    m_pressedWindow = window;
    m_pressed = false;
    m_active = false;
}

bool BouquetDrag::begin()
{
    if (!m_pressed)
        return false;
    if (!m_active) {
        m_active = true;
        // Taken once per drag: the last character of the source list key, upper-cased, so a key
        // ending in "r" gives "R".
        m_kindLetter = m_source.listKey.right(1).toUpper();
    }
    return true;
}

void BouquetDrag::end()
{
    m_active = false;
    m_pressed = false;
}

void BouquetDrag::reset()
{
    *this = BouquetDrag();
}

bool BouquetDrag::acceptsNode(const QString& nodeKey, const QString& nodeTag) const
{
    // Refused before begin (no kind letter) and on the source's own list. A tag matches by its
    // first letter, so "T" takes "TV" and "R" takes "Radio".
    if (m_kindLetter.isEmpty() || nodeKey == m_source.listKey)
        return false;
    return nodeTag.startsWith(m_kindLetter) && ListKey::parse(nodeKey).isValid();
}

bool BouquetDrag::dropOnNode(
    const QString& nodeKey, const QString& caption, bool copy, int* newId, QString* error)
{
    m_active = false;
    const ListKey target = ListKey::parse(nodeKey);
    BouquetOperations operations;
    // On an unassigned list the entry simply leaves its bouquet, and m_reference is not updated.
    if (target.isUnassigned())
        return operations.RemoveBouquetEntry(m_source, error);
    QList<BouquetRow> rows;
    if (!BouquetTables().listRows(target, &rows, error))
        return false;
    DropReference reference;
    int placement = 1;
    // In a list with rows, the reference is its last row with index size - 1 and placement 1. In
    // an empty list, FindFollowingEntry supplies the reference and placement becomes -1.
    if (!rows.isEmpty()) {
        reference.id = rows.last().id;
        reference.text = rows.last().name;
        reference.index = static_cast<int>(rows.size()) - 1;
        reference.cnr = rows.last().cnr;
    } else {
        if (!operations.FindFollowingEntry(nodeKey, &reference, error))
            return false;
        placement = -1;
    }
    reference.caption = caption;
    reference.listKey = nodeKey;
    m_reference = reference;
    // A copy is only made from an assigned list; from an unassigned one the entry is moved even
    // when copy is set.
    if (copy && !ListKey::parse(m_source.listKey).isUnassigned())
        return operations.CopyBouquetEntry(m_source, reference, placement, newId, error);
    return operations.MoveBouquetEntry(m_source, reference, placement, newId, error);
}
