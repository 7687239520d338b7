/*
 * Shows one bouquet list, or a list of unassigned services, in its own window and lets the user
 * reorder, drop, remove, rename and zap entries there. All windows are held in one static
 * registry, and a mouse drag is carried out by hand through the shared ListDragState: a press
 * records the source item, moves mark the drag active and make the window under the cursor swap
 * items or show a placeholder, and the release asks BouquetOperations to move or remove the entry,
 * then refills every open list and the channel list. m_programmatic counts the code's own item
 * changes so that only edits made by the user reach ServiceRename.
 */
#include "SubBouquet.h"

#include "BouquetImages.h"
#include "BouquetOperations.h"
#include "BouquetTables.h"
#include "Bouquets.h"
#include "Channellist.h"
#include "ListDragState.h"
#include "ListKey.h"
#include "ServiceRename.h"
#include "TextTable.h"
#include "ZapService.h"
#include "frmSub.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Function-local registry of every window built; QPointer makes deleted windows read as null. The
// constructor adds a window and the destructor removes it.
QList<QPointer<SubBouquet>>& windows()
{
    static QList<QPointer<SubBouquet>> list;
    return list;
}

// KeyRole value of the temporary item shown at the drop position in a list other than the source;
// such an item also carries this text as its tag and is not editable.
const auto PlaceholderKey = QStringLiteral("1i");

// The list window, or the tree, under a point of the screen; the newest list window wins.
SubBouquet* listWindowAt(const QPoint& globalPos)
{
    const QList<SubBouquet*> open = SubBouquet::openWindows();
    // Walks from the end, so among overlapping windows the one opened last wins; hidden windows
    // are skipped.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QWidget* viewport = (*it)->list()->viewport();
        if ((*it)->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(globalPos)))
            return *it;
    }
    return nullptr;
}

bool overTree(Bouquets* tree, const QPoint& globalPos)
{
    // A null or hidden tree never counts as hit.
    if (!tree || !tree->isVisible())
        return false;
    QWidget* viewport = tree->tree()->viewport();
    return viewport->rect().contains(viewport->mapFromGlobal(globalPos));
}
} // namespace

SubBouquet::SubBouquet(Bouquets* tree)
    : QWidget(nullptr, Qt::Window)
    , m_tree(tree)
{
    setObjectName(QStringLiteral("SubBouquet"));
    // Closing deletes the window, and the destructor then unregisters it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lvwChannels"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_list->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    // Mouse events are watched on the viewport and key events on the list itself; eventFilter
    // tells the two apart by the watched object.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    // itemChanged also fires for brush and data changes, so an item reaches itemRenamed only when
    // no code path is currently changing items.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_programmatic == 0)
            itemRenamed(item);
    });
    resize(260, 420);
    // Registered at once, but openWindows lists the window only once it has a list key and until
    // it closes.
    windows().append(this);
}

SubBouquet::~SubBouquet()
{
    windows().removeAll(this);
    // Also drops null entries left by windows that are already gone.
    windows().removeAll(nullptr);
    if (m_tree)
        m_tree->forgetListWindow(this);
}

// Reads the leading digits of an item key: "37l" gives 37, and a key without leading digits gives
// 0.
int SubBouquet::keyNumber(const QString& key)
{
    int digits = 0;
    while (digits < key.size() && key.at(digits).isDigit())
        ++digits;
    return key.left(digits).toInt();
}

QList<SubBouquet*> SubBouquet::openWindows()
{
    QList<SubBouquet*> list;
    for (const QPointer<SubBouquet>& w : windows())
        if (w && !w->m_closed && !w->m_listKey.isEmpty())
            list.append(w);
    return list;
}

SubBouquet* SubBouquet::findByKey(const QString& listKey)
{
    for (SubBouquet* w : openWindows())
        if (w->m_listKey == listKey)
            return w;
    return nullptr;
}

bool SubBouquet::isUnassigned() const
{
    return ListKey::parse(m_listKey).isUnassigned();
}

QListWidgetItem* SubBouquet::itemByTag(int tag) const
{
    // Tags are compared as text; the placeholder's tag is the placeholder key, so a numeric tag
    // never finds it.
    const QString wanted = QString::number(tag);
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(TagRole).toString() == wanted)
            return m_list->item(i);
    return nullptr;
}

QListWidgetItem* SubBouquet::placeholder() const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(KeyRole).toString() == PlaceholderKey)
            return m_list->item(i);
    return nullptr;
}

// A negative row appends. The guard keeps the insertion from reaching itemRenamed, and the icon
// index depends only on whether the list is a radio list.
QListWidgetItem* SubBouquet::addItem(const QString& text, const QString& key, int tag, int row)
{
    ++m_programmatic;
    auto* item = new QListWidgetItem(text);
    item->setData(KeyRole, key);
    item->setData(TagRole, key == PlaceholderKey ? PlaceholderKey : QString::number(tag));
    item->setIcon(BouquetImages::icon(ListKey::parse(m_listKey).kind() == ListKey::Radio ? 4 : 3));
    if (key != PlaceholderKey)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (row < 0)
        m_list->addItem(item);
    else
        m_list->insertItem(row, item);
    --m_programmatic;
    return item;
}

void SubBouquet::RefillBouquetList()
{
    const ListKey key = ListKey::parse(m_listKey);
    QList<BouquetRow> rows;
    QString error;
    // When the rows cannot be read the message is shown and the current items stay as they are.
    if (!BouquetTables().listRows(key, &rows, &error)) {
        QMessageBox::critical(this, windowTitle(), error);
        return;
    }
    // For a bouquet list the tree node gets one image when the list is empty and another when it
    // has rows.
    if (!key.isUnassigned() && m_tree) {
        QTreeWidgetItem* node = m_tree->node(m_listKey);
        if (rows.isEmpty()) {
            if (node)
                m_tree->setNodeImage(node, 6);
            // When the tree hides empty bouquets, an emptied window closes itself instead of
            // showing an empty list.
            if (m_tree->hideEmpty()) {
                m_list->clear();
                close();
                return;
            }
        } else if (node) {
            m_tree->setNodeImage(node, 2);
        }
    }
    // Reset before clear() because clear deletes the item the highlight points to.
    m_highlight = nullptr;
    ++m_programmatic;
    m_list->clear();
    for (const BouquetRow& row : rows)
        addItem(row.name, QString::number(row.id) + QLatin1Char('l'), row.id);
    --m_programmatic;
}

void SubBouquet::RefreshBouquetLists()
{
    // Every open window is refilled, not just this one, because a move or rename changes two lists
    // or the same service in several lists.
    for (SubBouquet* w : openWindows())
        w->RefillBouquetList();
    if (Bouquets* tree = Bouquets::instance())
        tree->entriesChanged();
}

void SubBouquet::dragCleanup(Qt::MouseButtons buttons)
{
    // Acts only while a drag is active and no button is held, so a move that arrives after the
    // button was released elsewhere ends the stale drag.
    if (!ListDragState::active || buttons != Qt::NoButton)
        return;
    ListDragState::active = false;
    for (SubBouquet* w : openWindows()) {
        if (QListWidgetItem* ph = w->placeholder())
            delete ph;
        w->setHighlight(nullptr);
    }
    // The source item is looked up by tag again, because refills and swaps may have replaced or
    // moved it.
    if (SubBouquet* source = qobject_cast<SubBouquet*>(ListDragState::source.window))
        source->setDimmed(source->itemByTag(ListDragState::source.id), false);
    if (Bouquets* tree = Bouquets::instance())
        tree->clearDropHighlight();
}

void SubBouquet::setDimmed(QListWidgetItem* item, bool dimmed)
{
    if (!item)
        return;
    ++m_programmatic;
    // Dimming uses the palette's disabled text brush; the default brush restores normal text.
    item->setForeground(dimmed ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush());
    --m_programmatic;
}

void SubBouquet::setHighlight(QListWidgetItem* item)
{
    // Nothing to do for the same item; otherwise the old highlight loses its background before the
    // new one gets the lightened highlight colour.
    if (item == m_highlight)
        return;
    ++m_programmatic;
    if (m_highlight)
        m_highlight->setBackground(QBrush());
    m_highlight = item;
    if (item)
        item->setBackground(palette().brush(QPalette::Highlight).color().lighter(160));
    --m_programmatic;
}

// Exchanges text, key, tag, flags and foreground but not icon or background, so the highlight
// stays on the row. Item a holds b's key with an extra 'b' until the end, when the suffix is
// chopped, so the two items never carry the same key at once.
void SubBouquet::swapItems(QListWidgetItem* a, QListWidgetItem* b)
{
    ++m_programmatic;
    const QString text = a->text();
    const QVariant key = a->data(KeyRole), tag = a->data(TagRole);
    const Qt::ItemFlags flags = a->flags();
    const QBrush foreground = a->foreground();
    a->setText(b->text());
    a->setData(KeyRole, QString(b->data(KeyRole).toString() + QLatin1Char('b')));
    a->setData(TagRole, b->data(TagRole));
    a->setFlags(b->flags());
    a->setForeground(b->foreground());
    b->setText(text);
    b->setData(KeyRole, key);
    b->setData(TagRole, tag);
    b->setFlags(flags);
    b->setForeground(foreground);
    a->setData(KeyRole, a->data(KeyRole).toString().chopped(1));
    --m_programmatic;
}

void SubBouquet::leaveHovered(const QString& newKey)
{
    // Clears the list the drag was over last: its placeholder goes, after the highlight is dropped
    // if it pointed at it, and the source item in that window is dimmed again. The new key is
    // empty when the drag moves on to the tree.
    if (SubBouquet* hovered = findByKey(ListDragState::hoveredList)) {
        if (QListWidgetItem* ph = hovered->placeholder()) {
            if (hovered->m_highlight == ph)
                hovered->m_highlight = nullptr;
            delete ph;
        }
        hovered->setDimmed(hovered->itemByTag(ListDragState::source.id), true);
        hovered->setHighlight(nullptr);
    }
    ListDragState::hoveredList = newKey;
}

bool SubBouquet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Up and Ctrl+Down move the current entry one row and are consumed even when no move
        // happens.
        if (key->modifiers() == Qt::ControlModifier
            && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveSelected(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        // Delete removes the current entry only in bouquet lists; in an unassigned list the key
        // passes on to the list.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && !isUnassigned()) {
            if (QListWidgetItem* item = m_list->currentItem())
                removeEntry(m_listKey, keyNumber(item->data(KeyRole).toString()));
            return true;
        }
        return false;
    }
    if (watched != m_list->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePressed(static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A move drives the drag only with the left button held after a press on an item of this
        // same window; any other move may end a stale drag.
        if ((mouse->buttons() & Qt::LeftButton) && ListDragState::pressed
            && ListDragState::pressedWindow == this) {
            mouseMoved(mouse);
            return true;
        }
        dragCleanup(mouse->buttons());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a release that ends an active drag is consumed; ordinary clicks reach the list.
        if (mouse->button() == Qt::LeftButton && ListDragState::active) {
            mouseReleased(mouse);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void SubBouquet::mousePressed(QMouseEvent* event)
{
    QListWidgetItem* item = m_list->itemAt(event->position().toPoint());
    // Every press resets the drag; a press beside the items leaves pressed false, so no drag can
    // start from it.
    ListDragState::pressedWindow = this;
    ListDragState::pressed = item != nullptr;
    ListDragState::active = false;
    if (!item)
        return;
    DragSource& source = ListDragState::source;
    source.id = keyNumber(item->data(KeyRole).toString());
    source.index = m_list->row(item);
    source.text = item->text();
    source.caption = windowTitle();
    source.listKey = m_listKey;
    source.window = this;
    ListDragState::hoveredList = m_listKey;
    // A right click selects the item and opens the popup, whose second argument is true only for
    // bouquet lists.
    if (event->button() == Qt::RightButton) {
        m_list->setCurrentItem(item);
        frmSub::instance()->showPopup(event->globalPosition().toPoint(), !isUnassigned());
    }
}

void SubBouquet::mouseMoved(QMouseEvent* event)
{
    if (!ListDragState::active) {
        ListDragState::active = true;
        // The kind is taken from the list key's last letter: "12t" gives "T".
        ListDragState::kindLetter = m_listKey.right(1).toUpper();
        if (QListWidgetItem* item = itemByTag(ListDragState::source.id)) {
            item->setSelected(false);
            // In an unassigned list the source item is dimmed; in a bouquet list it stays normal
            // and is swapped along as the cursor moves.
            if (isUnassigned())
                setDimmed(item, true);
        }
    }
    const QPoint global = event->globalPosition().toPoint();
    Bouquets* tree = Bouquets::instance();
    // A list window under the cursor takes precedence over the tree.
    if (SubBouquet* target = listWindowAt(global)) {
        if (tree)
            tree->clearDropHighlight();
        target->dragOver(global);
    } else if (overTree(tree, global)) {
        // Entering the tree leaves the hovered list, removing any placeholder there.
        if (!ListDragState::hoveredList.isEmpty())
            leaveHovered(QString());
        tree->listDragOver(global);
    } else if (tree) {
        tree->clearDropHighlight();
    }
}

void SubBouquet::mouseReleased(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    Bouquets* tree = Bouquets::instance();
    QPointer<SubBouquet> self(this);
    if (SubBouquet* target = listWindowAt(global)) {
        target->dropAt(global);
    } else if (!(overTree(tree, global) && tree->listDrop(global))) {
        ListDragState::active = true;
        dragCleanup(Qt::NoButton);
    }
    ListDragState::active = false;
    ListDragState::pressed = false;
    // Whatever happened, no placeholder and no highlight outlive the drag.
    for (SubBouquet* w : openWindows()) {
        if (QListWidgetItem* ph = w->placeholder()) {
            if (w->m_highlight == ph)
                w->m_highlight = nullptr;
            delete ph;
        }
        w->setHighlight(nullptr);
    }
}

void SubBouquet::dragOver(const QPoint& globalPos)
{
    if (!ListDragState::active)
        return;
    QListWidgetItem* hit = m_list->itemAt(m_list->viewport()->mapFromGlobal(globalPos));
    // Unassigned lists never show a highlight.
    setHighlight(isUnassigned() ? nullptr : hit);
    // On entering another list, or over no item, the previous list is cleared; the very first
    // hover only records the key and returns, so the placeholder appears on the next move.
    if (ListDragState::hoveredList != m_listKey || !hit) {
        if (ListDragState::hoveredList.isEmpty()) {
            ListDragState::hoveredList = m_listKey;
            return;
        }
        leaveHovered(m_listKey);
    }
    if (!hit || isUnassigned())
        return;
    const bool isSource = ListDragState::source.window == this;
    QListWidgetItem* ph = placeholder();
    // A foreign list without a placeholder gets one at the hit row, showing the dragged text, and
    // the next move swaps it along.
    if (!isSource && !ph) {
        QListWidgetItem* inserted = addItem(ListDragState::source.text, PlaceholderKey, 0, m_list->row(hit));
        setHighlight(inserted);
        return;
    }
    // In the source list the real item moves; elsewhere the placeholder does.
    QListWidgetItem* moving = isSource ? itemByTag(ListDragState::source.id) : ph;
    if (!moving)
        return;
    setDimmed(moving, false);
    // Nothing to swap when the cursor is already over the moving item. Otherwise the two swap:
    // moving at row 2 and hit at row 4 exchange contents, and the highlight follows to row 4.
    if (hit->data(TagRole).toString() == moving->data(TagRole).toString())
        return;
    swapItems(moving, hit);
    setHighlight(hit);
    m_list->scrollToItem(hit);
}

void SubBouquet::dropAt(const QPoint& globalPos)
{
    DragSource source = ListDragState::source;
    // 1 places the entry after the reference and -1 before it.
    int placement = 1;
    ListDragState::active = false;
    setHighlight(nullptr);
    const bool fromUnassigned = ListKey::parse(source.listKey).isUnassigned();
    SubBouquet* sourceWindow = qobject_cast<SubBouquet*>(source.window);

    auto showNormally = [&] {
        if (sourceWindow)
            sourceWindow->setDimmed(sourceWindow->itemByTag(source.id), false);
    };

    // A drop on an unassigned list removes the entry when it came from a bouquet; from an
    // unassigned list it only undims the source.
    if (isUnassigned()) {
        if (!fromUnassigned)
            removeEntry(source.listKey, source.id);
        else
            showNormally();
        return;
    }

    const QPoint pos = m_list->viewport()->mapFromGlobal(globalPos);
    QListWidgetItem* hit = m_list->itemAt(pos);
    QListWidgetItem* referenceItem = nullptr;
    DropReference reference;
    reference.index = -1;
    bool following = false;
    if (hit) {
        reference.index = m_list->row(hit);
        // Before the reference unless the hit item is the last row.
        if (reference.index < m_list->count() - 1)
            placement = -1;
        QListWidgetItem* ph = placeholder();
        if (!ph && sourceWindow == this) {
            // Hover swaps have already put the dragged item at the hit row, so the reference is
            // its neighbour: with 6 rows, a hit at row 3 gives placement -1 and reference row 4, a
            // hit at row 5 gives placement 1 and reference row 4.
            referenceItem = m_list->item(placement == -1 ? reference.index + 1 : reference.index - 1);
        } else if (!ph) {
            // A drop without a hover before it: the entry goes before the item under the mouse.
            referenceItem = hit;
            placement = -1;
        } else {
            // The placeholder goes first so that itemAt finds the real item now at the drop point;
            // past the last item the entry goes after the last one.
            delete ph;
            referenceItem = m_list->itemAt(pos);
            if (!referenceItem && m_list->count() > 0) {
                referenceItem = m_list->item(m_list->count() - 1);
                placement = 1;
            }
        }
    } else {
        // Dropped below all items: the dragged item itself, when it is the source list's last row,
        // does not count as a reference.
        int n = m_list->count();
        if (n > 0 && sourceWindow == this
            && m_list->item(n - 1)->data(TagRole).toString() == QString::number(source.id))
            --n;
        // With no other item the database is asked for the entry that follows this list, and the
        // entry goes before it; failing that the drop is abandoned.
        if (n <= 0) {
            QString error;
            if (!BouquetOperations().FindFollowingEntry(m_listKey, &reference, &error))
                return showNormally();
            placement = -1;
            following = true;
        } else {
            referenceItem = m_list->item(n - 1);
            reference.index = n - 1;
        }
    }
    if (referenceItem) {
        reference.id = keyNumber(referenceItem->data(KeyRole).toString());
        reference.text = referenceItem->text();
    }
    reference.caption = windowTitle();
    reference.listKey = m_listKey;
    if (!following && !referenceItem)
        return showNormally();
    // Dropping an entry onto its own position changes nothing.
    if (reference.listKey == source.listKey && reference.index == source.index)
        return showNormally();
    // The reference is stored in the shared drag state before the move.
    ListDragState::reference = reference;

    int newId = 0;
    QString error;
    if (!BouquetOperations().MoveBouquetEntry(source, reference, placement, &newId, &error)) {
        // A failed move refills every list, which also undoes the hover swaps, before warning.
        RefreshBouquetLists();
        QMessageBox::warning(
            this, windowTitle(), TextTable::text(TextTable::dbBouquet, 10) + QLatin1Char('\n') + error);
        return;
    }
    refreshAfterMove(source.index, m_listKey, newId);
}

void SubBouquet::refreshAfterMove(int sourceOldIndex, const QString& targetKey, int newId)
{
    // Held in a QPointer because the refill can close a window whose list became empty.
    QPointer<SubBouquet> sourceWindow = qobject_cast<SubBouquet*>(ListDragState::source.window);
    RefreshBouquetLists();
    // The channel list goes to the moved service.
    int cnr = 0;
    QList<BouquetRow> rows;
    // Finds the moved service's CNr by its new entry ID in the target list; 0 when it is not found
    // or the rows cannot be read.
    BouquetTables().listRows(ListKey::parse(targetKey), &rows);
    for (const BouquetRow& row : std::as_const(rows))
        if (row.id == newId)
            cnr = row.cnr;
    Channellist::RefreshChannelList(cnr);
    if (sourceWindow && sourceWindow->m_list->count() > 0)
        sourceWindow->m_list->scrollToItem(
            sourceWindow->m_list->item(std::min(sourceOldIndex + 1, sourceWindow->m_list->count() - 1)));
    if (SubBouquet* target = findByKey(targetKey)) {
        target->activateWindow();
        target->m_list->setFocus();
        if (QListWidgetItem* item = target->itemByTag(newId)) {
            target->m_list->setCurrentItem(item);
            target->m_list->scrollToItem(item);
        }
    }
}

bool SubBouquet::moveSelected(int step)
{
    QListWidgetItem* item = m_list->currentItem();
    // Nothing happens without a current item or in an unassigned list, and false comes back at
    // either end of the list.
    if (!item || isUnassigned())
        return false;
    const int row = m_list->row(item);
    QListWidgetItem* neighbour = m_list->item(row + step);
    if (!neighbour)
        return false;
    DragSource source;
    source.id = keyNumber(item->data(KeyRole).toString());
    source.index = row;
    source.text = item->text();
    source.caption = windowTitle();
    source.listKey = m_listKey;
    source.window = this;
    DropReference reference;
    reference.id = keyNumber(neighbour->data(KeyRole).toString());
    reference.text = neighbour->text();
    reference.index = row + step;
    reference.caption = windowTitle();
    reference.listKey = m_listKey;
    int newId = 0;
    QString error;
    // A move down places the entry after its neighbour, a move up before it.
    if (!BouquetOperations().MoveBouquetEntry(source, reference, step > 0 ? 1 : -1, &newId, &error)) {
        QMessageBox::warning(
            this, windowTitle(), TextTable::text(TextTable::dbBouquet, 10) + QLatin1Char('\n') + error);
        return false;
    }
    // Stored as the drag source so that refreshAfterMove finds this window.
    ListDragState::source = source;
    refreshAfterMove(row, m_listKey, newId);
    return true;
}

bool SubBouquet::removeEntry(const QString& listKey, int id)
{
    DragSource source;
    source.id = id;
    source.listKey = listKey;
    int row = -1;
    // Without an open window for the key the source carries only the ID and list key.
    if (SubBouquet* w = findByKey(listKey)) {
        if (QListWidgetItem* item = w->itemByTag(id)) {
            row = w->m_list->row(item);
            source.text = item->text();
        }
        source.caption = w->windowTitle();
        source.window = w;
    }
    QString error;
    if (!BouquetOperations().RemoveBouquetEntry(source, &error)) {
        RefreshBouquetLists();
        QMessageBox::warning(this, windowTitle(), error);
        return false;
    }
    RefreshBouquetLists();
    Channellist::RefreshChannelList(0);
    // The current row is restored, clamped to the shortened list.
    if (SubBouquet* w = findByKey(listKey); w && row >= 0 && w->m_list->count() > 0)
        w->m_list->setCurrentRow(std::min(row, w->m_list->count() - 1));
    return true;
}

void SubBouquet::zapPressed()
{
    // Returns when no press hit an item and no source was ever recorded.
    if (!ListDragState::pressed && ListDragState::source.listKey.isEmpty())
        return;
    QList<BouquetRow> rows;
    const ListKey key = ListKey::parse(ListDragState::source.listKey);
    BouquetTables().listRows(key, &rows);
    for (const BouquetRow& row : std::as_const(rows)) {
        if (row.id != ListDragState::source.id)
            continue;
        // The service's own transponder gives the channel id; the entry's tsid may be missing.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString error;
        const ZapService::Result result = ZapService::zapService(row.cnr, &error);
        QApplication::restoreOverrideCursor();
        // Failed shows a fixed table text, NotSwitched and UnknownService show the returned error,
        // and any other result shows nothing.
        if (result == ZapService::Result::Failed)
            QMessageBox::critical(this, windowTitle(), TextTable::text(TextTable::dbBouquet, 9));
        else if (result == ZapService::Result::NotSwitched || result == ZapService::Result::UnknownService)
            QMessageBox::warning(this, windowTitle(), error);
        return;
    }
}

void SubBouquet::itemRenamed(QListWidgetItem* item)
{
    const int id = keyNumber(item->data(KeyRole).toString());
    const QString name = item->text();
    int cnr = 0;
    QString error;
    if (!ServiceRename::rename(id, isUnassigned(), name, &cnr, &error)) {
        const QString key = item->data(KeyRole).toString();
        // Queued so that the refill and the message box run after itemChanged returns and the
        // editor has let go of the item.
        QMetaObject::invokeMethod(
            this,
            [this, error, key, name] {
                RefreshBouquetLists();
                QMessageBox::critical(this, windowTitle(), error);
                // The editor opens again on what the user typed, so that it can be shortened instead of lost.
                for (int row = 0; row < m_list->count(); ++row) {
                    QListWidgetItem* entry = m_list->item(row);
                    if (entry->data(KeyRole).toString() != key)
                        continue;
                    // Guarded so that putting the typed text back does not start another rename.
                    ++m_programmatic;
                    entry->setText(name);
                    --m_programmatic;
                    m_list->setCurrentItem(entry);
                    m_list->editItem(entry);
                    break;
                }
            },
            Qt::QueuedConnection);
        return;
    }
    // The list is refilled after the editor has let go of the item.
    QMetaObject::invokeMethod(
        this,
        [cnr] {
            RefreshBouquetLists();
            Channellist::RefreshChannelList(cnr);
        },
        Qt::QueuedConnection);
}

void SubBouquet::closeEvent(QCloseEvent* event)
{
    // openWindows skips the window from here on, even before it is deleted; the list is cleared
    // under the guard and the highlight is dropped with it.
    m_closed = true;
    ++m_programmatic;
    m_list->clear();
    --m_programmatic;
    m_highlight = nullptr;
    event->accept();
}
