/*
 * Runs the bouquet editor window: a tree with a TV root and a radio root, each holding one node
 * per bouquet (key = bouquet number plus 't' or 'r') and, last, an unassigned list keyed 5000 plus
 * the same letter. Clicking a node, pressing Enter or moving onto it with the arrow keys opens a
 * SubBouquet list window cascaded to the right; Ctrl keeps the other lists open. Dragging a node
 * previews the new order in the tree and commits it with MoveBouquet on release, while service
 * entries dragged from list windows drop on nodes through m_drag. Every table change runs through
 * BouquetOperations, then LoadBouquetTree rebuilds the tree, open lists are re-keyed to their
 * bouquets' new numbers, and afterEdit refreshes the lists and announces channelsEdited to the
 * other windows.
 */
#include "gui/channels/Bouquets.h"

#include "channels/BouquetOperations.h"
#include "channels/BouquetTables.h"
#include "channels/ChannelsTexts.h"
#include "channels/ListKey.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/Workbench.h"
#include "gui/channels/BouquetImages.h"
#include "gui/channels/Channellist.h"
#include "gui/channels/MenuBuilder.h"
#include "gui/channels/StatusLine.h"
#include "gui/channels/SubBouquet.h"
#include "gui/channels/TransferMenu.h"
#include "gui/channels/frmSub.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "gui/ui/BusyCursor.h"
#include "gui/zapit/frmExtern.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>

#include <utility>

namespace {
// Settings entry holding the window's last position as "x,y"; hideEvent writes it and
// placeBeforeShow reads it.
const QString GeometryKey = QStringLiteral("BouquetsGeometry");
// Keys of the two roots; they are only ever compared as whole strings, never parsed as bouquet
// keys.
const auto TvRoot = QStringLiteral("a3");
const auto RadioRoot = QStringLiteral("a2");

int keyNumber(const QString& key)
{
    return SubBouquet::keyNumber(key);
}

QString keyOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, Bouquets::KeyRole).toString() : QString();
}

bool isRoot(const QTreeWidgetItem* node)
{
    return node && !node->parent();
}

// True only for a child node that is not an unassigned list, so null, the roots and the two
// unassigned nodes can't be renamed, deleted or dragged.
bool isBouquetNode(const QTreeWidgetItem* node)
{
    return node && node->parent() && keyNumber(keyOf(node)) != ListKey::Unassigned;
}

using Menu = ChannelsTexts::BouquetsMenu;
} // namespace

Bouquets::Bouquets(Workbench& workbench, QWidget* parent)
    : QMainWindow(
        parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_workbench(workbench)
{
    // Registering here lets the workbench and the other windows reach this window, for example to
    // find the service window or to close everything.
    m_workbench.setWindow(Workbench::Window::Bouquets, this);
    setObjectName(QStringLiteral("Bouquets"));
    setWindowTitle(ChannelsTexts::bouquetsTitle());
    // Closing destroys the window, and with it, through the destructor, every list window and the
    // popup.
    setAttribute(Qt::WA_DeleteOnClose);
    setStatusBar(new StatusLine(this));
    buildMenus();

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tvwBouquets"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click renames the bouquet instead of opening or closing a branch.
    m_tree->setExpandsOnDoubleClick(false);
    // Two filters: the viewport gets the mouse events (drags, right clicks), the tree itself the
    // keys.
    m_tree->viewport()->installEventFilter(this);
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &Bouquets::rootExpanded);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (isBouquetNode(node))
            renameBouquet();
        // The hint tooltip that clickNode sets while a root is open is dropped once both roots are
        // closed.
        if (!m_tree->topLevelItem(0)->isExpanded() && !m_tree->topLevelItem(1)->isExpanded())
            m_tree->setToolTip(QString());
    });
    // The end of any label edit, confirmed or reverted, reaches labelEditEnded, the one place that
    // commits a new bouquet or a rename.
    connect(m_tree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) { labelEditEnded(hint); });
    setCentralWidget(m_tree);
    setFixedSize(320, 480);
    // Must follow buildMenus: it finds the Edit actions by their object names.
    bindTreeKeys();

    LoadBouquetTree();

    connect(&m_workbench, &Workbench::showInBouquet, this, &Bouquets::ShowInBouquet);
    // A drag in progress is dropped when the workbench releases the tables it works on.
    connect(&m_workbench, &Workbench::releasingTables, this, [this] { m_drag.reset(); });
    // Another window changed services or bouquets: entry ids and names shown here may be old.
    connect(&m_workbench, &Workbench::channelsEdited, this, [this] {
        // m_announcing is set while afterEdit emits this same signal, so this window's own
        // announcement doesn't refresh it twice; during a tree or list drag a refresh would throw
        // away the preview order.
        if (!m_announcing && !m_treeDrag && !m_drag.active())
            RefreshBouquetLists();
    });
    // After an import the lists of the old tables mean nothing any more.
    connect(&m_workbench, &Workbench::channelDataChanged, this, [this] {
        CloseBouquetLists();
        LoadBouquetTree();
    });
}

Bouquets::~Bouquets()
{
    // The list windows and the popup belong to the tree. Each window takes itself off the list as it goes,
    // so the loop runs over a list of its own.
    const QList<QPointer<SubBouquet>> windows = std::exchange(m_listWindows, {});
    for (const QPointer<SubBouquet>& w : windows)
        delete w.data();
    delete m_popup.data();
}

// Built on first use and shared by every list window; the pointer reads null once the popup is
// destroyed, and the next call builds a new one.
frmSub* Bouquets::popup()
{
    if (!m_popup) {
        m_popup = new frmSub(this);
        // The lists have no menu bar: their pop-up menu takes changes back as the Edit menus do.
        m_workbench.addUndoActions(m_popup, m_popup->mnuBearb(), {});
    }
    return m_popup;
}

// Looks the action up by object name among this window's children; callers use the result
// unchecked, so each name passed must be one created in buildMenus.
QAction* Bouquets::menuAction(const QString& name) const
{
    return findChild<QAction*>(name);
}

// The check mark of the menu item is the only place the hide-empty option is kept.
bool Bouquets::hideEmpty() const
{
    return menuAction(QStringLiteral("mnuOpthideEmpty"))->isChecked();
}

void Bouquets::buildMenus()
{
    MenuBuilder m(menuBar());
    const auto caption = &ChannelsTexts::bouquetsMenu;
    QMenu* file = m.menu(QStringLiteral("mnuDatei"), caption(Menu::File));
    connect(m.action(file, QStringLiteral("mnuEditServices"), caption(Menu::EditServices), true),
        &QAction::triggered, this, &Bouquets::editServices);
    QAction* bouquets = m.action(file, QStringLiteral("mnuEditBouquets"), caption(Menu::EditBouquets), true);
    bouquets->setCheckable(true);
    bouquets->setChecked(true);
    // This window is the bouquet editor, so its own item stays checked even when the user clicks
    // it.
    connect(bouquets, &QAction::triggered, bouquets, [bouquets] { bouquets->setChecked(true); });
    connect(
        m.action(file, QStringLiteral("mnuRecord"), caption(Menu::Record), m_workbench.recorderAvailable()),
        &QAction::triggered, this, [this] { m_workbench.openRecorder(this); });
    file->addSeparator();
    connect(m.action(file, QStringLiteral("mnuImport"), caption(Menu::Import), true), &QAction::triggered,
        this, [this] { frmExtern::showImport(this, [this] { emit m_workbench.channelDataChanged(); }); });
    QMenu* exportMenu = m.submenu(file, QStringLiteral("mnuExport"), caption(Menu::Export));
    connect(m.action(exportMenu, QStringLiteral("mnuExpBouqets"), caption(Menu::ExportBouquets), true),
        &QAction::triggered, this, [this] {
            frmExtern::showExport(this, ZapitExport::Target::BouquetsFile,
                ChannelsTexts::exportBouquetsTitle(), m_workbench.receiver().state().zapitFormat);
        });
    connect(m.action(exportMenu, QStringLiteral("mnuExpServices"), caption(Menu::ExportServices), true),
        &QAction::triggered, this, [this] {
            frmExtern::showExport(this, ZapitExport::Target::ServicesFile,
                ChannelsTexts::exportServicesTitle(), m_workbench.receiver().state().zapitFormat);
        });
    connect(m.action(exportMenu, QStringLiteral("mnuExpMyservices"), caption(Menu::ExportMyServices), true),
        &QAction::triggered, this, [this] {
            frmExtern::showExport(this, ZapitExport::Target::MyServicesFile,
                ChannelsTexts::exportMyServicesTitle(), m_workbench.receiver().state().zapitFormat);
        });
    file->addSeparator();
    connect(m.action(file, QStringLiteral("mnuDbClr"), caption(Menu::ClearDatabase), true),
        &QAction::triggered, this, &Bouquets::clearDatabase);
    file->addSeparator();
    connect(m.action(file, QStringLiteral("mnuDateiEnde"), caption(Menu::Quit), true), &QAction::triggered,
        this, &QWidget::close);

    m_editMenu = m.menu(QStringLiteral("mnuBearbeiten"), caption(Menu::Edit));
    // The items are enabled for the node under the cursor just before the menu opens.
    connect(m_editMenu, &QMenu::aboutToShow, this, &Bouquets::editMenuOpening);
    // The keys work in the tree (see bindTreeKeys) and the menu shows them.
    QAction* add = m.action(m_editMenu, QStringLiteral("mnu_bouq_new"), caption(Menu::NewBouquet), true);
    add->setShortcut(Qt::Key_Insert);
    connect(add, &QAction::triggered, this, &Bouquets::newBouquet);
    // Enter is handled by the tree itself (treeKeyPressed); the menu names it.
    QAction* open = m.action(m_editMenu, QStringLiteral("mnu_bouq_open"),
        ChannelsTexts::openListItem() + QStringLiteral("\tEnter"));
    connect(open, &QAction::triggered, this, [this] {
        // Only a non-root node whose list is not open yet gets a new list window.
        if (QTreeWidgetItem* n = m_tree->currentItem(); n && !isRoot(n) && !listWindow(keyOf(n)))
            GetChannels(n->text(0), keyOf(n));
    });
    // Puts Open above New in the Edit menu.
    m_editMenu->insertAction(add, open);
    QAction* rename = m.action(m_editMenu, QStringLiteral("mnu_bouq_ren"), caption(Menu::RenameBouquet));
    rename->setShortcut(Qt::Key_F2);
    connect(rename, &QAction::triggered, this, &Bouquets::renameBouquet);
    QAction* remove = m.action(m_editMenu, QStringLiteral("mnu_bouq_del"), caption(Menu::DeleteBouquet));
    remove->setShortcut(Qt::Key_Delete);
    connect(remove, &QAction::triggered, this, &Bouquets::deleteBouquet);
    connect(m.action(m_editMenu, QStringLiteral("mnuSortChannels"), caption(Menu::ChannelList), true),
        &QAction::triggered, this, &Bouquets::showChannelList);
    // After an undo or redo replays, afterReplay reloads the tree and the lists and puts the
    // cursor back.
    m_workbench.addUndoActions(this, m_editMenu, [this] { afterReplay(); });

    QMenu* transfer = m.menu(QStringLiteral("mnuTransfer"), caption(Menu::Transfer));
    TransferMenu::addReceiverItems(m, transfer,
        {caption(Menu::GetFromReceiver), caption(Menu::WriteToReceiver), caption(Menu::TestConnection),
            caption(Menu::OpenSettings)},
        this, m_workbench, ImportSource::ReceiverBouquets);

    QMenu* options = m.menu(QStringLiteral("mnuOptionen"), caption(Menu::Options));
    // Hide and show act as a pair of choices: setHideEmpty sets both check marks, whichever is
    // clicked.
    QAction* hide = m.action(options, QStringLiteral("mnuOpthideEmpty"), caption(Menu::HideEmpty), true);
    hide->setCheckable(true);
    hide->setChecked(true);
    QAction* show = m.action(options, QStringLiteral("mnuOptshowEmpty"), caption(Menu::ShowEmpty), true);
    show->setCheckable(true);
    connect(hide, &QAction::triggered, this, [this] { setHideEmpty(true); });
    connect(show, &QAction::triggered, this, [this] { setHideEmpty(false); });

    m.helpMenu(this, caption(Menu::HelpPage), caption(Menu::About));
}

void Bouquets::bindTreeKeys()
{
    // Only while the tree has the focus: an open label editor or a list window keeps its own keys.
    for (const char* name : {"mnu_bouq_new", "mnu_bouq_ren", "mnu_bouq_del"}) {
        QAction* action = menuAction(QString::fromLatin1(name));
        // The shortcuts fire only while the tree has the focus, so an open label editor or list
        // window keeps its own Insert, F2 and Delete.
        action->setShortcutContext(Qt::WidgetShortcut);
        m_tree->addAction(action);
    }
    // The items follow the selected node, so that their keys do exactly what the menu offers.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // The shortcuts work without opening the menu, so their enabled state is refreshed at each
        // change of the current node.
        editMenuOpening();
        // Only moves made with the keys open a list; treeKeyPressed sets the flag for the
        // navigation keys and mousePressed clears it.
        if (!m_keyboardMove)
            return;
        m_keyboardMove = false;
        // Moving with the arrow keys shows the list of the bouquet reached.
        if (current && !isRoot(current) && !listWindow(keyOf(current)) && !m_pendingNew && !m_editing) {
            GetChannels(current->text(0), keyOf(current));
            m_tree->setFocus();
        }
    });
}

void Bouquets::setHideEmpty(bool hide)
{
    // A bouquet kept visible while empty after being created stops being an exception once the
    // option changes.
    m_keptEmpty.clear();
    menuAction(QStringLiteral("mnuOpthideEmpty"))->setChecked(hide);
    menuAction(QStringLiteral("mnuOptshowEmpty"))->setChecked(!hide);
    BusyCursor busy;
    const QString selected = keyOf(m_tree->currentItem());
    LoadBouquetTree();
    selectNode(selected);
    // Lists of bouquets that have no node any more are closed.
    for (SubBouquet* w : listWindows())
        if (!node(w->listKey()))
            w->close();
}

void Bouquets::editMenuOpening()
{
    // Delete and Rename need a bouquet node; Open also accepts an unassigned list, only roots are
    // excluded.
    const bool bouquet = isBouquetNode(m_tree->currentItem());
    menuAction(QStringLiteral("mnu_bouq_del"))->setEnabled(bouquet);
    menuAction(QStringLiteral("mnu_bouq_ren"))->setEnabled(bouquet);
    QTreeWidgetItem* current = m_tree->currentItem();
    menuAction(QStringLiteral("mnu_bouq_open"))->setEnabled(current && !isRoot(current));
}

void Bouquets::clearDatabase()
{
    // Once the database is cleared the window closes, and closeEvent then closes every other
    // window.
    if (m_workbench.askClearDatabase(this))
        close();
}

void Bouquets::closeEvent(QCloseEvent* event)
{
    m_pressedKey.clear();
    // Closing this window closes the whole workbench, unless the workbench is already closing and
    // is the one closing it.
    if (!m_workbench.closing())
        m_workbench.CloseAllWindows();
    event->accept();
}

void Bouquets::showError(const QString& text, const QString& consequence)
{
    QString message = text;
    if (!consequence.isEmpty())
        message += QLatin1Char('\n') + consequence;
    QMessageBox::critical(this, windowTitle(), message);
}

// ---- the tree ----

QTreeWidgetItem* Bouquets::node(const QString& key) const
{
    // Searches the roots and their direct children only, and returns the first node whose key
    // matches; null when none does.
    for (int r = 0; r < m_tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem* root = m_tree->topLevelItem(r);
        if (keyOf(root) == key)
            return root;
        for (int i = 0; i < root->childCount(); ++i)
            if (keyOf(root->child(i)) == key)
                return root->child(i);
    }
    return nullptr;
}

void Bouquets::setNodeImage(QTreeWidgetItem* node, int image)
{
    if (!node)
        return;
    // The image number is kept as data besides the icon, so it can be read back from the node.
    node->setData(0, ImageRole, image);
    node->setIcon(0, BouquetImages::icon(image));
}

QTreeWidgetItem* Bouquets::addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
    int image, const QString& tag, int index)
{
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, KeyRole, key);
    node->setData(0, TagRole, tag);
    setNodeImage(node, image);
    // Null parent makes a root; a negative index appends, anything else inserts at that row.
    if (!parent)
        m_tree->addTopLevelItem(node);
    else if (index < 0)
        parent->addChild(node);
    else
        parent->insertChild(index, node);
    return node;
}

void Bouquets::LoadBouquetTree()
{
    // Root expansion survives the rebuild; on the first load there are no roots yet and both stay
    // closed.
    bool tvOpen = false, radioOpen = false;
    if (m_tree->topLevelItemCount() == 2) {
        tvOpen = m_tree->topLevelItem(0)->isExpanded();
        radioOpen = m_tree->topLevelItem(1)->isExpanded();
    }
    // clear() deletes every node, so the highlight pointer is dropped first.
    m_highlight = nullptr;
    m_tree->clear();
    QTreeWidgetItem* roots[2]
        = {addNode(nullptr, TvRoot, ChannelsTexts::tvRoot(), 1, QStringLiteral("NoList")),
            addNode(nullptr, RadioRoot, ChannelsTexts::radioRoot(), 1, QStringLiteral("NoList"))};

    QList<BouquetTables::Summary> summaries;
    // When the summaries can't be read the tree keeps just its two empty roots and no signal goes
    // out.
    if (!BouquetTables().summaries(&summaries))
        return;
    if (summaries.isEmpty()) {
        emit m_workbench.bouquetsAvailable(false, ChannelsTexts::noBouquetsYet());
        return;
    }
    emit m_workbench.bouquetsAvailable(true, QString());
    const bool hide = hideEmpty();
    // Each bouquet appears under both roots, keyed by number plus letter; image 2 when it has
    // entries of that kind, image 6 when not. Example: bouquet 3 with 5 TV and 0 radio entries
    // gives "3t" with image 2 under TV, and under Radio "3r" with image 6 when empty bouquets
    // show, or no node when they are hidden and "3r" is not m_keptEmpty.
    for (int kind = 0; kind < 2; ++kind) {
        const QString tag = kind == 0 ? QStringLiteral("TV") : QStringLiteral("Radio");
        const QChar letter = kind == 0 ? QLatin1Char('t') : QLatin1Char('r');
        for (const BouquetTables::Summary& b : std::as_const(summaries)) {
            const int entries = kind == 0 ? b.tvEntries : b.radioEntries;
            const QString key = QString::number(b.number) + letter;
            if (hide && entries == 0 && key != m_keptEmpty)
                continue;
            addNode(roots[kind], key, b.name, entries > 0 ? 2 : 6, tag);
        }
    }
    // The unassigned lists are added after every bouquet, so they stay last under each root.
    for (int kind = 0; kind < 2; ++kind)
        addNode(roots[kind], QStringLiteral("5000") + (kind == 0 ? QLatin1Char('t') : QLatin1Char('r')),
            ChannelsTexts::unassignedList(), 5, kind == 0 ? QStringLiteral("TV") : QStringLiteral("Radio"));
    // Expanding after the children exist fires itemExpanded; rootExpanded does nothing unless a
    // navigation is pending.
    if (tvOpen)
        roots[0]->setExpanded(true);
    if (radioOpen)
        roots[1]->setExpanded(true);
}

void Bouquets::afterReplay()
{
    statusBar()->clearMessage();
    // The bouquet the user stands on: by its name (an undone move carries it elsewhere), else by its key
    // (an undone rename), else the same row.
    QTreeWidgetItem* current = m_tree->currentItem();
    const QString key = keyOf(current);
    const QString name = current ? current->text(0) : QString();
    const QString rootKey = current && current->parent() ? keyOf(current->parent()) : QString();
    const int index = current && current->parent() ? current->parent()->indexOfChild(current) : -1;
    // The scroll position is restored after the reload, so the view doesn't jump.
    const int scroll = m_tree->verticalScrollBar()->value();
    // The open lists stay open and show their bouquets anew.
    LoadBouquetTree();
    RefreshBouquetLists();
    if (key.isEmpty())
        return;
    QTreeWidgetItem* found = nullptr;
    QTreeWidgetItem* root = node(rootKey);
    // Searches the same root by name, skipping the unassigned node.
    for (int i = 0; root && i < root->childCount() && !found; ++i)
        if (isBouquetNode(root->child(i)) && root->child(i)->text(0) == name)
            found = root->child(i);
    if (!found)
        found = node(key);
    if (!found && root && root->childCount() > 0)
        found = root->child(qMin(index, root->childCount() - 1));
    if (!found)
        return;
    m_tree->setCurrentItem(found);
    m_tree->verticalScrollBar()->setValue(scroll);
    m_tree->scrollToItem(found, QAbstractItemView::EnsureVisible);
}

// Compares, per root, the bouquet keys the tables call for with the nodes shown; equal lists (same
// keys in the same order) only need new images, else the tree is rebuilt.
void Bouquets::entriesChanged()
{
    QList<BouquetTables::Summary> summaries;
    if (!BouquetTables().summaries(&summaries) || m_tree->topLevelItemCount() != 2)
        return;
    const bool hide = hideEmpty();
    bool sameNodes = true;
    for (int kind = 0; kind < 2 && sameNodes; ++kind) {
        QStringList expected, present;
        for (const BouquetTables::Summary& b : std::as_const(summaries)) {
            const QString key = QString::number(b.number) + (kind == 0 ? QLatin1Char('t') : QLatin1Char('r'));
            // The same rule LoadBouquetTree uses to decide which nodes to show.
            if (!hide || (kind == 0 ? b.tvEntries : b.radioEntries) > 0 || key == m_keptEmpty)
                expected << key;
        }
        QTreeWidgetItem* root = m_tree->topLevelItem(kind);
        for (int i = 0; i < root->childCount(); ++i)
            if (isBouquetNode(root->child(i)))
                present << keyOf(root->child(i));
        sameNodes = expected == present;
    }
    // A rebuild would throw away a drag preview or the pending new node, so in those states only
    // the images are updated.
    if (!sameNodes && !m_treeDrag && !m_pendingNew) {
        const QString selected = keyOf(m_tree->currentItem());
        LoadBouquetTree();
        selectNode(selected);
        return;
    }
    for (const BouquetTables::Summary& b : std::as_const(summaries)) {
        // node() returns null for hidden bouquets, and setNodeImage ignores null.
        setNodeImage(node(QString::number(b.number) + QLatin1Char('t')), b.tvEntries > 0 ? 2 : 6);
        setNodeImage(node(QString::number(b.number) + QLatin1Char('r')), b.radioEntries > 0 ? 2 : 6);
    }
}

void Bouquets::selectNode(const QString& key)
{
    // An unknown key leaves the selection as it is.
    if (QTreeWidgetItem* n = node(key)) {
        m_tree->setCurrentItem(n);
        m_tree->scrollToItem(n);
    }
}

void Bouquets::setHighlight(QTreeWidgetItem* n)
{
    // Only one node is highlighted at a time; the old one gets its plain background back.
    if (n == m_highlight)
        return;
    if (m_highlight)
        m_highlight->setBackground(0, QBrush());
    m_highlight = n;
    if (n)
        n->setBackground(0, palette().brush(QPalette::Highlight).color().lighter(160));
}

void Bouquets::clearDropHighlight()
{
    setHighlight(nullptr);
}

// ---- list windows ----

QList<SubBouquet*> Bouquets::listWindows() const
{
    QList<SubBouquet*> list;
    // Skips windows already destroyed and those no longer open, so callers see only live lists.
    for (const QPointer<SubBouquet>& w : m_listWindows)
        if (w && w->isOpen())
            list.append(w);
    return list;
}

SubBouquet* Bouquets::listWindow(const QString& listKey) const
{
    // Returns the first open window on that key.
    for (SubBouquet* w : listWindows())
        if (w->listKey() == listKey)
            return w;
    return nullptr;
}

void Bouquets::addListWindow(SubBouquet* window)
{
    m_listWindows.append(window);
}

void Bouquets::forgetListWindow(SubBouquet* window)
{
    // Also prunes pointers to destroyed windows; once the last window is gone the next list is
    // placed beside the tree again.
    m_listWindows.removeAll(window);
    m_listWindows.removeAll(nullptr);
    if (m_lastList == window)
        m_lastList = nullptr;
}

SubBouquet* Bouquets::listWindowAt(const QPoint& globalPos) const
{
    const QList<SubBouquet*> open = listWindows();
    // Checks the latest opened window first, so where windows overlap the one opened last wins;
    // hidden windows and points outside a list's viewport don't count.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QWidget* viewport = (*it)->list()->viewport();
        if ((*it)->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(globalPos)))
            return *it;
    }
    return nullptr;
}

bool Bouquets::overTree(const QPoint& globalPos) const
{
    // A hidden tree never takes a drop.
    if (!isVisible())
        return false;
    QWidget* viewport = m_tree->viewport();
    return viewport->rect().contains(viewport->mapFromGlobal(globalPos));
}

void Bouquets::RefreshBouquetLists()
{
    for (SubBouquet* w : listWindows())
        w->RefillBouquetList();
    entriesChanged();
}

void Bouquets::dragCleanup(Qt::MouseButtons buttons)
{
    // Called on each mouse move over the tree: a list drag whose buttons are all released is ended
    // here.
    if (!m_drag.active() || buttons != Qt::NoButton)
        return;
    m_drag.end();
    clearDropHighlight();
    // A cancelled drag changed nothing: every list shows the tables' order again, not the preview.
    RefreshBouquetLists();
}

bool Bouquets::cancelDrag()
{
    // Undoes a tree drag preview; the flag blocks further drag moves until the next press.
    if (m_treeDrag) {
        m_treeDrag = false;
        m_treeDragCancelled = true;
        setHighlight(nullptr);
        // The preview moved the node; the tables did not change.
        LoadBouquetTree();
        selectNode(m_pressedKey);
        return true;
    }
    // False tells the caller nothing was cancelled, so Esc is not consumed.
    if (!m_drag.active())
        return false;
    m_drag.end();
    clearDropHighlight();
    for (SubBouquet* w : listWindows()) {
        w->removePlaceholder();
        w->setHighlight(nullptr);
    }
    RefreshBouquetLists();
    return true;
}

void Bouquets::afterEdit(int cnr)
{
    RefreshBouquetLists();
    // cnr is passed on to the channel list; 0 is what every caller here passes.
    Channellist::RefreshChannelList(m_workbench, cnr);
    m_announcing = true;
    emit m_workbench.channelsEdited();
    m_announcing = false;
}

void Bouquets::CloseBouquetLists()
{
    for (SubBouquet* w : listWindows()) {
        // Each list is emptied before it closes; clearing m_lastList makes the next list open
        // beside the tree again.
        w->list()->clear();
        w->close();
    }
    m_lastList = nullptr;
}

void Bouquets::GetChannels(const QString& text, const QString& listKey)
{
    const ListKey key = ListKey::parse(listKey);
    // An invalid key opens nothing and closes nothing.
    if (!key.isValid())
        return;
    // Without Ctrl only one list is open at a time; with Ctrl they stack up.
    if (!m_ctrl)
        CloseBouquetLists();

    const QRect own = frameGeometry();
    int left = 0, top = 0;
    // The first list sits right of the tree; later ones sit right of the last list. Example: a
    // tree frame 320 wide at x 100 puts the first list at x 420 and sets the cascade start to 452.
    if (!m_lastList) {
        top = own.top();
        left = own.left() + own.width();
        m_cascadeLeft = left + own.width() / 10;
    } else {
        const QRect last = m_lastList->frameGeometry();
        top = last.top();
        left = last.left() + last.width();
        // Without a screen the right edge is effectively unlimited.
        const int screenRight = screen() ? screen()->availableGeometry().right() : 1 << 20;
        // A list that would pass the screen's right edge restarts at the cascade column, a
        // twentieth of the last list's height lower, and the column moves on by a tenth of the
        // tree's width.
        if (left + last.width() > screenRight) {
            top = last.top() + last.height() / 20;
            left = m_cascadeLeft;
            m_cascadeLeft += own.width() / 10;
        }
    }

    auto* window = new SubBouquet(this);
    window->move(left, top);
    window->setListKey(listKey);
    window->setWindowTitle(text);
    window->list()->clear();
    window->RefillBouquetList();
    window->show();
    m_lastList = window;
    // Focus returns to the tree so arrow keys keep walking the bouquets.
    activateWindow();
    m_tree->setFocus();
}

void Bouquets::placeBeforeShow()
{
    if (!m_placed) {
        m_placed = true;
        // Where the user left it; the first time where the service window stands, which it replaces.
        const QStringList saved = Settings::read(SettingsKeys::Local, GeometryKey).split(QLatin1Char(','));
        const QPoint place = saved.size() == 2 ? QPoint(saved.at(0).toInt(), saved.at(1).toInt()) : QPoint();
        const QWidget* browser = m_workbench.window(Workbench::Window::Channels);
        // The saved place is used only when a point 20 pixels inside its corner lies on some
        // screen, so a place on a screen no longer attached falls back to the service window's
        // position.
        if (saved.size() == 2 && QGuiApplication::screenAt(place + QPoint(20, 20)))
            move(place);
        else if (browser)
            move(browser->pos());
        return;
    }
    // An explicit place: a window manager would otherwise choose a new one each time it reappears.
    move(pos());
}

void Bouquets::hideEvent(QHideEvent* event)
{
    // The position is saved at every hide, not only when closing.
    Settings::write(SettingsKeys::Local, GeometryKey, QStringLiteral("%1,%2").arg(x()).arg(y()));
    QMainWindow::hideEvent(event);
}

void Bouquets::ShowInBouquet(const QString& listKey, int id)
{
    if (!isVisible())
        placeBeforeShow();
    show();
    raise();
    activateWindow();
    const ListKey key = ListKey::parse(listKey);
    if (!key.isValid())
        return;
    // The suffix added here is chopped off again in rootExpanded, which opens the list once the
    // root is open.
    m_navigation = listKey + QLatin1Char('l');
    QTreeWidgetItem* tv = m_tree->topLevelItem(0);
    QTreeWidgetItem* radio = m_tree->topLevelItem(1);
    QTreeWidgetItem* wanted = key.kind() == ListKey::Tv ? tv : radio;
    QTreeWidgetItem* other = key.kind() == ListKey::Tv ? radio : tv;
    other->setExpanded(false);
    // An already open root won't fire itemExpanded again, so the navigation is run directly.
    if (wanted->isExpanded())
        rootExpanded(wanted);
    else
        wanted->setExpanded(true); // rootExpanded follows the pending navigation

    // The list exists only if rootExpanded found the node; the entry with this id is then selected
    // and scrolled to.
    if (SubBouquet* window = listWindow(listKey)) {
        if (QListWidgetItem* item = window->itemByTag(id)) {
            window->list()->setCurrentItem(item);
            window->list()->scrollToItem(item);
        }
    }
}

void Bouquets::rootExpanded(QTreeWidgetItem* root)
{
    // Runs the pending navigation once and clears it, so later expansions by the user open
    // nothing.
    if (m_navigation.isEmpty() || !isRoot(root))
        return;
    const QString key = m_navigation.chopped(1);
    m_navigation.clear();
    QTreeWidgetItem* n = node(key);
    if (!n)
        return;
    m_tree->setCurrentItem(n);
    // The node counts as pressed, as after a click, so the commands that read m_pressedKey act on
    // it.
    m_pressedKey = key;
    const bool ctrl = m_ctrl;
    // Ctrl is cleared for this call so navigation closes the other lists, then restored.
    m_ctrl = false;
    GetChannels(n->text(0), key);
    m_ctrl = ctrl;
}

// ---- mouse on the tree ----

bool Bouquets::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            m_ctrl = static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier;
        // Esc is consumed only when it actually cancelled a drag.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
            && cancelDrag())
            return true;
        if (event->type() == QEvent::KeyPress)
            return treeKeyPressed(static_cast<QKeyEvent*>(event));
        return false;
    }
    if (watched != m_tree->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePressed(static_cast<QMouseEvent*>(event));
        // A right press is consumed so the tree doesn't act on it; mousePressed has already set
        // the current node and opened the Edit menu.
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        dragCleanup(mouse->buttons());
        // Left-button moves after a press on a non-root node drive the tree drag and are consumed,
        // so the tree's own selection and drag don't react; no drag while a new bouquet is
        // pending, a label is edited, or after Esc.
        if ((mouse->buttons() & Qt::LeftButton) && !m_pressedKey.isEmpty() && !m_pendingNew && !m_editing
            && !m_treeDragCancelled) {
            mouseMoved(mouse);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        // Releases are consumed only to finish a tree drag.
        if (m_treeDrag && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            mouseReleased(static_cast<QMouseEvent*>(event));
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool Bouquets::treeKeyPressed(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter opens the list of the selected node, as a click does.
        if (QTreeWidgetItem* n = m_tree->currentItem(); n && !m_editing) {
            if (isRoot(n))
                n->setExpanded(!n->isExpanded());
            else if (!listWindow(keyOf(n)))
                GetChannels(n->text(0), keyOf(n));
            return true;
        }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The key is not consumed: the tree moves the current node, and currentItemChanged then
        // opens its list.
        m_keyboardMove = true;
        return false;
    default:
        return false;
    }
}

void Bouquets::mousePressed(QMouseEvent* event)
{
    m_keyboardMove = false;
    m_treeDragCancelled = false;
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem* n = m_tree->itemAt(pos);
    m_ctrl = event->modifiers() & Qt::ControlModifier;
    if (event->button() == Qt::RightButton) {
        if (n && !isRoot(n)) {
            m_tree->setCurrentItem(n);
            m_editMenu->popup(event->globalPosition().toPoint());
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Per-press drag state: no direction yet, and m_lastCode -1 so the first hover always moves
    // the node.
    m_lastY = pos.y();
    m_direction = 0;
    m_lastCode = -1;
    // A press while a new bouquet awaits its name cancels it; a press on that node or on empty
    // space ends there.
    if (m_pendingNew) {
        const bool onPending = keyOf(n) == m_pendingKey;
        cancelPendingNew();
        m_pressedKey.clear();
        if (onPending || !n)
            return;
        // Deleting the pending node shifted the rows below it, so the node under the cursor is
        // looked up again.
        n = m_tree->itemAt(pos);
    }
    if (!n || isRoot(n)) {
        m_pressedKey.clear();
    } else {
        m_pressedKey = keyOf(n);
        m_position = keyNumber(m_pressedKey);
        QTreeWidgetItem* parent = n->parent();
        const int index = parent->indexOfChild(n);
        // The key of the node above is kept so bouquetDrop can tell whether the order changed at
        // all.
        m_pressedPrevious = index > 0 ? keyOf(parent->child(index - 1)) : QString();
    }
    // A press on a root's expand sign is left to the tree, which opens or closes the branch itself.
    if (isRoot(n) && pos.x() < m_tree->visualItemRect(n).x()) {
        CloseBouquetLists();
        return;
    }
    // A left press on any node acts at once, as a click.
    if (n)
        clickNode(n);
}

void Bouquets::clickNode(QTreeWidgetItem* n)
{
    // A click on a root opens it, never closes it, and closes every list.
    if (isRoot(n)) {
        CloseBouquetLists();
        n->setExpanded(true);
        m_tree->setToolTip(ChannelsTexts::bouquetTreeHint());
        return;
    }
    // A node whose list is already open opens nothing more.
    if (listWindow(keyOf(n)))
        return;
    GetChannels(n->text(0), keyOf(n));
}

void Bouquets::mouseMoved(QMouseEvent* event)
{
    QTreeWidgetItem* dragged = node(m_pressedKey);
    if (!dragged)
        return;
    if (!m_treeDrag) {
        if (!isBouquetNode(dragged))
            return; // the unassigned lists keep their place at the end
        m_treeDrag = true;
        // Deselecting lets the drag highlight show instead of the selection colour.
        dragged->setSelected(false);
    }
    treeDragOver(event->position().toPoint());
}

void Bouquets::treeDragOver(const QPoint& pos)
{
    // Direction is down (1) or up (-1) from the last vertical move; a move with no vertical change
    // keeps it.
    if (pos.y() != m_lastY)
        m_direction = pos.y() > m_lastY ? 1 : -1;
    m_lastY = pos.y();
    QTreeWidgetItem* dragged = node(m_pressedKey);
    QTreeWidgetItem* target = m_tree->itemAt(pos);
    if (!dragged)
        return;
    if (!target) {
        setHighlight(nullptr);
        return;
    }
    m_tree->scrollToItem(target);
    // Only bouquets of the same root (same tag) are targets; the unassigned node and the other
    // root clear the highlight.
    if (target->data(0, TagRole) != dragged->data(0, TagRole) || !isBouquetNode(target)) {
        setHighlight(nullptr);
        return;
    }
    if (target == dragged)
        return;
    const int number = keyNumber(keyOf(target));
    // A repeat of the last code returns early, so hovering doesn't move the node again and again.
    // Example: passing over bouquet 4 with m_position 2 gives code 24; m_position then becomes 4,
    // and bouquetDrop uses it as the last bouquet passed.
    const int code = number + 10 * m_position;
    if (code == m_lastCode)
        return;
    m_lastCode = code;
    m_position = number;
    QTreeWidgetItem* parent = dragged->parent();
    // The target's row is read after the dragged node is taken out; the node goes below the target
    // when moving down, above it when moving up.
    parent->takeChild(parent->indexOfChild(dragged));
    const int index = parent->indexOfChild(target);
    parent->insertChild(m_direction > 0 ? index + 1 : index, dragged);
    setHighlight(dragged);
}

void Bouquets::mouseReleased(QMouseEvent* event)
{
    // Released beside the tree: the bouquet stays where it was, as an entry released beside every list.
    if (!m_tree->viewport()->rect().contains(event->position().toPoint())) {
        cancelDrag();
        return;
    }
    bouquetDrop();
}

void Bouquets::bouquetDrop()
{
    m_treeDrag = false;
    setHighlight(nullptr);
    QTreeWidgetItem* moved = node(m_pressedKey);
    if (!moved)
        return;
    m_tree->setCurrentItem(moved);
    QTreeWidgetItem* parent = moved->parent();
    const int index = parent->indexOfChild(moved);
    const QString previous = index > 0 ? keyOf(parent->child(index - 1)) : QString();
    // Same node above as at the press: the order is unchanged and the tables are left alone.
    if (previous == m_pressedPrevious)
        return;
    const int s = keyNumber(m_pressedKey);
    // Moving down (s below the last number passed) makes the node above the new place the target;
    // moving up, the node below.
    const int d = s < m_position ? -1 : 1;
    const QString kind = m_pressedKey.right(1);
    QTreeWidgetItem* neighbour = parent->child(d == -1 ? index - 1 : index + 1);
    const int t = keyNumber(keyOf(neighbour));
    QString error;
    bool ok = false;
    {
        BusyCursor busy;
        // A move next to an unassigned list fails with no error text, so no message shows; the
        // reload replaces the preview with the tables' order either way.
        ok = isBouquetNode(neighbour) && BouquetOperations().MoveBouquet(s, t, &error);
        LoadBouquetTree();
    }
    if (!ok) {
        RefreshBouquetLists();
        if (!error.isEmpty())
            showError(error);
        selectNode(m_pressedKey);
        return;
    }
    // Open lists follow their bouquets to the new numbers.
    for (SubBouquet* w : listWindows()) {
        const ListKey key = ListKey::parse(w->listKey());
        if (key.isUnassigned())
            continue;
        // Example: bouquet 2 dropped below 5 gives s 2, t 5, so the lists of 3, 4 and 5 become 2,
        // 3 and 4, and the list of 2 becomes 5; dropped the other way, 5 above 2, the lists of 2
        // to 4 move up by one and 5 becomes 2.
        int n = key.number();
        if (n == s)
            n = t;
        else if (d == -1 && n > s && n <= t)
            --n;
        else if (d == 1 && n >= t && n < s)
            ++n;
        w->setListKey(ListKey(n, key.kind()).toString());
    }
    // The pressed key follows the bouquet to its new number.
    m_pressedKey = QString::number(t) + kind;
    selectNode(m_pressedKey);
    setHighlight(node(m_pressedKey));
    // The moved bouquets' entries have new ids: the open lists must not keep the old ones.
    afterEdit(0);
}

// ---- service drops on the tree ----

void Bouquets::listDragOver(const QPoint& globalPos)
{
    QTreeWidgetItem* n = m_tree->itemAt(m_tree->viewport()->mapFromGlobal(globalPos));
    // Only nodes that the dragged entry can go to are highlighted; any other node clears the
    // highlight.
    setHighlight(n && m_drag.acceptsNode(keyOf(n), n->data(0, TagRole).toString()) ? n : nullptr);
}

bool Bouquets::listDrop(const QPoint& globalPos, bool copy)
{
    // The highlight is worked out again at the drop point, not taken from the last move.
    listDragOver(globalPos);
    QTreeWidgetItem* n = m_highlight;
    setHighlight(nullptr);
    if (!n)
        return false;
    QString error;
    int newId = 0;
    const bool ok = m_drag.dropOnNode(keyOf(n), n->text(0), copy, &newId, &error);
    // Lists and tree refresh even after a failed drop, since a partial change may have been made.
    afterEdit(0);
    if (!ok)
        QMessageBox::warning(this, windowTitle(),
            ChannelsTexts::entryNotMoved(
                error, copy && !ListKey::parse(m_drag.source().listKey).isUnassigned()));
    // True whenever the drop landed on an accepting node, failed or not; false only when no node
    // took it.
    return true;
}

// ---- bouquet commands ----

void Bouquets::cancelPendingNew()
{
    if (!m_pendingNew)
        return;
    m_pendingNew = false;
    m_editing = false;
    // Removes the placeholder node and restores the focus policy newBouquet took away.
    delete node(m_pendingKey);
    m_pendingKey.clear();
    m_tree->setFocusPolicy(Qt::StrongFocus);
}

void Bouquets::newBouquet()
{
    cancelPendingNew();
    QTreeWidgetItem* selected = m_tree->currentItem();
    if (!selected)
        selected = m_tree->topLevelItem(0);
    // labelEditEnded later passes this key's number as the insert position.
    m_pressedKey = keyOf(selected);
    BouquetTables::Counters counters;
    QString error;
    // The counters only give the placeholder its key; InsertBouquet decides the real number.
    if (!BouquetTables().counters(&counters, &error)) {
        showError(error, ChannelsTexts::bouquetNotCreated());
        return;
    }
    QTreeWidgetItem* parent = nullptr;
    QString kind;
    int index = 0;
    if (isRoot(selected)) {
        const bool tv = keyOf(selected) == TvRoot;
        kind = tv ? QStringLiteral("t") : QStringLiteral("r");
        parent = selected;
        // On a root the other root closes and the new node goes at the end, before the unassigned
        // list.
        m_tree->topLevelItem(tv ? 1 : 0)->setExpanded(false);
        selected->setExpanded(true);
        index = parent->childCount();
        if (index > 0 && keyNumber(keyOf(parent->child(index - 1))) == ListKey::Unassigned)
            --index;
    } else {
        kind = keyOf(selected).right(1);
        parent = selected->parent();
        // On a node the new bouquet takes that node's row, above it.
        index = parent->indexOfChild(selected);
    }
    m_pendingKey = QString::number(counters.nextBouquetNumber) + kind;
    QTreeWidgetItem* n = addNode(parent, m_pendingKey, ChannelsTexts::newBouquetName(), 6,
        kind == QLatin1String("t") ? QStringLiteral("TV") : QStringLiteral("Radio"), index);
    m_tree->setCurrentItem(n);
    m_pendingNew = true;
    m_editing = true;
    // A click elsewhere in the tree must not end the edit by taking the focus: it cancels the new bouquet.
    m_tree->setFocusPolicy(Qt::NoFocus);
    // Nodes are editable only while being named; labelEditEnded takes the flag off again.
    n->setFlags(n->flags() | Qt::ItemIsEditable);
    m_tree->editItem(n);
}

void Bouquets::renameBouquet()
{
    QTreeWidgetItem* n = m_tree->currentItem();
    if (!isBouquetNode(n))
        return;
    // Clearing the pending flag marks this edit as a rename.
    m_pendingNew = false;
    m_editing = true;
    n->setFlags(n->flags() | Qt::ItemIsEditable);
    m_tree->editItem(n);
}

void Bouquets::labelEditEnded(int hint)
{
    // Only edits started here are handled; other editor closes are ignored.
    if (!m_editing)
        return;
    m_editing = false;
    m_tree->setFocusPolicy(Qt::StrongFocus);
    QTreeWidgetItem* n = m_tree->currentItem();
    if (n)
        n->setFlags(n->flags() & ~Qt::ItemIsEditable);
    if (m_pendingNew) {
        // Esc (reverted edit), no current node, or a current node other than the placeholder drops
        // the new bouquet.
        if (hint == QAbstractItemDelegate::RevertModelCache || !n || keyOf(n) != m_pendingKey) {
            cancelPendingNew();
            return;
        }
        m_pendingNew = false;
        m_pendingKey.clear();
        const QString name = n->text(0);
        const int position = keyNumber(m_pressedKey);
        const QString kind = keyOf(n).right(1);
        int number = 0;
        QString error;
        bool ok = false;
        {
            BusyCursor busy;
            ok = BouquetOperations().InsertBouquet(name, position, &number, &error);
            if (ok) {
                // The new bouquet stays visible though it has no entries, until the hide option is
                // changed.
                m_keptEmpty = QString::number(number) + kind;
                for (SubBouquet* w : listWindows()) {
                    const ListKey key = ListKey::parse(w->listKey());
                    // Lists at or after the new number shift up by one: with a new bouquet 3, the
                    // list 3t becomes 4t.
                    if (!key.isUnassigned() && key.number() >= number)
                        w->setListKey(ListKey(key.number() + 1, key.kind()).toString());
                }
            }
            LoadBouquetTree();
        }
        if (!ok) {
            showError(error, ChannelsTexts::bouquetNotCreated());
            return;
        }
        m_pressedKey = QString::number(number) + kind;
        selectNode(m_pressedKey);
        afterEdit(0);
        return;
    }
    // A reverted rename leaves the name as it was and touches no table.
    if (hint == QAbstractItemDelegate::RevertModelCache || !isBouquetNode(n))
        return;
    const QString key = keyOf(n);
    const int number = keyNumber(key);
    QString error;
    bool ok = false;
    {
        BusyCursor busy;
        ok = BouquetOperations().RenameBouquet(number, n->text(0), &error);
        // The reload shows the names from the tables, so a failed rename reverts on screen.
        LoadBouquetTree();
        selectNode(key);
    }
    if (!ok) {
        showError(error);
        return;
    }
    // Open lists of this bouquet take the stored name as their title.
    for (SubBouquet* w : listWindows())
        if (keyNumber(w->listKey()) == number)
            w->setWindowTitle(node(key) ? node(key)->text(0) : w->windowTitle());
    // The rename may have closed the import's id gaps: the lists reload their ids.
    afterEdit(0);
}

void Bouquets::deleteBouquet()
{
    // While a new bouquet awaits its name, Delete only drops it.
    if (m_pendingNew) {
        cancelPendingNew();
        return;
    }
    QTreeWidgetItem* n = m_tree->currentItem();
    if (!isBouquetNode(n))
        return;
    const int number = keyNumber(keyOf(n));
    // A bouquet is gone for good once deleted: ask first, with No as the safe default.
    const auto answer
        = QMessageBox::question(this, windowTitle(), ChannelsTexts::deleteBouquetQuestion(n->text(0)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QString error;
    bool ok = false;
    {
        BusyCursor busy;
        // Lists of the bouquet are closed before the delete, whether it succeeds or not.
        for (SubBouquet* w : listWindows()) {
            const ListKey key = ListKey::parse(w->listKey());
            if (key.number() == number)
                w->close();
        }
        ok = BouquetOperations().DeleteBouquet(number, &error);
        if (ok) {
            for (SubBouquet* w : listWindows()) {
                const ListKey key = ListKey::parse(w->listKey());
                // Lists after the deleted number shift down by one: deleting 3 turns 4t into 3t.
                if (!key.isUnassigned() && key.number() > number)
                    w->setListKey(ListKey(key.number() - 1, key.kind()).toString());
            }
        }
        LoadBouquetTree();
        m_pressedKey.clear();
    }
    if (!ok) {
        showError(error, ChannelsTexts::bouquetNotDeleted());
        return;
    }
    afterEdit(0);
}

// Service number of the entry last pressed in a list: in an unassigned list the entry id is the
// service itself, otherwise the bouquet's rows are searched for that id; 0 when nothing was
// pressed or the id is not found.
int Bouquets::pressedEntryCnr() const
{
    const DragSource& source = m_drag.source();
    if (source.listKey.isEmpty())
        return 0;
    const ListKey key = ListKey::parse(source.listKey);
    if (key.isUnassigned())
        return source.id;
    QList<BouquetRow> rows;
    BouquetTables().listRows(key, &rows);
    for (const BouquetRow& row : std::as_const(rows))
        if (row.id == source.id)
            return row.cnr;
    return 0;
}

void Bouquets::editServices()
{
    CloseBouquetLists();
    hide();
    QWidget* browser = m_workbench.window(Workbench::Window::Channels);
    if (!browser)
        return;
    if (const int cnr = pressedEntryCnr())
        emit m_workbench.showService(cnr);
    // A hidden window is moved to its own place first, so the window manager doesn't choose a new
    // one when it shows.
    if (!browser->isVisible())
        browser->move(browser->pos());
    browser->show();
    browser->raise();
}

void Bouquets::showChannelList()
{
    const QRect right = m_lastList ? m_lastList->frameGeometry() : frameGeometry();
    // The channel list opens right of the last list, or of the tree when no list is open.
    Channellist* list = Channellist::load(m_workbench, right.left() + right.width());
    if (!list)
        return;
    list->hide();
    QTreeWidgetItem* n = m_tree->currentItem();
    const QString key = keyOf(n);
    // Mode 1 for TV, 2 for radio: taken from the root itself or from the tag of the selected node,
    // which also finds the pressed entry's service in the list.
    if (key == RadioRoot) {
        list->pressMode(2);
    } else if (key == TvRoot || !n) {
        list->pressMode(1);
    } else {
        list->pressMode(n->data(0, TagRole).toString() == QLatin1String("TV") ? 1 : 2);
        if (const int cnr = pressedEntryCnr())
            list->findCnr(cnr);
    }
    list->show();
}
