/*
 * Browses the services of one satellite. A service type and a satellite are chosen in two combos,
 * and a navigator steps through that satellite's transponders. Each step runs rebuildGrid, which
 * queries ServiceBrowserData and refills the grid, where only the selection name can be edited. A
 * click, Enter or a menu item runs the current edit mode on a row, and accept, remove and rename
 * also requery the channel list. State is shared through m_transponders and m_position, and
 * through the m_guard and m_filling flags that stop rebuilds and rename or width handling while
 * code changes the grid. The window's size and place, the column widths and the last type and
 * satellite are kept in the local settings.
 */
#include "gui/channels/Channels.h"

#include "channels/ChannelsTexts.h"
#include "channels/ZapService.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "gui/Workbench.h"
#include "gui/channels/Channellist.h"
#include "gui/channels/MenuBuilder.h"
#include "gui/channels/StatusLine.h"
#include "gui/channels/TransferMenu.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "gui/ui/BusyCursor.h"
#include "gui/zapit/frmExtern.h"
#include "zapit/ZapitConvert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Keys under SettingsKeys::Local: the geometry is stored as "x,y,width,height" and the columns as
// the widths of the name and selection-name columns.
const QString GeometryKey = QStringLiteral("ChannelsGeometry");
const QString ColumnsKey = QStringLiteral("ChannelsColumns");
// The type and satellite last shown, so that the next start opens where the user left off.
const QString TypeKey = QStringLiteral("ChannelsType");
const QString SatelliteKey = QStringLiteral("ChannelsSatellite");
// Divides the fixed default and minimum heights in the constructor: 6900 / 15 gives 460 pixels and
// 3200 / 15 gives 213, by integer division.
constexpr int TwipsPerPixel = 15;

using Caption = ChannelsTexts::ChannelsCaption;

// Lets the menu and label code write caption(Caption::File) instead of the full text lookup.
QString caption(Caption item)
{
    return ChannelsTexts::channelsCaption(item);
}

// Identifiers as the receiver's files write them: four hexadecimal digits, lower case.
QString hexId(const QString& decimal)
{
    // A value that doesn't parse as a whole number, the empty string included, comes back
    // unchanged. For example, 1234 is 0x4D2 and is shown as 04d2.
    bool ok = false;
    const qint64 value = decimal.toLongLong(&ok);
    return ok ? ZapitConvert::FormatHex(value, 4, true) : decimal;
}

// The loops over modes use this array. buttonIndex gives each mode its slot in icons[] and
// m_modeButtons[], so the enum values must stay within 0 to 3.
constexpr Channels::EditMode EditModes[] = {Channels::EditMode::Select, Channels::EditMode::Accept,
    Channels::EditMode::Remove, Channels::EditMode::Zap};

// The index of the mode's button in the control array Option1.
int buttonIndex(Channels::EditMode mode)
{
    // The enum's integer value is the index itself, with no table in between.
    return static_cast<int>(mode);
}

// Text for the tooltip and the mode line. Select is the fallback after the switch, so any value
// the switch doesn't name also reads as the selecting mode.
QString modeToolTip(Channels::EditMode mode)
{
    switch (mode) {
    case Channels::EditMode::Accept:
        return caption(Caption::AcceptMode);
    case Channels::EditMode::Remove:
        return caption(Caption::RemoveMode);
    case Channels::EditMode::Zap:
        return caption(Caption::ZapMode);
    case Channels::EditMode::Select:
        break;
    }
    return caption(Caption::SelectMode);
}

// The mouse pointer over the grid tells which mode a click runs.
Qt::CursorShape modeCursor(Channels::EditMode mode)
{
    switch (mode) {
    case Channels::EditMode::Accept:
        return Qt::PointingHandCursor;
    case Channels::EditMode::Remove:
        return Qt::ForbiddenCursor;
    case Channels::EditMode::Zap:
        return Qt::CrossCursor;
    case Channels::EditMode::Select:
        break;
    }
    // Select, and any value the switch doesn't name, keeps the normal arrow.
    return Qt::ArrowCursor;
}
} // namespace

Channels::Channels(Workbench& workbench, QWidget* parent)
    : QMainWindow(parent)
    , m_workbench(workbench)
{
    m_workbench.setWindow(Workbench::Window::Channels, this);
    setObjectName(QStringLiteral("Channels"));
    setWindowTitle(ChannelsTexts::transponderTitle());
    // Closing deletes the window. The destructor then tells the workbench through
    // channelsReleased.
    setAttribute(Qt::WA_DeleteOnClose);
    setStatusBar(new StatusLine(this));
    // Menus come before controls, because CtlSwitch hides m_editMenu's entry. setMode comes after
    // both, because it needs the grid, the mode buttons and m_modeLine that buildControls creates.
    buildMenus();
    buildControls();
    setMode(EditMode::Select);

    // Where the user left it ("x,y,width[,height]"); the first time as large as the grid needs.
    const QStringList geometry = Settings::read(SettingsKeys::Local, GeometryKey).split(QLatin1Char(','));
    // With three or more saved fields the width is restored, never below 300, and a fourth field
    // restores the height, never below 213. Otherwise the window is 640 by 460. For example,
    // "10,20,200" gives 300 by 460 at 10,20.
    const bool saved = geometry.size() >= 3;
    resize(saved ? qMax(geometry.at(2).toInt(), 300) : 640,
        geometry.size() == 4 ? qMax(geometry.at(3).toInt(), 3200 / TwipsPerPixel) : 6900 / TwipsPerPixel);
    if (saved) {
        const QPoint place(geometry.at(0).toInt(), geometry.at(1).toInt());
        // The saved place is used only if a point 20 pixels inside the window lies on some screen.
        // Otherwise the window keeps its default place rather than opening where no screen shows
        // it.
        const QScreen* screen = QGuiApplication::screenAt(place + QPoint(20, 20));
        if (screen)
            move(place);
    }

    QString error;
    // Without the database the window stays empty with its hint: no satellites are loaded and no
    // workbench signals are connected.
    if (!Database::openShared(AppState::DbPath(), &error)) {
        QMessageBox::critical(this, windowTitle(), ChannelsTexts::databaseNotOpened(error));
        return;
    }
    // The satellite list is filled first. CtlSwitch(false) then shows the hint until a type and a
    // satellite give rows.
    requerySatellites();
    CtlSwitch(false);
    connect(&m_workbench, &Workbench::channelDataChanged, this, &Channels::channelDataChanged);
    connect(&m_workbench, &Workbench::showService, this, &Channels::ShowServiceInBrowser);
    connect(&m_workbench, &Workbench::bouquetsAvailable, this, &Channels::setBouquetsAvailable);
    // Skips refreshAfterEdit while this window's own announceEdit is emitting, since its grid
    // already shows the change.
    connect(&m_workbench, &Workbench::channelsEdited, this, [this] {
        if (!m_announcing)
            refreshAfterEdit();
    });
    // Runs last, once the satellite combo is filled, so the saved satellite can be found by its
    // text.
    restoreLastChoice();
}

void Channels::offerFirstSettings()
{
    // Asks only while no receiver address is saved. Yes is the default button.
    if (!Settings::read(SettingsKeys::Login, SettingsKeys::IP).isEmpty())
        return;
    const auto answer = QMessageBox::question(this, windowTitle(), ChannelsTexts::firstStartQuestion(),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        TransferMenu::openSettings(this, m_workbench);
}

void Channels::announceEdit()
{
    // m_announcing is true only during the emit. Directly connected receivers run inside the emit,
    // so this window's own handler in the constructor sees the flag and skips its refresh.
    m_announcing = true;
    emit m_workbench.channelsEdited();
    m_announcing = false;
}

void Channels::refreshAfterEdit()
{
    // Also while the window is hidden behind the bouquet window: it shows the same rows when it returns.
    if (m_position < 0 || m_grid->isHidden())
        return;
    // The current service, the selection and the scroll position are taken before the rebuild and
    // put back after it.
    const GridPlace place = gridPlace();
    rebuildGrid();
    restoreGridPlace(place);
}

void Channels::afterReplay()
{
    // The message named the step just taken back (or brought back); it no longer describes the tables.
    statusBar()->clearMessage();
    // Taken before requerySatellites, because the reloads below rebuild the grid.
    const GridPlace place = gridPlace();
    // The browser stays on its satellite and transponder when they still exist.
    const QString shown = m_sat->currentText();
    requerySatellites();
    // A satellite that no longer exists after the replay falls back to the full reset of
    // channelDataChanged. So does a satellite left without transponders.
    if (shown.isEmpty() || m_sat->currentText() != shown)
        return channelDataChanged();
    // keep = true goes back to the transponder with the same id, if it still exists.
    ReloadTransponders(true);
    if (transponderCount() == 0)
        return channelDataChanged();
    restoreGridPlace(place);
    // The channel list, if it is loaded, is requeried so that it shows the replayed state as well.
    if (auto* list = m_workbench.window<Channellist>(Workbench::Window::ChannelList))
        list->requery();
}

Channels::GridPlace Channels::gridPlace() const
{
    GridPlace place;
    place.row = currentRow();
    place.cnr = cell(place.row, ColCNr).toInt();
    // Selected indexes come once per cell, so one row appears several times. The contains check
    // keeps each service number once, and rows with no number, such as the empty placeholder row,
    // are skipped.
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
        if (const int cnr = cell(index.row(), ColCNr).toInt(); cnr && !place.selected.contains(cnr))
            place.selected << cnr;
    // The scroll value is kept separately so that the restored view doesn't jump to the top.
    place.scroll = m_grid->verticalScrollBar()->value();
    return place;
}

void Channels::restoreGridPlace(const GridPlace& place)
{
    // Nothing is restored when no row was current or the rebuilt grid is empty.
    if (place.row < 0 || m_model->rowCount() == 0)
        return;
    // The same service, wherever it is now; without it the same row, so the eye stays where it was.
    int row = qMin(place.row, m_model->rowCount() - 1);
    // The last row with the same service number wins. For example, place.row 12 on a grid that now
    // has 8 rows starts at row 7, then moves to wherever place.cnr is found.
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (place.cnr != 0 && cell(r, ColCNr).toInt() == place.cnr)
            row = r;
    m_grid->setCurrentIndex(m_model->index(row, ColName));
    QItemSelection selection;
    // The current row is always selected, together with every row whose number was in the old
    // selection. ClearAndSelect applies it in one step, so no earlier selection remains.
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (r == row || place.selected.contains(cell(r, ColCNr).toInt()))
            selection.select(m_model->index(r, 0), m_model->index(r, ColumnCount - 1));
    m_grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The old scroll value is applied first. EnsureVisible then scrolls only if the current row
    // would be off screen.
    m_grid->verticalScrollBar()->setValue(place.scroll);
    m_grid->scrollTo(m_grid->currentIndex(), QAbstractItemView::EnsureVisible);
    // The accept and remove items follow the restored current row.
    updateSelRemove();
}

void Channels::restoreLastChoice()
{
    bool ok = false;
    const int type = Settings::read(SettingsKeys::Local, TypeKey).toInt(&ok);
    const int satellite = m_sat->findText(Settings::read(SettingsKeys::Local, SatelliteKey));
    // Does nothing unless the saved type is a number within the combo's range and the saved
    // satellite text is still in the list. A stale setting leaves both combos unchosen.
    if (!ok || type < 0 || type >= m_typ->count() || satellite < 0)
        return;
    m_typ->setCurrentIndex(type);
    m_sat->setCurrentIndex(satellite);
    // keep = false, so the first transponder of the satellite is shown.
    ReloadTransponders(false);
}

Channels::~Channels()
{
    m_workbench.channelsReleased();
}

QAction* Channels::menuAction(const QString& name) const
{
    // Finds an action by object name among all descendants. A name with no match gives null.
    return findChild<QAction*>(name);
}

void Channels::buildMenus()
{
    MenuBuilder m(menuBar());
    QMenu* file = m.menu(QStringLiteral("mnuDatei"), caption(Caption::File));
    // Opening the File or Transfer menu leaves any acting mode, so a later click in the grid only
    // selects.
    connect(file, &QMenu::aboutToShow, this, [this] { setMode(EditMode::Select); });
    QAction* services
        = m.action(file, QStringLiteral("mnuEditServices"), caption(Caption::EditServices), true);
    // Checkable and checked, with no triggered handler connected here. The bouquets item next to
    // it hides this window for the bouquet window.
    services->setCheckable(true);
    services->setChecked(true);
    connect(m.action(file, QStringLiteral("mnuEditBouquets"), caption(Caption::EditBouquets), true),
        &QAction::triggered, this, &Channels::editBouquets);
    connect(m.action(
                file, QStringLiteral("mnuRecord"), caption(Caption::Record), m_workbench.recorderAvailable()),
        &QAction::triggered, this, [this] { m_workbench.openRecorder(this); });
    file->addSeparator();
    connect(m.action(file, QStringLiteral("mnuImport"), caption(Caption::Import), true), &QAction::triggered,
        this, [this] { frmExtern::showImport(this, [this] { emit m_workbench.channelDataChanged(); }); });
    QMenu* exportMenu = m.submenu(file, QStringLiteral("mnuExport"), caption(Caption::Export));
    // One entry per export item. Each lambda captures its entry by value, so the target and title
    // outlive the loop.
    const struct
    {
        const char* name;
        Caption caption;
        ZapitExport::Target target;
        QString title; // of the file window
    } exports[] = {{"mnuExpBouqets", Caption::ExportBouquets, ZapitExport::Target::BouquetsFile,
                       ChannelsTexts::exportBouquetsTitle()},
        {"mnuExpServices", Caption::ExportServices, ZapitExport::Target::ServicesFile,
            ChannelsTexts::exportServicesTitle()},
        {"mnuExpMyservices", Caption::ExportMyServices, ZapitExport::Target::MyServicesFile,
            ChannelsTexts::exportMyServicesTitle()}};
    for (const auto& e : exports) {
        connect(m.action(exportMenu, QString::fromLatin1(e.name), caption(e.caption), true),
            &QAction::triggered, this, [this, e] {
                // The export format is read from the receiver state at the moment of the click,
                // not when the menu is built.
                frmExtern::showExport(this, e.target, e.title, m_workbench.receiver().state().zapitFormat);
            });
    }
    file->addSeparator();
    connect(m.action(file, QStringLiteral("mnuDbClr"), caption(Caption::ClearDatabase), true),
        &QAction::triggered, this, &Channels::clearDatabase);
    file->addSeparator();
    QAction* end = m.action(file, QStringLiteral("mnuDateiEnde"), caption(Caption::Quit), true);
    // Quit closes this window. closeEvent then closes every other window unless the workbench is
    // already closing.
    connect(end, &QAction::triggered, this, &QWidget::close);

    m_editMenu = m.menu(QStringLiteral("mnuBearbeiten"), caption(Caption::Edit));
    connect(m_editMenu, &QMenu::aboutToShow, this, &Channels::editMenuOpening);
    QAction* accept = m.action(m_editMenu, QStringLiteral("mnuSelAccept"), caption(Caption::Accept));
    // With its default window context, Insert accepts the current row from anywhere in the window.
    accept->setShortcut(Qt::Key_Insert);
    // The menu items act on the current row whatever the edit mode is.
    connect(accept, &QAction::triggered, this, [this] { acceptRow(currentRow()); });
    QAction* remove = m.action(m_editMenu, QStringLiteral("mnuSelRemove"), caption(Caption::Remove));
    remove->setShortcut(Qt::Key_Delete);
    remove->setShortcutContext(Qt::WidgetShortcut); // the grid handles Delete itself
    connect(remove, &QAction::triggered, this, [this] { removeRow(currentRow()); });
    connect(m.action(m_editMenu, QStringLiteral("mnuTRem"), caption(Caption::RemoveTransponder)),
        &QAction::triggered, this, &Channels::removeTransponder);
    connect(m.action(m_editMenu, QStringLiteral("mnuZap"), caption(Caption::Zap)), &QAction::triggered, this,
        [this] { zapRow(currentRow()); });
    connect(m.action(m_editMenu, QStringLiteral("mnuSortChannels"), caption(Caption::ChannelList)),
        &QAction::triggered, this, &Channels::openChannelList);
    // Undo and redo run afterReplay, which brings the browser in line with the replayed tables.
    m_workbench.addUndoActions(this, m_editMenu, [this] { afterReplay(); });

    QMenu* transfer = m.menu(QStringLiteral("mnuTransfer"), caption(Caption::Transfer));
    connect(transfer, &QMenu::aboutToShow, this, [this] { setMode(EditMode::Select); });
    TransferMenu::addReceiverItems(m, transfer,
        {caption(Caption::GetFromReceiver), caption(Caption::WriteToReceiver),
            caption(Caption::TestConnection), caption(Caption::OpenSettings)},
        this, m_workbench, ImportSource::ReceiverServices);

    m.helpMenu(this, caption(Caption::HelpPage), caption(Caption::About));
}

void Channels::buildControls()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    auto* label1 = new QLabel(caption(Caption::ServiceType), central);
    label1->setObjectName(QStringLiteral("Label1"));
    m_typ = new QComboBox(central);
    m_typ->setObjectName(QStringLiteral("Typfeld"));
    // Empty entries are skipped, so combo indexes count only the non-empty ones. That index is the
    // type passed to ServiceBrowserData::services and saved in the settings.
    for (const QString& entry : ChannelsTexts::serviceTypeFilter())
        if (!entry.isEmpty())
            m_typ->addItem(entry);
    // No type is chosen at the start, so rebuildGrid shows only the hint until both combos have a
    // choice.
    m_typ->setCurrentIndex(-1);
    label1->setBuddy(m_typ);
    auto* label2 = new QLabel(caption(Caption::Satellite), central);
    label2->setObjectName(QStringLiteral("Label2"));
    m_sat = new QComboBox(central);
    m_sat->setObjectName(QStringLiteral("Satfeld"));
    m_sat->setMinimumContentsLength(24);
    label2->setBuddy(m_sat);
    top->addWidget(label1);
    top->addWidget(m_typ);
    top->addSpacing(12);
    top->addWidget(label2);
    top->addWidget(m_sat, 1);
    layout->addLayout(top);
    // activated fires only on a user's choice, so the setCurrentIndex calls elsewhere don't
    // reload. A new type keeps the transponder; a new satellite starts at its first.
    connect(m_typ, &QComboBox::activated, this, [this] { ReloadTransponders(true); });
    connect(m_sat, &QComboBox::activated, this, [this] { ReloadTransponders(false); });

    m_frame = new QGroupBox(QStringLiteral("Transponder"), central);
    m_frame->setObjectName(QStringLiteral("Frame2"));
    auto* frameLayout = new QHBoxLayout(m_frame);
    m_navigator = new QWidget(m_frame);
    m_navigator->setObjectName(QStringLiteral("Adodc2"));
    auto* nav = new QHBoxLayout(m_navigator);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(2);
    const struct
    {
        const char* name;
        QStyle::StandardPixmap icon;
    } buttons[]
        = {{"Adodc2First", QStyle::SP_MediaSkipBackward}, {"Adodc2Previous", QStyle::SP_MediaSeekBackward},
            {"Adodc2Next", QStyle::SP_MediaSeekForward}, {"Adodc2Last", QStyle::SP_MediaSkipForward}};
    QToolButton* navButtons[4] = {};
    for (int i = 0; i < 4; ++i) {
        navButtons[i] = new QToolButton(m_navigator);
        navButtons[i]->setObjectName(QString::fromLatin1(buttons[i].name));
        navButtons[i]->setIcon(style()->standardIcon(buttons[i].icon));
        navButtons[i]->setAutoRaise(true);
    }
    auto* navCaption = new QLabel(QStringLiteral("Transp."), m_navigator);
    navCaption->setObjectName(QStringLiteral("lblTransponder"));
    m_navCaption = navCaption;
    nav->addWidget(navButtons[0]);
    nav->addWidget(navButtons[1]);
    nav->addWidget(navCaption, 1, Qt::AlignCenter);
    nav->addWidget(navButtons[2]);
    nav->addWidget(navButtons[3]);
    // Previous and Next clamp to the ends, and moveTo ignores a position out of range. With no
    // transponders, Last asks for -1 and nothing happens.
    connect(navButtons[0], &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(navButtons[1], &QToolButton::clicked, this, [this] { moveTo(qMax(m_position - 1, 0)); });
    connect(navButtons[2], &QToolButton::clicked, this,
        [this] { moveTo(qMin(m_position + 1, transponderCount() - 1)); });
    connect(navButtons[3], &QToolButton::clicked, this, [this] { moveTo(transponderCount() - 1); });
    frameLayout->addWidget(m_navigator, 1);
    m_tid = new QLineEdit(m_frame);
    m_tid->setObjectName(QStringLiteral("txtTID"));
    m_nid = new QLineEdit(m_frame);
    m_nid->setObjectName(QStringLiteral("txtNID"));
    // Both fields are read-only and show, in hex, the transponder and network ids at the navigator
    // position.
    for (auto [box, text] : {std::pair{m_tid, "TID:"}, std::pair{m_nid, "NID:"}}) {
        box->setReadOnly(true);
        box->setMaximumWidth(70);
        frameLayout->addWidget(new QLabel(QString::fromLatin1(text), m_frame));
        frameLayout->addWidget(box);
    }
    layout->addWidget(m_frame);

    m_grid = new QTableView(central);
    m_grid->setObjectName(QStringLiteral("dgrChannels"));
    // The model is owned by the grid. Its header labels follow the order of the Col constants.
    m_model = new QStandardItemModel(0, ColumnCount, m_grid);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("SID"), ChannelsTexts::serviceColumn(), ChannelsTexts::ownNameColumn(),
            QStringLiteral("NID"), QStringLiteral("Freq GHz"), QStringLiteral("SR"), QStringLiteral("FEC"),
            QStringLiteral("Pol"), QStringLiteral("Type"), QStringLiteral("CNr")});
    m_grid->setModel(m_model);
    // Whole rows are selected, several at a time with Shift or Ctrl. Only a double click or the
    // edit key opens an editor, and rebuildGrid makes only the selection-name cells editable.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Keys pressed in the grid pass through eventFilter before the grid handles them.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { m_editMenu->popup(m_grid->viewport()->mapToGlobal(pos)); });
    // In an acting mode a click runs that mode on the clicked row. In Select mode the click only
    // moves the current row.
    connect(m_grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_mode != EditMode::Select)
            runModeAction(index.row());
        updateSelRemove();
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { updateSelRemove(); });
    // m_filling is set while the grid is filled or a cell is set from code. So only a user's edit
    // of the selection name is saved as a rename.
    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!m_filling && item->column() == ColMyServices)
            renamed(item->row());
    });
    // Only the two visible columns count, and resizes made while filling are ignored. A drag is
    // saved as, for example, "250,180".
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int) {
        if (m_filling || (column != ColName && column != ColMyServices))
            return;
        Settings::write(SettingsKeys::Local, ColumnsKey,
            QStringLiteral("%1,%2")
                .arg(m_grid->columnWidth(ColName))
                .arg(m_grid->columnWidth(ColMyServices)));
    });
    layout->addWidget(m_grid, 1);

    // The hint takes the grid's place while no rows are shown. CtlSwitch shows one or the other.
    m_hint = new QLabel(ChannelsTexts::chooseTypeAndSatellite(), central);
    m_hint->setObjectName(QStringLiteral("Label3"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint, 1);

    m_picMode = new QWidget(central);
    m_picMode->setObjectName(QStringLiteral("PicMode"));
    auto* modes = new QHBoxLayout(m_picMode);
    modes->setContentsMargins(0, 0, 0, 0);
    // Icons are in enum order, so buttonIndex(mode) picks each mode's icon.
    const QStyle::StandardPixmap icons[4] = {QStyle::SP_ArrowRight, QStyle::SP_DialogApplyButton,
        QStyle::SP_DialogDiscardButton, QStyle::SP_MediaPlay};
    for (const EditMode mode : EditModes) {
        const int i = buttonIndex(mode);
        auto* b = new QToolButton(m_picMode);
        b->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        b->setCheckable(true);
        // Auto-exclusive checkable buttons in one parent act like radio buttons: checking one
        // unchecks the others.
        b->setAutoExclusive(true);
        b->setIcon(style()->standardIcon(icons[i]));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(modeToolTip(mode));
        connect(b, &QToolButton::clicked, this, [this, mode] { setMode(mode); });
        modes->addWidget(b);
        m_modeButtons[i] = b;
    }
    m_modeButtons[buttonIndex(EditMode::Select)]->setChecked(true);
    m_modeLine = new QLabel(m_picMode);
    m_modeLine->setObjectName(QStringLiteral("lblMode"));
    // A long mode text wraps instead of widening the window.
    m_modeLine->setWordWrap(true);
    m_modeLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    modes->addWidget(m_modeLine, 1);
    layout->addWidget(m_picMode);
    // Escape leaves an acting mode from anywhere in the window; in the selecting mode it stays with the
    // widgets (an open editor cancels with it).
    m_leaveMode = new QAction(this);
    m_leaveMode->setObjectName(QStringLiteral("mnuLeaveMode"));
    m_leaveMode->setShortcut(Qt::Key_Escape);
    m_leaveMode->setEnabled(false);
    addAction(m_leaveMode);
    connect(m_leaveMode, &QAction::triggered, this, [this] { setMode(EditMode::Select); });

    // The rename hint below the grid, hidden and shown together with it.
    m_line = new QLabel(caption(Caption::RenameHint), central);
    m_line->setObjectName(QStringLiteral("Label4"));
    m_line->setWordWrap(true);
    layout->addWidget(m_line);

    setCentralWidget(central);
}

void Channels::setMode(EditMode mode)
{
    m_mode = mode;
    const int index = buttonIndex(mode);
    const bool acting = mode != EditMode::Select;
    // Checking one auto-exclusive button unchecks the others. This keeps the buttons in step when
    // the mode changes through a menu or Escape.
    if (m_modeButtons[index] && !m_modeButtons[index]->isChecked())
        m_modeButtons[index]->setChecked(true);
    // A mode that acts on a click must be unmistakable: pointer, line beside the buttons, bold button.
    m_grid->viewport()->setCursor(modeCursor(mode));
    m_modeLine->setText(ChannelsTexts::modeLine(modeToolTip(mode), acting));
    QFont bold = m_modeLine->font();
    bold.setBold(acting);
    m_modeLine->setFont(bold);
    // The current mode's button keeps its frame; the other buttons are drawn flat.
    for (const EditMode other : EditModes)
        m_modeButtons[buttonIndex(other)]->setAutoRaise(other != mode);
    // Escape works as a window shortcut only while a mode acts.
    if (m_leaveMode)
        m_leaveMode->setEnabled(acting);
}

void Channels::CtlSwitch(bool visible)
{
    // true shows the browsing controls and the Edit menu after rebuildGrid has filled rows. false
    // shows the hint alone.
    m_grid->setVisible(visible);
    m_line->setVisible(visible);
    m_picMode->setVisible(visible);
    m_frame->setVisible(visible);
    m_hint->setVisible(!visible);
    m_editMenu->menuAction()->setVisible(visible);
    // The window keeps the size the user gave it; the hint fills the space of the grid.
}

void Channels::requerySatellites()
{
    QString error;
    const QList<ServiceBrowserData::Satellite> satellites = ServiceBrowserData::satellites(&error);
    // A read error is reported, but the combo is still rebuilt from whatever list came back.
    if (!error.isEmpty())
        QMessageBox::critical(this, windowTitle(), ChannelsTexts::databaseNotOpened(error));
    const QString shown = m_sat->currentText();
    m_sat->clear();
    for (const ServiceBrowserData::Satellite& s : satellites)
        m_sat->addItem(s.name, s.code);
    // The earlier text is chosen again if it still exists. Otherwise findText gives -1 and no
    // satellite is chosen.
    m_sat->setCurrentIndex(m_sat->findText(shown));
}

void Channels::channelDataChanged()
{
    // The import leaves the satellite list on its first row, chosen through its SatcodxCode; the
    // transponder list follows the combo as if the user had chosen it.
    requerySatellites();
    // Without a chosen service type nothing would show: all services ("Radio und TV", the last entry).
    if (m_typ->currentIndex() < 0)
        m_typ->setCurrentIndex(m_typ->count() - 1);
    // The first row of the satellite list, looked up through its code. An empty list gives -1.
    const int first = m_sat->count() > 0 ? m_sat->findData(m_sat->itemData(0)) : -1;
    m_sat->setCurrentIndex(first);
    if (first >= 0)
        ReloadTransponders(false);
    else
        m_currentSatellite.clear();
    // With no satellite or no transponders, the navigator, the ids and the grid are cleared and
    // the hint is shown again.
    if (first < 0 || transponderCount() == 0) {
        // The rows shown before the import name services that no longer exist.
        m_transponders.clear();
        m_position = -1;
        m_model->removeRows(0, m_model->rowCount());
        m_tid->clear();
        m_nid->clear();
        CtlSwitch(false);
    }
    // The title falls back to the plain text when m_currentSatellite was cleared.
    updateTitle();
    if (auto* list = m_workbench.window<Channellist>(Workbench::Window::ChannelList))
        list->requery();
    // The import enables the edit-bouquets item again after the bouquet tree has been loaded, which may
    // have disabled it: queued, so that it follows every other receiver of the notification.
    QMetaObject::invokeMethod(
        this, [this] { menuAction(QStringLiteral("mnuEditBouquets"))->setEnabled(true); },
        Qt::QueuedConnection);
}

void Channels::setBouquetsAvailable(bool available, const QString& hint)
{
    // While bouquets are off, the hint gives the reason passed in. Once they are available it asks
    // for a type and satellite again.
    menuAction(QStringLiteral("mnuEditBouquets"))->setEnabled(available);
    m_hint->setText(available ? ChannelsTexts::chooseTypeAndSatellite() : hint);
}

void Channels::updateTitle()
{
    setWindowTitle(m_currentSatellite.isEmpty() ? ChannelsTexts::transponderTitle()
                                                : ChannelsTexts::transponderTitleOf(m_currentSatellite));
}

void Channels::ReloadTransponders(bool keep)
{
    // keep: after the reload, return to the transponder with the same id as before if it is still
    // there; otherwise stay on the first one.
    if (m_sat->currentText().isEmpty())
        return;
    const auto warn = [this](const QString& error) {
        QMessageBox::warning(this, windowTitle(), ChannelsTexts::transpondersNotLoaded(error));
    };
    QString error;
    // The combo text is turned into the satellite name the tables use. An error is shown, but only
    // an empty result stops the reload.
    const QString satellite = ServiceBrowserData::satelliteForComboText(m_sat->currentText(), &error);
    if (!error.isEmpty())
        warn(error);
    if (satellite.isEmpty())
        return;
    m_currentSatellite = satellite;
    updateTitle();
    // The kept id is read before the list is cleared. With no position, 0 is kept, and only a
    // transponder whose id reads as 0 would match.
    const int keptTransp = keep && m_position >= 0 ? m_transponders.at(m_position).transp.toInt() : 0;

    // The guard is raised while the list is replaced, so rebuildGrid returns at once. Its earlier
    // value is put back afterwards, so a caller that set it, like ShowServiceInBrowser, keeps it.
    const bool guard = m_guard;
    m_guard = true;
    m_transponders.clear();
    m_position = -1;
    error.clear();
    m_transponders = ServiceBrowserData::transponders(m_currentSatellite, &error);
    if (!error.isEmpty())
        warn(error);
    m_guard = guard;
    // moveTo(0) builds the grid only when the guard is down again. Under ShowServiceInBrowser's
    // guard it sets only the position and the fields.
    if (!m_transponders.isEmpty())
        moveTo(0);
    // A match moves on from the first transponder, so with keep the grid can be built twice.
    if (keep) {
        for (int i = 0; i < transponderCount(); ++i)
            if (m_transponders.at(i).transp.toInt() == keptTransp) {
                moveTo(i);
                break;
            }
    }
}

void Channels::moveTo(int position)
{
    // A position out of range does nothing, which covers the navigator's clamped moves and an
    // empty list.
    if (position < 0 || position >= transponderCount())
        return;
    m_position = position;
    m_tid->setText(hexId(m_transponders.at(position).transp));
    m_nid->setText(hexId(m_transponders.at(position).netId));
    // The caption counts from one: position 0 of 12 reads as 1 of 12, followed by the hex TID and
    // the last word of the satellite name.
    m_navCaption->setText(ChannelsTexts::navigatorPosition(
        position + 1, transponderCount(), m_tid->text(), ServiceBrowserData::lastWord(m_currentSatellite)));
    rebuildGrid();
}

ServiceBrowserData::TransponderKey Channels::currentKey() const
{
    // Without a position the key is empty. Otherwise it is the transponder id, network id and
    // satellite, by which the data layer finds services.
    if (m_position < 0)
        return {};
    return {m_transponders.at(m_position).transp, m_transponders.at(m_position).netId, m_currentSatellite};
}

void Channels::rebuildGrid()
{
    // Skipped while m_guard is set by ReloadTransponders or ShowServiceInBrowser.
    if (m_guard)
        return;
    // Without a type or a satellite there is nothing to query, so only the hint is shown.
    if (m_typ->currentText().isEmpty() || m_sat->currentText().isEmpty()) {
        CtlSwitch(false);
        return;
    }
    // Without a transponder the grid keeps what it showed before.
    if (m_position < 0)
        return;
    if (!Database::isSharedOpen())
        Database::openShared(AppState::DbPath());
    const ServiceBrowserData::TransponderKey key = currentKey();
    // Errors are collected and reported once, after the grid is built, so a partial result still
    // shows.
    QStringList errors;
    QString error;

    // The remove-transponder item follows the data layer's answer for this key on every rebuild.
    menuAction(QStringLiteral("mnuTRem"))->setEnabled(ServiceBrowserData::canRemoveTransponder(key, &error));
    if (!error.isEmpty())
        errors << error;
    error.clear();
    const QList<ServiceBrowserData::Service> services
        = ServiceBrowserData::services(key, m_typ->currentIndex(), &error);
    if (!error.isEmpty())
        errors << error;

    // m_filling stops itemChanged from taking the new texts as renames and sectionResized from
    // saving widths.
    m_filling = true;
    m_model->removeRows(0, m_model->rowCount());
    for (const ServiceBrowserData::Service& s : services) {
        QList<QStandardItem*> row;
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QStandardItem;
            // Every cell is selectable but read-only. Only the selection-name cell gets
            // ItemIsEditable below.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            row << item;
        }
        row[ColSID]->setText(s.sid);
        row[ColName]->setText(s.channel);
        row[ColMyServices]->setText(s.myServices);
        row[ColMyServices]->setFlags(row[ColMyServices]->flags() | Qt::ItemIsEditable);
        row[ColNID]->setText(s.onid);
        row[ColType]->setText(ServiceBrowserData::typeText(s.serviceType));
        // The service number is stored as display data. cell() reads it back as text for toInt.
        row[ColCNr]->setData(s.cnr, Qt::DisplayRole);
        m_model->appendRow(row);
    }
    if (services.isEmpty()) {
        // The one empty row of a transponder without services of the type: nothing to select or highlight.
        QList<QStandardItem*> row;
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QStandardItem;
            item->setFlags(Qt::ItemIsEnabled);
            row << item;
        }
        m_model->appendRow(row);
        // The grid then has no current row, so currentRow() gives -1 and the row-based items are
        // disabled.
        m_grid->setCurrentIndex(QModelIndex());
        m_grid->clearSelection();
    } else {
        // Otherwise the first service's name cell becomes current.
        m_grid->setCurrentIndex(m_model->index(0, ColName));
    }
    // Widths are applied while m_filling is still set, so these resizes are not saved.
    applyColumnWidths();
    m_filling = false;

    // The grid is shown even when it holds only the empty placeholder row.
    CtlSwitch(true);
    updateSelRemove();
    if (!errors.isEmpty())
        QMessageBox::information(
            this, windowTitle(), ChannelsTexts::servicesNotAllShown(errors.join(QLatin1Char('\n'))));
}

void Channels::applyColumnWidths()
{
    // Only the name and selection-name columns are visible.
    for (int c = 0; c < ColumnCount; ++c)
        m_grid->setColumnHidden(c, c != ColName && c != ColMyServices);
    const QStringList saved = Settings::read(SettingsKeys::Local, ColumnsKey).split(QLatin1Char(','));
    // Saved widths are used only as a pair with both values over 20. Otherwise each column gets
    // the viewport width divided by 2.1, at least 150: a 630-pixel viewport gives 300 each.
    const bool useSaved = saved.size() == 2 && saved.at(0).toInt() > 20 && saved.at(1).toInt() > 20;
    const int standard = static_cast<int>(m_grid->viewport()->width() / 2.1);
    m_grid->setColumnWidth(ColName, useSaved ? saved.at(0).toInt() : qMax(standard, 150));
    m_grid->setColumnWidth(ColMyServices, useSaved ? saved.at(1).toInt() : qMax(standard, 150));
}

int Channels::currentRow() const
{
    const QModelIndex index = m_grid->currentIndex();
    // -1 when nothing is current. cell() and isService() accept -1 and give an empty string and
    // false.
    return index.isValid() ? index.row() : -1;
}

QString Channels::cell(int row, int column) const
{
    // A row out of range gives an empty string without touching the model.
    if (row < 0 || row >= m_model->rowCount())
        return {};
    return m_model->item(row, column)->text();
}

void Channels::setCell(int row, int column, const QString& value)
{
    // The text is set under m_filling, and the flag's earlier value is restored, so a change from
    // code doesn't run renamed. Unlike cell(), the row must exist.
    const bool filling = m_filling;
    m_filling = true;
    m_model->item(row, column)->setText(value);
    m_filling = filling;
}

bool Channels::isService(int row) const
{
    // True only for rows with a non-zero service number. The placeholder row and row -1 are not
    // services.
    return !cell(row, ColCNr).isEmpty() && cell(row, ColCNr).toInt() != 0;
}

void Channels::runModeAction(int row)
{
    // Runs the current mode on a row for a click or Enter. Select does nothing.
    switch (m_mode) {
    case EditMode::Accept:
        acceptRow(row);
        break;
    case EditMode::Remove:
        removeRow(row);
        break;
    case EditMode::Zap:
        zapRow(row);
        break;
    case EditMode::Select:
        break;
    }
}

void Channels::acceptRow(int row)
{
    if (!isService(row))
        return;
    QString error;
    // The data layer does the accept. On failure its message is shown and the grid is left as it
    // was.
    if (!ServiceBrowserData::accept(cell(row, ColCNr).toInt(), &error)) {
        QMessageBox::information(this, windowTitle(), error);
        return;
    }
    // The grid shows the service name as the selection name without a reload.
    setCell(row, ColMyServices, cell(row, ColName));
    // The channel list, if loaded, is requeried and goes to this service.
    Channellist::RefreshChannelList(m_workbench, cell(row, ColCNr).toInt());
    updateSelRemove();
    statusBar()->showMessage(ChannelsTexts::acceptedIntoSelection(cell(row, ColName)));
    // Announced last, so other windows refresh after this one is updated. This window skips its
    // own refresh.
    announceEdit();
}

void Channels::removeRow(int row)
{
    if (!isService(row))
        return;
    const int cnr = cell(row, ColCNr).toInt();
    // The messages use the selection name, or the service name when the selection name is empty.
    const QString name = cell(row, ColMyServices).isEmpty() ? cell(row, ColName) : cell(row, ColMyServices);
    QString error;
    // The count decides the question: a service in no bouquet is removed without asking.
    const int bouquets = ServiceBrowserData::bouquetCount(cnr, &error);
    if (!error.isEmpty()) {
        QMessageBox::information(this, windowTitle(), error);
        return;
    }
    // Leaving the selection takes the service out of every bouquet: never without a question.
    if (bouquets > 0
        && QMessageBox::question(this, windowTitle(),
               ChannelsTexts::removeFromBouquetsQuestion(name, bouquets), QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No)
            != QMessageBox::Yes)
        return;
    if (!ServiceBrowserData::remove(cnr, &error)) {
        QMessageBox::information(this, windowTitle(), error);
        return;
    }
    // The empty selection name marks the row as no longer selected. updateSelRemove then disables
    // the remove item.
    setCell(row, ColMyServices, QStringLiteral(""));
    Channellist::RefreshChannelList(m_workbench, cnr);
    updateSelRemove();
    statusBar()->showMessage(ChannelsTexts::removedFromSelection(name, bouquets));
    announceEdit();
}

void Channels::zapRow(int row)
{
    // Zapping needs a transponder on display as well as a service row.
    if (!isService(row) || m_position < 0)
        return;
    ZapService::Result result = ZapService::Result::Failed;
    QString error;
    {
        // The busy cursor lasts only for the zap call and ends before any message box.
        BusyCursor busy;
        result = ZapService::zapService(m_workbench.receiver().state(), cell(row, ColCNr).toInt(), &error);
    }
    // Failed shows a fixed message. NotSwitched and UnknownService show the text from the zap
    // call. Any other result shows nothing.
    if (result == ZapService::Result::Failed)
        QMessageBox::critical(this, windowTitle(), ChannelsTexts::zapFailed());
    else if (result == ZapService::Result::NotSwitched || result == ZapService::Result::UnknownService)
        QMessageBox::warning(this, windowTitle(), error);
}

void Channels::renamed(int row)
{
    // Reached through itemChanged on the selection-name column. The text is saved as typed, an
    // empty one included.
    if (!isService(row))
        return;
    const int cnr = cell(row, ColCNr).toInt();
    QString error;
    if (!ServiceBrowserData::rename(cnr, cell(row, ColMyServices), &error)) {
        QMessageBox::warning(this, windowTitle(), ChannelsTexts::nameNotSaved(error));
        // The editor opens again on what the user typed, so that it can be shortened instead of lost.
        QMetaObject::invokeMethod(
            this, [this, row] { m_grid->edit(m_model->index(row, ColMyServices)); }, Qt::QueuedConnection);
        return;
    }
    // Once saved, the channel list follows and other windows are told.
    Channellist::RefreshChannelList(m_workbench, cnr);
    updateSelRemove();
    announceEdit();
}

void Channels::updateSelRemove()
{
    // Remove needs a service with a selection name; accept needs only a service.
    const int row = currentRow();
    menuAction(QStringLiteral("mnuSelRemove"))
        ->setEnabled(isService(row) && !cell(row, ColMyServices).isEmpty());
    menuAction(QStringLiteral("mnuSelAccept"))->setEnabled(isService(row));
}

void Channels::editMenuOpening()
{
    const int row = currentRow();
    // Zap and channel list are enabled for any row with a name. The actions themselves check
    // isService again.
    const bool named = !cell(row, ColName).isEmpty() || !cell(row, ColMyServices).isEmpty();
    menuAction(QStringLiteral("mnuZap"))->setEnabled(named);
    menuAction(QStringLiteral("mnuSortChannels"))->setEnabled(named);
    setMode(EditMode::Select);
}

void Channels::removeTransponder()
{
    if (m_position < 0)
        return;
    // The position is kept to show a neighbour afterwards. Removing the last of 5 (position 4)
    // leaves 4 and shows position 3.
    const int position = m_position;
    QString error;
    if (!ServiceBrowserData::removeTransponder(currentKey(), &error)) {
        QMessageBox::warning(this, windowTitle(), ChannelsTexts::transponderNotRemoved(error));
        rebuildGrid(); // shows what keeps it, and disables the item again
        return;
    }
    // Other windows are told as soon as the data layer has removed the transponder.
    announceEdit();
    m_transponders = ServiceBrowserData::transponders(m_currentSatellite, &error);
    m_position = -1;
    // With no transponder left, the browser returns to its empty state with the hint.
    if (m_transponders.isEmpty()) {
        m_model->removeRows(0, m_model->rowCount());
        m_tid->clear();
        m_nid->clear();
        CtlSwitch(false);
        return;
    }
    moveTo(qMin(position, transponderCount() - 1));
}

void Channels::openChannelList()
{
    const int row = currentRow();
    if (!isService(row))
        return;
    // A type text starting with T opens the list in mode 1, anything else in mode 2, the values
    // pressMode takes for TV and radio.
    const int mode = cell(row, ColType).startsWith(QLatin1Char('T')) ? 1 : 2;
    // The list is placed at the right edge of this window's frame.
    Channellist* list = Channellist::load(m_workbench, frameGeometry().x() + frameGeometry().width());
    // Hidden while the mode and the row change, then shown once.
    list->hide();
    list->pressMode(mode);
    list->findCnr(cell(row, ColCNr).toInt());
    list->show();
}

void Channels::editBouquets()
{
    // This window hides first, and the workbench signal asks the bouquet window to show the
    // service.
    hide();
    const int row = currentRow();
    // Without a named service, the bouquet window is asked with no target.
    if (!isService(row) || cell(row, ColName).isEmpty()) {
        emit m_workbench.showInBouquet(QString(), 0);
        return;
    }
    const QString kind
        = cell(row, ColType).startsWith(QLatin1Char('T')) ? QStringLiteral("t") : QStringLiteral("r");
    const int cnr = cell(row, ColCNr).toInt();
    // With a bouquet entry the target is the bouquet number plus the kind letter, e.g. "3t" for
    // bouquet 3 of a TV service, and the entry id. Without one it is "5000" plus the letter and
    // the service number.
    const auto entry = ServiceBrowserData::firstBouquetEntry(cnr);
    if (entry)
        emit m_workbench.showInBouquet(QString::number(entry->bouquet) + kind, entry->id);
    else
        emit m_workbench.showInBouquet(QStringLiteral("5000") + kind, cnr);
}

void Channels::ShowServiceInBrowser(int cnr)
{
    // An unknown service leaves the browser as it is.
    const auto location = ServiceBrowserData::locate(cnr);
    if (!location)
        return;
    // A located type of "02" picks the first type entry; every other value picks the second.
    m_typ->setCurrentIndex(location->serviceType == QLatin1String("02") ? 0 : 1);
    // The guard stays up across the satellite and transponder change, so the grid is built once,
    // by the moveTo below.
    m_guard = true;
    int index = m_sat->findText(location->satellite);
    // When the exact satellite text isn't in the combo, the first entry with the same last word is
    // taken. No match gives -1, and ReloadTransponders then stops at the empty text.
    if (index < 0)
        for (int i = 0; i < m_sat->count() && index < 0; ++i)
            if (ServiceBrowserData::lastWord(m_sat->itemText(i))
                == ServiceBrowserData::lastWord(location->satellite))
                index = i;
    m_sat->setCurrentIndex(index);
    ReloadTransponders(true);
    m_guard = false;
    for (int i = 0; i < transponderCount(); ++i) {
        // The transponder is matched by transponder and network id, and the row by its SID text.
        if (m_transponders.at(i).transp == location->transp && m_transponders.at(i).netId == location->onid) {
            moveTo(i);
            for (int row = 0; row < m_model->rowCount(); ++row)
                if (cell(row, ColSID) == location->serviceId) {
                    m_grid->setCurrentIndex(m_model->index(row, ColName));
                    m_grid->scrollTo(m_grid->currentIndex());
                    break;
                }
            break;
        }
    }
    // Shown in place; a visible browser is neither raised nor given the focus, so the user stays in the
    // window that asked (the channel list).
    if (!isVisible()) {
        move(pos());
        show();
    }
}

bool Channels::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = currentRow();
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter runs an acting mode on the current row. It is consumed in every mode, so it
            // never starts an editor.
            if (m_mode != EditMode::Select)
                runModeAction(row);
            return true;
        // Delete removes the current row from the selection in any mode.
        case Qt::Key_Delete:
            removeRow(row);
            return true;
        case Qt::Key_Escape:
            if (m_mode == EditMode::Select)
                break;
            setMode(EditMode::Select);
            return true;
        case Qt::Key_F2:
            // The grid's own edit key then opens the selection name, the only editable column.
            if (isService(row))
                m_grid->setCurrentIndex(m_model->index(row, ColMyServices));
            // On a service row the event goes on to the grid, whose edit key opens the editor.
            // Elsewhere F2 is consumed.
            return !isService(row);
        case Qt::Key_Menu:
            // The context-menu key opens the edit menu at the centre of the current cell.
            m_editMenu->popup(
                m_grid->viewport()->mapToGlobal(m_grid->visualRect(m_grid->currentIndex()).center()));
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Channels::clearDatabase()
{
    // When askClearDatabase returns true this window closes, and closeEvent then closes the others
    // too.
    if (m_workbench.askClearDatabase(this))
        close();
}

void Channels::saveGeometrySettings() const
{
    // Type and satellite are saved only when both are chosen, so an empty browser keeps the last
    // choice. The geometry is always written in the form the constructor reads back.
    if (m_typ->currentIndex() >= 0 && !m_sat->currentText().isEmpty()) {
        Settings::write(SettingsKeys::Local, TypeKey, QString::number(m_typ->currentIndex()));
        Settings::write(SettingsKeys::Local, SatelliteKey, m_sat->currentText());
    }
    Settings::write(SettingsKeys::Local, GeometryKey,
        QStringLiteral("%1,%2,%3,%4").arg(x()).arg(y()).arg(width()).arg(height()));
}

void Channels::hideEvent(QHideEvent* event)
{
    // Also saved on hide, because editBouquets hides this window rather than closing it.
    saveGeometrySettings();
    QMainWindow::hideEvent(event);
}

void Channels::closeEvent(QCloseEvent* event)
{
    // Only a visible window saves here; a hidden one already saved in hideEvent.
    if (isVisible())
        saveGeometrySettings();
    // Closing this window closes all the others, unless the workbench is already closing them.
    if (!m_workbench.closing())
        m_workbench.CloseAllWindows();
    event->accept();
}
