#pragma once

#include "channels/BouquetDrag.h"
#include "gui/channels/BouquetItemRole.h"
#include "gui/channels/SubBouquet.h"

#include <QMainWindow>
#include <QPointer>

class Workbench;
class frmSub;
class QMenu;
class QKeyEvent;
class QMouseEvent;
class QTreeWidget;
class QTreeWidgetItem;

// The bouquet window (caption "Bouquets"): the tree of TV and radio bouquets, from which the user
// creates, renames, deletes and reorders bouquets and opens their list windows.
class Bouquets : public QMainWindow
{
    Q_OBJECT
public:
    using enum BouquetItemRole::Role;

    explicit Bouquets(Workbench& workbench, QWidget* parent = nullptr);
    ~Bouquets() override;

    Workbench& workbench() const { return m_workbench; }
    // The drag of services between the list windows and the tree.
    BouquetDrag& drag() { return m_drag; }
    // The popup of the list windows, loaded when first needed.
    frmSub* popup();

    QAction* menuAction(const QString& name) const;
    QTreeWidget* tree() const { return m_tree; }
    QTreeWidgetItem* node(const QString& key) const;
    bool hideEmpty() const;

    void LoadBouquetTree();
    void GetChannels(const QString& text, const QString& listKey);
    void ShowInBouquet(const QString& listKey, int id);
    void CloseBouquetLists();
    // After entries changed: node images, nodes that appear or vanish under hide-empty.
    void entriesChanged();
    void setNodeImage(QTreeWidgetItem* node, int image);

    void newBouquet();
    void renameBouquet();
    void deleteBouquet();
    void showChannelList();
    void editServices();

    // A list drag over the tree and its drop there (the list window holding the mouse forwards them).
    void listDragOver(const QPoint& globalPos);
    bool listDrop(const QPoint& globalPos, bool copy = false);
    void clearDropHighlight();

    SubBouquet* lastListWindow() const { return m_lastList; }
    // Every open list window, the oldest first.
    QList<SubBouquet*> listWindows() const;
    SubBouquet* listWindow(const QString& listKey) const;
    void addListWindow(SubBouquet* window);
    void forgetListWindow(SubBouquet* window);
    // Requeries and refills every open list window and brings the tree up to date.
    void RefreshBouquetLists();
    // After every change of services or bouquets: lists and tree from the tables, the channel list on
    // `cnr` (0: none), and every other window told.
    void afterEdit(int cnr);
    // The drag cleanup: without a mouse button the dragged item is shown normally again.
    void dragCleanup(Qt::MouseButtons buttons);
    // Escape during a drag of a bouquet or a service: everything shows the tables' order again and the
    // release drops nothing. False when no drag runs.
    bool cancelDrag();
    // The list window under a point of the screen (the newest wins), and whether the point is over the tree.
    SubBouquet* listWindowAt(const QPoint& globalPos) const;
    bool overTree(const QPoint& globalPos) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    // Puts the window where it was (or, the first time, where the service window stands) before it shows.
    void placeBeforeShow();
    void clearDatabase();
    void setHideEmpty(bool hide);
    void editMenuOpening();
    // An undo or redo: tree and lists show the tables anew and keep the user's place.
    void afterReplay();
    void bindTreeKeys();
    bool treeKeyPressed(QKeyEvent* event);

    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text, int image,
        const QString& tag, int index = -1);
    void clickNode(QTreeWidgetItem* node);
    void cancelPendingNew();
    void labelEditEnded(int hint);
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void treeDragOver(const QPoint& pos);
    void bouquetDrop();
    void rootExpanded(QTreeWidgetItem* root);
    void selectNode(const QString& key);
    void setHighlight(QTreeWidgetItem* node);
    void showError(const QString& text, const QString& consequence = QString());
    // CNr of the entry pressed last in a list window, 0 when none.
    int pressedEntryCnr() const;

    Workbench& m_workbench;
    BouquetDrag m_drag;
    QList<QPointer<SubBouquet>> m_listWindows;
    QPointer<frmSub> m_popup;
    QTreeWidget* m_tree = nullptr;
    QMenu* m_editMenu = nullptr;
    bool m_ctrl = false;
    // Pressed node: key, number (the current position while dragging) and previous sibling at the press.
    QString m_pressedKey;
    int m_position = 0;
    QString m_pressedPrevious;
    bool m_treeDrag = false;
    // A cancelled bouquet drag starts again only with the next press.
    bool m_treeDragCancelled = false;
    bool m_pendingNew = false;
    // A bouquet just made stays in sight while it is empty, whatever the option says.
    QString m_keptEmpty;
    QString m_pendingKey;
    int m_lastCode = -1;
    int m_lastY = 0;
    int m_direction = 0;
    QString m_navigation; // pending navigation: list key + "l"
    QPointer<SubBouquet> m_lastList;
    int m_cascadeLeft = 0;
    QTreeWidgetItem* m_highlight = nullptr;
    bool m_editing = false;
    bool m_announcing = false;
    bool m_keyboardMove = false; // the next change of the selected node comes from a key
    bool m_placed = false;
};
