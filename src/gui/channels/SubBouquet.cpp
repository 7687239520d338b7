/*
 * A bouquet list window: a top-level QListWidget showing the entries of one bouquet list, or of
 * the unassigned list, registered with the Bouquets tree that created it. RefillBouquetList loads
 * the rows from BouquetTables, and each item keeps its key, numeric tag and service number (cnr)
 * in item data roles. Mouse events on the viewport drive a drag whose state lives in the tree's
 * shared BouquetDrag: a press records the source, moves show a placeholder or swap items in the
 * window under the cursor, and a release ends in dropAt. dropAt calls BouquetOperations to move or
 * copy and then refreshAfterMove. Keys and the Bearbeiten menu move, remove, rename and zap
 * entries, and the counter m_programmatic marks item changes made by code so that only user edits
 * count as renames.
 */
#include "gui/channels/SubBouquet.h"

#include "channels/BouquetDrag.h"
#include "channels/BouquetOperations.h"
#include "channels/BouquetTables.h"
#include "channels/ChannelsTexts.h"
#include "channels/ListKey.h"
#include "channels/ServiceRename.h"
#include "channels/ZapService.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/Workbench.h"
#include "gui/channels/BouquetImages.h"
#include "gui/channels/Bouquets.h"
#include "gui/channels/Channellist.h"
#include "gui/channels/MenuBuilder.h"
#include "gui/channels/frmSub.h"
#include "gui/receiver/ReceiverWindowCommands.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Key and tag of the temporary item a foreign window shows while a drag hovers over it; this item
// is neither editable nor counted as an entry.
const auto PlaceholderKey = QStringLiteral("1i");
// Local setting holding "width,height" of the last list window; closeEvent writes it and the
// constructor reads it.
const QString SizeKey = QStringLiteral("SubBouquetSize");
} // namespace

SubBouquet::SubBouquet(Bouquets* tree)
    : QWidget(nullptr, Qt::Window)
    , m_tree(tree)
{
    setObjectName(QStringLiteral("SubBouquet"));
    // Closing deletes the window, and the destructor then unregisters it from the tree.
    setAttribute(Qt::WA_DeleteOnClose);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lvwChannels"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_list->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(buildEditMenu());
    layout->addWidget(m_list);
    // The viewport gets the mouse events and the list gets the keys; eventFilter tells them apart
    // by `watched`.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // itemChanged also fires for text, colour and data set by code; only when no such change
        // is under way is it a user's rename.
        if (m_programmatic == 0)
            itemRenamed(item);
    });
    // The size the user gave the last list window.
    const QStringList size = Settings::read(SettingsKeys::Local, SizeKey).split(QLatin1Char(','));
    // "300,500" gives 300x500 and "100,500" gives 160x500, since each side is at least 160; any
    // value without exactly two parts gives 260x420.
    resize(size.size() == 2 ? qMax(size.at(0).toInt(), 160) : 260,
        size.size() == 2 ? qMax(size.at(1).toInt(), 160) : 420);
    // From here on the tree can find this window through its list key.
    tree->addListWindow(this);
}

QMenuBar* SubBouquet::buildEditMenu()
{
    auto* bar = new QMenuBar(this);
    MenuBuilder m(bar);
    QMenu* edit = m.menu(
        QStringLiteral("mnuBearbeiten"), ChannelsTexts::bouquetsMenu(ChannelsTexts::BouquetsMenu::Edit));
    const MenuBuilder::EntryItems items = MenuBuilder::entryItems(edit);
    connect(items.zap, &QAction::triggered, this, [this] {
        if (QListWidgetItem* item = m_list->currentItem()) {
            // zapPressed looks the entry up by the drag source, so the current entry becomes the
            // source first.
            drag().setSource(sourceOf(item));
            zapPressed();
        }
    });
    connect(items.rename, &QAction::triggered, this, &SubBouquet::renameCurrent);
    connect(items.up, &QAction::triggered, this, [this] { moveSelected(-1); });
    connect(items.down, &QAction::triggered, this, [this] { moveSelected(1); });
    connect(items.remove, &QAction::triggered, this, [this] {
        // The unassigned list has no entries to remove; the entry id is the leading number of the
        // item's key.
        if (QListWidgetItem* item = m_list->currentItem(); item && !isUnassigned())
            removeEntry(m_listKey, keyNumber(item->data(KeyRole).toString()), item->data(CnrRole).toInt());
    });
    connect(items.channelList, &QAction::triggered, this, [this] {
        // Without a current item the previous drag source stays in place.
        if (QListWidgetItem* item = m_list->currentItem())
            drag().setSource(sourceOf(item));
        if (m_tree)
            m_tree->showChannelList();
    });
    // The items follow the entry the user stands on, as in the pop-up menu.
    connect(edit, &QMenu::aboutToShow, this, [this, items] {
        const QListWidgetItem* item = m_list->currentItem();
        // The drag placeholder is no entry, so every item stays disabled while it is current.
        const bool entry = item && item->data(KeyRole).toString() != PlaceholderKey;
        const int row = item ? m_list->row(item) : -1;
        items.zap->setEnabled(entry);
        items.rename->setEnabled(entry);
        // With 5 items, row 0 disables Up and row 4 disables Down; the unassigned list has no
        // order to change.
        items.up->setEnabled(entry && !isUnassigned() && row > 0);
        items.down->setEnabled(entry && !isUnassigned() && row < m_list->count() - 1);
        items.remove->setEnabled(entry && !isUnassigned());
    });
    // Undo and redo of the workbench also go into this Bearbeiten menu.
    m_tree->workbench().addUndoActions(this, edit, {});
    return bar;
}

void SubBouquet::renameCurrent()
{
    // Only real entries carry ItemIsEditable, so the placeholder never opens an editor.
    if (QListWidgetItem* item = m_list->currentItem(); item && (item->flags() & Qt::ItemIsEditable))
        m_list->editItem(item);
}

SubBouquet::~SubBouquet()
{
    if (m_tree)
        m_tree->forgetListWindow(this);
}

// Reads the leading digits as the entry id: "12l" gives 12, "7lb" gives 7, and a key with no
// leading digit gives 0.
int SubBouquet::keyNumber(const QString& key)
{
    int digits = 0;
    while (digits < key.size() && key.at(digits).isDigit())
        ++digits;
    return key.left(digits).toInt();
}

bool SubBouquet::isUnassigned() const
{
    return ListKey::parse(m_listKey).isUnassigned();
}

// Tags are stored as strings, so the number is compared in its text form; the first match wins and
// nullptr means the entry is not shown here.
QListWidgetItem* SubBouquet::itemByTag(int tag) const
{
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

// Appends when row is negative, otherwise inserts before `row`; row 2 places the new item at index
// 2 and shifts the old one down.
QListWidgetItem* SubBouquet::addItem(const QString& text, const QString& key, int tag, int cnr, int row)
{
    ++m_programmatic;
    auto* item = new QListWidgetItem(text);
    item->setData(KeyRole, key);
    item->setData(CnrRole, cnr);
    // Real entries are tagged with their id as a string, and the placeholder is tagged with its
    // own key.
    item->setData(TagRole, key == PlaceholderKey ? PlaceholderKey : QString::number(tag));
    // Radio lists use image 4 and all other lists use image 3.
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
    // On a read error the list keeps its old contents.
    if (!BouquetTables().listRows(key, &rows, &error)) {
        QMessageBox::critical(this, windowTitle(), error);
        return;
    }
    if (!key.isUnassigned() && m_tree) {
        QTreeWidgetItem* node = m_tree->node(m_listKey);
        // The tree node's image follows the list: 6 when the list is empty, 2 when it has entries.
        if (rows.isEmpty()) {
            if (node)
                m_tree->setNodeImage(node, 6);
            if (m_tree->hideEmpty()) {
                m_list->clear();
                // With hidden empty lists, an empty bouquet closes its window; WA_DeleteOnClose
                // then deletes it, so nothing here may run afterwards.
                close();
                return;
            }
        } else if (node) {
            m_tree->setNodeImage(node, 2);
        }
    }
    // The user's place survives the refill: the same service (wherever it went), else the same row, and
    // the scroll position.
    const QListWidgetItem* current = m_list->currentItem();
    const int currentCnr = current ? current->data(CnrRole).toInt() : 0;
    const int currentRow = current ? m_list->row(current) : -1;
    const int scroll = m_list->verticalScrollBar()->value();
    // clear() deletes every item, so the pointer to the highlighted item would dangle.
    m_highlight = nullptr;
    ++m_programmatic;
    m_list->clear();
    for (const BouquetRow& row : rows)
        addItem(row.name, QString::number(row.id) + QLatin1Char('l'), row.id, row.cnr);
    --m_programmatic;
    if (currentRow < 0 || m_list->count() == 0)
        return;
    // First the same row, clamped: row 5 in a list that now has 3 items selects row 2.
    QListWidgetItem* again = m_list->item(qMin(currentRow, m_list->count() - 1));
    for (int i = 0; i < m_list->count(); ++i)
        if (currentCnr != 0 && m_list->item(i)->data(CnrRole).toInt() == currentCnr)
            again = m_list->item(i);
    m_list->setCurrentItem(again);
    // The old scroll value comes back first, and scrollToItem then moves only if the chosen item
    // would be off screen.
    m_list->verticalScrollBar()->setValue(scroll);
    m_list->scrollToItem(again);
}

BouquetDrag& SubBouquet::drag() const
{
    return m_tree->drag();
}

void SubBouquet::refreshLists()
{
    if (m_tree)
        m_tree->RefreshBouquetLists();
}

// Deleting the item takes it out of the list; the highlight pointer is cleared so it cannot point
// at freed memory.
void SubBouquet::removePlaceholder()
{
    if (QListWidgetItem* ph = placeholder()) {
        if (m_highlight == ph)
            m_highlight = nullptr;
        delete ph;
    }
}

void SubBouquet::setDimmed(QListWidgetItem* item, bool dimmed)
{
    if (!item)
        return;
    ++m_programmatic;
    // Dimmed items use the palette's disabled text colour, and an empty brush gives back the
    // default colour.
    item->setForeground(dimmed ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush());
    --m_programmatic;
}

void SubBouquet::setHighlight(QListWidgetItem* item)
{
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

// Swaps the contents of two items rather than the items themselves, so pointers to `a` and `b`
// stay at their rows. The moving item takes the neighbour's place, and the neighbour goes where
// the moving item was.
void SubBouquet::swapItems(QListWidgetItem* a, QListWidgetItem* b)
{
    ++m_programmatic;
    const QString text = a->text();
    const QVariant key = a->data(KeyRole), tag = a->data(TagRole), cnr = a->data(CnrRole);
    const Qt::ItemFlags flags = a->flags();
    const QBrush foreground = a->foreground();
    a->setText(b->text());
    // Until `b` has taken `a`'s key, `a` holds `b`'s key with a trailing 'b', so the two items
    // never carry the same key; the last step chops that letter off.
    a->setData(KeyRole, QString(b->data(KeyRole).toString() + QLatin1Char('b')));
    a->setData(TagRole, b->data(TagRole));
    a->setData(CnrRole, b->data(CnrRole));
    a->setFlags(b->flags());
    a->setForeground(b->foreground());
    b->setText(text);
    b->setData(KeyRole, key);
    b->setData(TagRole, tag);
    b->setData(CnrRole, cnr);
    b->setFlags(flags);
    b->setForeground(foreground);
    a->setData(KeyRole, a->data(KeyRole).toString().chopped(1));
    --m_programmatic;
}

// The window the drag leaves loses its placeholder and highlight, and the source item there is
// dimmed again; in a window without that item nothing gets dimmed. The new hovered key can be
// empty, for the tree.
void SubBouquet::leaveHovered(const QString& newKey)
{
    if (SubBouquet* hovered = m_tree->listWindow(drag().hoveredList())) {
        hovered->removePlaceholder();
        hovered->setDimmed(hovered->itemByTag(drag().source().id), true);
        hovered->setHighlight(nullptr);
    }
    drag().setHoveredList(newKey);
}

bool SubBouquet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::ShortcutOverride) {
        // The list's own keys are never shortcuts of another window (the tree's Delete deletes a bouquet).
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_F2 || key->key() == Qt::Key_Insert) {
            // Accepting the override delivers these keys to the list as key presses instead of
            // triggering another window's shortcuts.
            event->accept();
            return true;
        }
        return false;
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Escape is consumed only when the tree actually had a drag to cancel; otherwise the list
        // handles it.
        if (key->key() == Qt::Key_Escape && m_tree && m_tree->cancelDrag())
            return true;
        if (key->modifiers() == Qt::ControlModifier
            && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveSelected(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        // Delete is consumed even without a current item, and in the unassigned list it falls
        // through to the list.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && !isUnassigned()) {
            if (QListWidgetItem* item = m_list->currentItem())
                removeEntry(
                    m_listKey, keyNumber(item->data(KeyRole).toString()), item->data(CnrRole).toInt());
            return true;
        }
        return false;
    }
    if (watched != m_list->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePressed(static_cast<QMouseEvent*>(event));
        // The press also goes on to the list, which makes the pressed item current.
        return false;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves with the left button after a press in this window belong to the drag, and the list
        // never sees them.
        if ((mouse->buttons() & Qt::LeftButton) && drag().pressedIn(this)) {
            mouseMoved(mouse);
            return true;
        }
        // Any other move lets the tree tidy up a drag whose button is no longer down.
        m_tree->dragCleanup(mouse->buttons());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && drag().active()) {
            mouseReleased(mouse);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

// Every press on an item records that item as the drag source; a press on empty space tells the
// drag there is nothing to carry.
void SubBouquet::mousePressed(QMouseEvent* event)
{
    QListWidgetItem* item = m_list->itemAt(event->position().toPoint());
    if (!item) {
        drag().pressBeside(this);
        return;
    }
    drag().press(sourceOf(item));
    if (event->button() == Qt::RightButton) {
        m_list->setCurrentItem(item);
        // The pop-up offers the bouquet-only items except in the unassigned list.
        m_tree->popup()->showPopup(event->globalPosition().toPoint(), !isUnassigned());
    }
}

void SubBouquet::mouseMoved(QMouseEvent* event)
{
    // The first move after a press starts the drag. The source item loses its selection, and it is
    // dimmed only in the unassigned list, where it is not moved by hovering.
    if (!drag().active()) {
        drag().begin();
        if (QListWidgetItem* item = itemByTag(drag().source().id)) {
            item->setSelected(false);
            if (isUnassigned())
                setDimmed(item, true);
        }
    }
    const QPoint global = event->globalPosition().toPoint();
    // Over a list window, that window shows where the entry would go. Over the tree, the hovered
    // list is left so no placeholder stays behind. Anywhere else, only the drop highlight is
    // cleared.
    if (SubBouquet* target = m_tree->listWindowAt(global)) {
        m_tree->clearDropHighlight();
        target->dragOver(global);
    } else if (m_tree->overTree(global)) {
        if (!drag().hoveredList().isEmpty())
            leaveHovered(QString());
        m_tree->listDragOver(global);
    } else {
        m_tree->clearDropHighlight();
    }
}

void SubBouquet::mouseReleased(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    // The tree outlives whatever the drop does to this window.
    QPointer<Bouquets> tree = m_tree;
    // Ctrl at release makes the drop a copy; dropAt decides whether a copy makes sense.
    const bool copy = event->modifiers() & Qt::ControlModifier;
    if (SubBouquet* target = tree->listWindowAt(global)) {
        target->dropAt(global, copy);
    } else if (!(tree->overTree(global) && tree->listDrop(global, copy))) {
        tree->dragCleanup(Qt::NoButton);
    }
    if (!tree)
        return;
    tree->drag().end();
    // Whatever happened, no placeholder and no highlight outlive the drag.
    for (SubBouquet* w : tree->listWindows()) {
        w->removePlaceholder();
        w->setHighlight(nullptr);
    }
}

// A drag over this window. While it is over the unassigned list or on no item, nothing gets
// highlighted.
void SubBouquet::dragOver(const QPoint& globalPos)
{
    if (!drag().active())
        return;
    QListWidgetItem* hit = m_list->itemAt(m_list->viewport()->mapFromGlobal(globalPos));
    setHighlight(isUnassigned() ? nullptr : hit);
    // On entering this list, or on leaving the items, the previous hovered window is cleaned up.
    // The very first hover only records this list and waits for the next move.
    if (drag().hoveredList() != m_listKey || !hit) {
        if (drag().hoveredList().isEmpty()) {
            drag().setHoveredList(m_listKey);
            return;
        }
        leaveHovered(m_listKey);
    }
    if (!hit || isUnassigned())
        return;
    const bool isSource = drag().source().window == this;
    QListWidgetItem* ph = placeholder();
    // A foreign window shows the dragged entry as a placeholder before the item under the mouse.
    if (!isSource && !ph) {
        QListWidgetItem* inserted = addItem(drag().source().text, PlaceholderKey, 0, 0, m_list->row(hit));
        setHighlight(inserted);
        return;
    }
    // In the source window the source entry itself follows the mouse; elsewhere the placeholder
    // does.
    QListWidgetItem* moving = isSource ? itemByTag(drag().source().id) : ph;
    if (!moving)
        return;
    setDimmed(moving, false);
    // Hovering over the moving item itself changes nothing.
    if (hit->data(TagRole).toString() == moving->data(TagRole).toString())
        return;
    // Dragging row 2 over row 4 swaps the two: the moving entry is now at row 4 and the former row
    // 4 is at row 2.
    swapItems(moving, hit);
    setHighlight(hit);
    m_list->scrollToItem(hit);
}

void SubBouquet::dropAt(const QPoint& globalPos, bool copy)
{
    // The source is copied before end() clears the drag.
    const DragSource source = drag().source();
    // Placement 1 puts the entry after the reference entry, and -1 puts it before.
    int placement = 1;
    drag().end();
    setHighlight(nullptr);
    const bool fromUnassigned = ListKey::parse(source.listKey).isUnassigned();
    SubBouquet* sourceWindow = qobject_cast<SubBouquet*>(source.window);

    auto showNormally = [&] {
        if (sourceWindow)
            sourceWindow->setDimmed(sourceWindow->itemByTag(source.id), false);
    };

    // A drop on the unassigned list removes an assigned entry from its bouquet. From the
    // unassigned list itself it only shows the entry normally again.
    if (isUnassigned()) {
        if (!fromUnassigned)
            removeEntry(source.listKey, source.id, source.cnr);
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
        // A hit on any item but the last puts the entry before its reference.
        if (reference.index < m_list->count() - 1)
            placement = -1;
        QListWidgetItem* ph = placeholder();
        if (!ph && sourceWindow == this) {
            // The hovering swaps have already put the source entry on the hit row, so the
            // reference is its neighbour. At row 4 of 10 it goes before row 5; at the last row 9
            // it goes after row 8.
            referenceItem = m_list->item(placement == -1 ? reference.index + 1 : reference.index - 1);
        } else if (!ph) {
            // A drop without a hover before it: the entry goes before the item under the mouse.
            referenceItem = hit;
            placement = -1;
        } else {
            // The entry goes where the placeholder stood: before the item that slides into its
            // place, or after the last item when the placeholder was at the end.
            delete ph;
            referenceItem = m_list->itemAt(pos);
            if (!referenceItem && m_list->count() > 0) {
                referenceItem = m_list->item(m_list->count() - 1);
                placement = 1;
            }
        }
    } else {
        int n = m_list->count();
        // Below the items, the source entry is not counted when it is the last item of its own
        // list.
        if (n > 0 && sourceWindow == this
            && m_list->item(n - 1)->data(TagRole).toString() == QString::number(source.id))
            --n;
        // With no other entry shown, the reference comes from FindFollowingEntry, and the entry
        // goes before it.
        if (n <= 0) {
            QString error;
            if (!BouquetOperations().FindFollowingEntry(m_listKey, &reference, &error))
                return showNormally();
            placement = -1;
            following = true;
        } else {
            // Otherwise the entry goes after the last counted item, because placement is still 1.
            referenceItem = m_list->item(n - 1);
            reference.index = n - 1;
        }
    }
    if (referenceItem) {
        reference.id = keyNumber(referenceItem->data(KeyRole).toString());
        reference.text = referenceItem->text();
        reference.cnr = referenceItem->data(CnrRole).toInt();
    }
    reference.caption = windowTitle();
    reference.listKey = m_listKey;
    if (!following && !referenceItem)
        return showNormally();
    // A drop on the entry's own place changes nothing.
    if (reference.listKey == source.listKey && reference.index == source.index)
        return showNormally();
    drag().setReference(reference);

    // A copy only makes sense into another bouquet; within one list Ctrl changes nothing.
    const bool copying = copy && !fromUnassigned
        && ListKey::parse(source.listKey).number() != ListKey::parse(m_listKey).number();
    int newId = 0;
    QString error;
    const bool ok = copying
        ? BouquetOperations().CopyBouquetEntry(source, reference, placement, &newId, &error)
        : BouquetOperations().MoveBouquetEntry(source, reference, placement, &newId, &error);
    if (!ok) {
        // After a failure the lists are refilled so that the hovering swaps are undone on screen.
        refreshLists();
        QMessageBox::warning(this, windowTitle(), ChannelsTexts::entryNotMoved(error, copying));
        return;
    }
    refreshAfterMove(source.index, m_listKey, newId);
}

// After a move or copy, the tree refreshes and points its channel list at the moved service.
void SubBouquet::refreshAfterMove(int sourceOldIndex, const QString& targetKey, int newId)
{
    // Guarded because the refresh can take the source window away.
    QPointer<SubBouquet> sourceWindow = qobject_cast<SubBouquet*>(drag().source().window);
    // The channel list goes to the moved service.
    int cnr = 0;
    QList<BouquetRow> rows;
    // The new entry's service number is read back from the target list; it stays 0 if the id is
    // not found.
    BouquetTables().listRows(ListKey::parse(targetKey), &rows);
    for (const BouquetRow& row : std::as_const(rows))
        if (row.id == newId)
            cnr = row.cnr;
    m_tree->afterEdit(cnr);
    if (sourceWindow && sourceWindow->m_list->count() > 0)
        sourceWindow->m_list->scrollToItem(
            sourceWindow->m_list->item(std::min(sourceOldIndex + 1, sourceWindow->m_list->count() - 1)));
    // If the target list is open, it gets the focus and selects the new entry.
    if (SubBouquet* target = m_tree->listWindow(targetKey)) {
        target->activateWindow();
        target->m_list->setFocus();
        if (QListWidgetItem* item = target->itemByTag(newId)) {
            target->m_list->setCurrentItem(item);
            target->m_list->scrollToItem(item);
        }
    }
}

// Takes a snapshot of the item; the drag keeps it by value, so later list changes do not alter it.
DragSource SubBouquet::sourceOf(QListWidgetItem* item)
{
    DragSource source;
    source.id = keyNumber(item->data(KeyRole).toString());
    source.index = m_list->row(item);
    source.text = item->text();
    source.cnr = item->data(CnrRole).toInt();
    source.caption = windowTitle();
    source.listKey = m_listKey;
    source.window = this;
    return source;
}

// Step -1 moves the current entry before its upper neighbour, and step 1 moves it after its lower
// neighbour. At row 0 with step -1 there is no neighbour, so nothing moves.
bool SubBouquet::moveSelected(int step)
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item || isUnassigned())
        return false;
    const int row = m_list->row(item);
    QListWidgetItem* neighbour = m_list->item(row + step);
    if (!neighbour)
        return false;
    const DragSource source = sourceOf(item);
    DropReference reference;
    reference.id = keyNumber(neighbour->data(KeyRole).toString());
    reference.text = neighbour->text();
    reference.cnr = neighbour->data(CnrRole).toInt();
    reference.index = row + step;
    reference.caption = windowTitle();
    reference.listKey = m_listKey;
    int newId = 0;
    QString error;
    if (!BouquetOperations().MoveBouquetEntry(source, reference, step > 0 ? 1 : -1, &newId, &error)) {
        QMessageBox::warning(this, windowTitle(), ChannelsTexts::entryNotMoved(error));
        return false;
    }
    // refreshAfterMove finds the source window through the drag, so the moved entry is made the
    // source first.
    drag().setSource(source);
    refreshAfterMove(row, m_listKey, newId);
    return true;
}

// Removes entry `id` from list `listKey`. If that list is open, its window supplies the entry's
// row, text and caption; otherwise the source has only id, cnr and key.
bool SubBouquet::removeEntry(const QString& listKey, int id, int cnr)
{
    DragSource source;
    source.id = id;
    source.cnr = cnr;
    source.listKey = listKey;
    int row = -1;
    if (SubBouquet* w = m_tree->listWindow(listKey)) {
        if (QListWidgetItem* item = w->itemByTag(id)) {
            row = w->m_list->row(item);
            source.text = item->text();
        }
        source.caption = w->windowTitle();
        source.window = w;
    }
    QString error;
    if (!BouquetOperations().RemoveBouquetEntry(source, &error)) {
        // After a failure the lists are refilled so they show what is stored.
        refreshLists();
        QMessageBox::warning(this, windowTitle(), error);
        return false;
    }
    m_tree->afterEdit(0);
    // Selection stays on the same row, clamped: removing row 4 of 5 selects the new last row, 3.
    if (SubBouquet* w = m_tree->listWindow(listKey); w && row >= 0 && w->m_list->count() > 0)
        w->m_list->setCurrentRow(std::min(row, w->m_list->count() - 1));
    return true;
}

void SubBouquet::zapPressed()
{
    // Without a press, a source left from an earlier action still counts.
    if (!drag().pressed() && drag().source().listKey.isEmpty())
        return;
    QList<BouquetRow> rows;
    const ListKey key = ListKey::parse(drag().source().listKey);
    BouquetTables().listRows(key, &rows);
    // Only the entry with the source id is zapped; if it is no longer in the list, nothing
    // happens.
    for (const BouquetRow& row : std::as_const(rows)) {
        if (row.id != drag().source().id)
            continue;
        // The service's own transponder gives the channel id; the entry's tsid may be missing.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString error;
        const ZapService::Result result
            = ZapService::zapService(m_tree->workbench().receiver().state(), row.cnr, &error);
        QApplication::restoreOverrideCursor();
        if (result == ZapService::Result::Failed)
            QMessageBox::critical(this, windowTitle(), ChannelsTexts::zapFailed());
        else if (result == ZapService::Result::NotSwitched || result == ZapService::Result::UnknownService)
            QMessageBox::warning(this, windowTitle(), error);
        return;
    }
}

void SubBouquet::itemRenamed(QListWidgetItem* item)
{
    const int id = keyNumber(item->data(KeyRole).toString());
    const int shown = item->data(CnrRole).toInt();
    const QString name = item->text();
    int cnr = 0;
    QString error;
    // A rename in the unassigned list is passed on as such, together with the service the item
    // showed.
    if (!ServiceRename::rename(id, isUnassigned(), name, &cnr, &error, shown)) {
        const QString key = item->data(KeyRole).toString();
        // This runs inside itemChanged while the editor is committing, so the refill and the
        // message wait until the editor has let go.
        QMetaObject::invokeMethod(
            this,
            [this, error, key, name, shown] {
                // The refill puts the stored names back before the typed name is shown again.
                refreshLists();
                QMessageBox::critical(this, windowTitle(), error);
                // The editor opens again on what the user typed, so that it can be shortened instead of lost.
                for (int row = 0; row < m_list->count(); ++row) {
                    QListWidgetItem* entry = m_list->item(row);
                    if (entry->data(KeyRole).toString() != key)
                        continue;
                    if (shown != 0 && entry->data(CnrRole).toInt() != shown)
                        break; // the id names another service now: nothing to edit again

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
        [this, cnr] {
            if (m_tree)
                m_tree->afterEdit(cnr);
        },
        Qt::QueuedConnection);
}

void SubBouquet::closeEvent(QCloseEvent* event)
{
    // The size is saved only for a shown window, so a hidden window closed by a refill does not
    // store its size.
    if (isVisible())
        Settings::write(SettingsKeys::Local, SizeKey, QStringLiteral("%1,%2").arg(width()).arg(height()));
    m_closed = true;
    // The items are cleared as a change made by code, so clearing cannot count as a rename.
    ++m_programmatic;
    m_list->clear();
    --m_programmatic;
    m_highlight = nullptr;
    event->accept();
}
