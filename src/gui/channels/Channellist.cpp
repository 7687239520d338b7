/*
 * The channel list window: every service from the tables with its bouquet, cut down to TV or radio
 * by two option buttons, with letter buttons and letter keys that jump to the first name at or
 * after that letter. m_all holds the query result and m_rows the filtered rows in model order, so
 * a grid row number indexes m_rows directly. m_operator "<>" stands for TV and "=" for radio.
 * Choosing a row hands the service to the editing window in view: the service window gets
 * showService, the bouquet window gets showInBouquet with a list key. There is one such window per
 * workbench: load returns the registered one, and RefreshChannelList requeries it in place.
 */
#include "gui/channels/Channellist.h"

#include "channels/ChannelsTexts.h"

#include "channels/ZapService.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/Workbench.h"
#include "gui/channels/MenuBuilder.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "gui/ui/BusyCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Window size, stored as "width,height"; the next key stores the width of the name column.
const QString SizeKey = QStringLiteral("ChannellistSize");
const QString ColumnsKey = QStringLiteral("ChannellistColumns");
} // namespace

Channellist::Channellist(Workbench& workbench, int requestedLeft, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_workbench(workbench)
{
    // Registered first, so load and RefreshChannelList find this window by its role.
    m_workbench.setWindow(Workbench::Window::ChannelList, this);
    setObjectName(QStringLiteral("Channellist"));
    setWindowTitle(ChannelsTexts::channelListTitle());
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* kind = new QGroupBox(this);
    kind->setObjectName(QStringLiteral("Frame1"));
    auto* kindLayout = new QHBoxLayout(kind);
    auto* group = new QButtonGroup(this);
    // Buttons 1 (TV) and 2 (radio); the same numbers serve as group ids, as pressMode's mode and
    // as indexes of m_modServ.
    for (int i = 1; i <= 2; ++i) {
        m_modServ[i]
            = new QRadioButton(i == 1 ? ChannelsTexts::tvServices() : ChannelsTexts::radioServices(), kind);
        m_modServ[i]->setObjectName(QStringLiteral("ModServ(%1)").arg(i));
        group->addButton(m_modServ[i], i);
        kindLayout->addWidget(m_modServ[i]);
        connect(m_modServ[i], &QRadioButton::clicked, this, [this, i] { pressMode(i); });
    }
    m_modServ[1]->setChecked(true);
    kindLayout->addStretch(1);
    layout->addWidget(kind);

    auto* letters = new QGroupBox(this);
    letters->setObjectName(QStringLiteral("Frame2"));
    auto* letterLayout = new QGridLayout(letters);
    letterLayout->setSpacing(1);
    // Two rows of 13: button 14 ('O') lands in row 1, column 1.
    for (int i = 0; i < 26; ++i) {
        auto* b = new QPushButton(QString(QChar(u'A' + i)), letters);
        b->setObjectName(QStringLiteral("Letter(%1)").arg(i));
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 6);
        b->setFocusPolicy(Qt::TabFocus);
        letterLayout->addWidget(b, i / 13, i % 13);
        connect(b, &QPushButton::clicked, this, [this, i] { letter(i); });
    }
    layout->addWidget(letters);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("dgrAlph"));
    m_model = new QStandardItemModel(0, 2, m_grid);
    m_model->setHorizontalHeaderLabels({ChannelsTexts::serviceColumn(), ChannelsTexts::bouquetColumn()});
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Lets eventFilter take Return, Enter and letter keys before the grid does.
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::clicked, this,
        [this](const QModelIndex& index) { rowChosen(index.row()); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { rowMoved(current.isValid() ? current.row() : -1); });
    connect(
        m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
            // Only while visible, so the width set in the constructor is not written back as if
            // the user had chosen it.
            if (column == 0 && isVisible())
                Settings::write(SettingsKeys::Local, ColumnsKey, QString::number(size));
        });
    layout->addWidget(m_grid, 1);
    buildEditMenu(layout);

    const QStringList size = Settings::read(SettingsKeys::Local, SizeKey).split(QLatin1Char(','));
    // A saved "100,300" gives 280 by 300; anything other than two parts gives 420 by 460.
    resize(size.size() == 2 ? qMax(size.at(0).toInt(), 280) : 420,
        size.size() == 2 ? qMax(size.at(1).toInt(), 200) : 460);
    const int nameWidth = Settings::read(SettingsKeys::Local, ColumnsKey).toInt();
    // A saved width of 20 or less, or none, falls back to 230.
    m_grid->setColumnWidth(0, nameWidth > 20 ? nameWidth : 230);

    // Placed at the opener's right edge, kept on the screen.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    int left = requestedLeft;
    const int frameWidth = frameGeometry().width();
    // Pulled back inside the screen: screen 0..1920, left 1700 and frame 420 give left 1500.
    if (left + frameWidth > screen.x() + screen.width())
        left = screen.x() + screen.width() - frameWidth;
    const QWidget* channels = m_workbench.window(Workbench::Window::Channels);
    move(left, channels ? channels->frameGeometry().y() : screen.y());

    // TV to match the checked button; requery then fills the grid through applyFilter.
    m_operator = QStringLiteral("<>");
    requery();
}

Channellist::~Channellist() = default;

void Channellist::buildEditMenu(QVBoxLayout* layout)
{
    auto* bar = new QMenuBar(this);
    MenuBuilder m(bar);
    // Show and Zap act on the current row and are enabled only when one exists, checked again each
    // time the menu opens.
    QMenu* edit = m.menu(
        QStringLiteral("mnuBearbeiten"), ChannelsTexts::bouquetsMenu(ChannelsTexts::BouquetsMenu::Edit));
    QAction* show = m.action(edit, QStringLiteral("mnuShow"), ChannelsTexts::showServiceItem(), true);
    connect(show, &QAction::triggered, this, [this] { rowChosen(m_grid->currentIndex().row()); });
    QAction* zap = m.action(edit, QStringLiteral("mnuZap"), ChannelsTexts::entryMenuZap(), true);
    connect(zap, &QAction::triggered, this, [this] {
        const int row = m_grid->currentIndex().row();
        if (row < 0 || row >= m_rows.size())
            return;
        QString error;
        ZapService::Result result = ZapService::Result::Failed;
        {
            // Scoped so the busy cursor is gone before any message box appears.
            BusyCursor busy;
            result = ZapService::zapService(m_workbench.receiver().state(), m_rows.at(row).cnr, &error);
        }
        // Failed gets the fixed text; NotSwitched and UnknownService show the text zapService
        // returned; other results say nothing.
        if (result == ZapService::Result::Failed)
            QMessageBox::critical(this, windowTitle(), ChannelsTexts::zapFailed());
        else if (result == ZapService::Result::NotSwitched || result == ZapService::Result::UnknownService)
            QMessageBox::warning(this, windowTitle(), error);
    });
    connect(edit, &QMenu::aboutToShow, this, [this, show, zap] {
        const int row = m_grid->currentIndex().row();
        show->setEnabled(row >= 0 && row < m_rows.size());
        zap->setEnabled(row >= 0 && row < m_rows.size());
    });
    m_workbench.addUndoActions(this, edit, {});
    layout->setMenuBar(bar);
    // The right mouse button opens the same menu.
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& pos) {
        const QModelIndex index = m_grid->indexAt(pos);
        // A right click on a row makes it current first, so Show and Zap act on the row clicked;
        // on empty space the current row stays.
        if (index.isValid())
            m_grid->setCurrentIndex(index);
        edit->popup(m_grid->viewport()->mapToGlobal(pos));
    });
}

Channellist* Channellist::load(Workbench& workbench, int requestedLeft)
{
    // An existing window is returned where it stands; requestedLeft only places a new one.
    if (auto* list = workbench.window<Channellist>(Workbench::Window::ChannelList))
        return list;
    return new Channellist(workbench, requestedLeft);
}

void Channellist::RefreshChannelList(Workbench& workbench, int cnr)
{
    auto* list = workbench.window<Channellist>(Workbench::Window::ChannelList);
    if (!list)
        return;
    // Requeried in place: hiding and showing it again would take the keyboard focus from the window the
    // user works in.
    list->requery();
    // A cnr not in the shown rows leaves no row current and the grid scrolled to the bottom.
    list->findCnr(cnr);
}

void Channellist::requery()
{
    // The same service stays current (else the same row), and the list keeps its scroll position.
    const int row = m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
    // Copied before applyFilter, because applyFilter makes row 0 current and currentRowChanged
    // then overwrites m_cnr through rowMoved.
    const int cnr = m_cnr;
    const int scroll = m_grid->verticalScrollBar()->value();
    QString error;
    m_all = ServiceBrowserData::channelList(&error);
    if (!error.isEmpty())
        QMessageBox::warning(this, windowTitle(), error);
    applyFilter();
    // With no row current before, row 0 from applyFilter stays.
    if (row < 0 || m_rows.isEmpty())
        return;
    // Falls back to the old row number clipped to the list (row 7 of now 5 rows gives 4) unless a
    // row holds the same service; the last such row wins.
    int again = qMin(row, static_cast<int>(m_rows.size()) - 1);
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows.at(r).cnr == cnr)
            again = r;
    m_grid->setCurrentIndex(m_model->index(again, 0));
    // The old scroll position comes back first; EnsureVisible then scrolls only if the row is out
    // of sight.
    m_grid->verticalScrollBar()->setValue(scroll);
    m_grid->scrollTo(m_grid->currentIndex(), QAbstractItemView::EnsureVisible);
}

void Channellist::applyFilter()
{
    const bool radio = m_operator == QLatin1String("=");
    m_rows.clear();
    // Rows keep the query's order; only the TV/radio kind decides.
    for (const ServiceBrowserData::ListRow& r : std::as_const(m_all))
        if (ServiceBrowserData::isRadioType(r.serviceType) == radio)
            m_rows.append(r);
    m_model->removeRows(0, m_model->rowCount());
    for (const ServiceBrowserData::ListRow& r : std::as_const(m_rows))
        m_model->appendRow({new QStandardItem(r.name), new QStandardItem(r.bouquetName)});
    // Making row 0 current also sets m_cnr and m_bouquet through rowMoved.
    if (!m_rows.isEmpty())
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void Channellist::pressMode(int mode)
{
    if (mode != 1 && mode != 2)
        return;
    m_modServ[mode]->setChecked(true);
    const QString wanted = mode == 1 ? QStringLiteral("<>") : QStringLiteral("=");
    // Clicking the mode already shown refilters nothing, so the current row stays.
    if (wanted == m_operator)
        return;
    m_operator = wanted;
    applyFilter();
}

bool Channellist::findCnr(int cnr)
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).cnr == cnr) {
            m_grid->setCurrentIndex(m_model->index(row, 0));
            m_grid->scrollTo(m_grid->currentIndex(), QAbstractItemView::PositionAtCenter);
            return true;
        }
    // Not found: nothing current and the grid at its end.
    m_grid->setCurrentIndex(QModelIndex());
    m_grid->clearSelection();
    m_grid->scrollToBottom();
    return false;
}

void Channellist::letter(int i)
{
    const QString wanted(QChar(u'A' + i));
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).name.toLower() >= wanted.toLower()) {
            m_grid->setCurrentIndex(m_model->index(row, 0));
            m_grid->scrollTo(m_grid->currentIndex(), QAbstractItemView::PositionAtTop);
            // Focus goes to the grid so further letter keys reach eventFilter.
            m_grid->setFocus();
            return;
        }
    m_grid->setCurrentIndex(QModelIndex());
    m_grid->clearSelection();
    m_grid->scrollToBottom();
}

// Keeps the service and bouquet of the current row; an invalid row leaves the last ones.
void Channellist::rowMoved(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_cnr = m_rows.at(row).cnr;
    m_bouquet = m_rows.at(row).bouquet;
}

void Channellist::rowChosen(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    rowMoved(row);
    // The editing window shown now decides, not the one that opened the list: after a switch to the
    // bouquets the hidden service window must not come up.
    const QWidget* bouquets = m_workbench.window(Workbench::Window::Bouquets);
    // The bouquet window is asked first; when neither window is visible, the value set by
    // showEvent stands.
    if (bouquets && bouquets->isVisible())
        m_opener = bouquets->objectName();
    else if (const QWidget* browser = m_workbench.window(Workbench::Window::Channels);
             browser && browser->isVisible())
        m_opener = browser->objectName();
    if (m_opener == QLatin1String("Channels")) {
        emit m_workbench.showService(m_cnr);
        return;
    }
    QString error;
    // The entry of the service in its bouquet; the list key is the bouquet number with "r" for
    // kind 2 and "t" otherwise, so bouquet 12 of kind 2 gives "12r".
    const auto entry = ServiceBrowserData::entryInBouquet(m_cnr, m_bouquet, &error);
    if (!entry) {
        // A service out of the selection is in no list: opening the unassigned list would not show it.
        if (!ServiceBrowserData::isSelected(m_cnr)) {
            QMessageBox::information(this, windowTitle(), ChannelsTexts::notInAnyList(m_rows.at(row).name));
            return;
        }
        // The TV/radio option, not the service, picks which unassigned list opens.
        const QString kind = m_modServ[1]->isChecked() ? QStringLiteral("t") : QStringLiteral("r");
        emit m_workbench.showInBouquet(QStringLiteral("5000") + kind, m_cnr);
        return;
    }
    emit m_workbench.showInBouquet(
        QString::number(entry->bouquet) + (entry->kind == 2 ? QStringLiteral("r") : QStringLiteral("t")),
        entry->id);
}

void Channellist::showEvent(QShowEvent* event)
{
    // Kept on the screen once the frame is known.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // Shifted left by the overhang of the frame's right edge.
    if (frameGeometry().right() > screen.right())
        move(x() - (frameGeometry().right() - screen.right()), y());
    m_opener.clear();
    // Here the service window is asked before the bouquet window, unlike in rowChosen.
    for (const Workbench::Window role : {Workbench::Window::Channels, Workbench::Window::Bouquets}) {
        const QWidget* w = m_workbench.window(role);
        if (w && w->isVisible()) {
            m_opener = w->objectName();
            break;
        }
    }
    QWidget::showEvent(event);
}

void Channellist::hideEvent(QHideEvent* event)
{
    // Read back by the constructor, which clamps it to at least 280 by 200.
    Settings::write(SettingsKeys::Local, SizeKey, QStringLiteral("%1,%2").arg(width()).arg(height()));
    QWidget::hideEvent(event);
}

bool Channellist::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            rowChosen(m_grid->currentIndex().row());
            return true;
        }
        // A letter key jumps like its button.
        if (key->modifiers() == Qt::NoModifier && key->text().size() == 1) {
            const QChar c = key->text().at(0).toUpper();
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
                // "d" becomes 'D' and index 3, the same jump as the fourth button.
                letter(c.unicode() - u'A');
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
