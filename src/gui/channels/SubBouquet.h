#pragma once

#include "channels/DragSource.h"
#include "gui/channels/BouquetItemRole.h"

#include <QPointer>
#include <QWidget>

class BouquetDrag;
class Bouquets;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QMouseEvent;

// A bouquet list window: the TV or radio services of one bouquet, or the services in no bouquet,
// in their stored order; services are reordered and moved between lists by dragging them.
class SubBouquet : public QWidget
{
    Q_OBJECT
public:
    using enum BouquetItemRole::Role;

    // A list window of the bouquet window `tree`, which keeps track of it.
    explicit SubBouquet(Bouquets* tree);
    ~SubBouquet() override;

    // The leading number of an item key ("12l") or a node key ("12t").
    static int keyNumber(const QString& key);

    QString listKey() const { return m_listKey; }
    void setListKey(const QString& key) { m_listKey = key; }
    bool isUnassigned() const;
    // Shows a list and has not been closed.
    bool isOpen() const { return !m_closed && !m_listKey.isEmpty(); }
    QListWidget* list() const { return m_list; }

    QListWidgetItem* itemByTag(int tag) const;
    QListWidgetItem* placeholder() const;
    // Fills the list from the tables; closes the window when its bouquet list became empty under hide-empty.
    void RefillBouquetList();
    void removePlaceholder();
    void setDimmed(QListWidgetItem* item, bool dimmed);
    void setHighlight(QListWidgetItem* item);

    // Drag events forwarded from whichever widget holds the mouse.
    void dragOver(const QPoint& globalPos);
    // With `copy` (Ctrl held) an entry dropped on another bouquet's list stays in its own list too.
    void dropAt(const QPoint& globalPos, bool copy = false);

    // Keyboard and popup commands on the selected or pressed entry.
    bool moveSelected(int step);
    bool removeEntry(const QString& listKey, int id, int cnr = 0);
    void zapPressed();
    // Opens the name of the current entry for editing (F2).
    void renameCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's Bearbeiten menu: undo, redo and the entry items of the pop-up menu.
    QMenuBar* buildEditMenu();
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void itemRenamed(QListWidgetItem* item);
    BouquetDrag& drag() const;
    DragSource sourceOf(QListWidgetItem* item);
    void refreshLists();
    void leaveHovered(const QString& newKey);
    void swapItems(QListWidgetItem* a, QListWidgetItem* b);
    QListWidgetItem* addItem(const QString& text, const QString& key, int tag, int cnr, int row = -1);
    void refreshAfterMove(int sourceOldIndex, const QString& sourceKey, int newId);

    QPointer<Bouquets> m_tree;
    QListWidget* m_list = nullptr;
    QString m_listKey;
    QListWidgetItem* m_highlight = nullptr;
    int m_programmatic = 0;
    bool m_closed = false;
};
