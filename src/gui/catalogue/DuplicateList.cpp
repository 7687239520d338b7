/*
 * Lists catalogue titles grouped by DuplicateLookup::nearGroups under one artist row per group,
 * with the file each title points to and whether that file still exists. Each title item stores an
 * index into m_rows, the copy of the rows shown, so chosenRow can map the tree's current item back
 * to its TrackRow; artist rows store none and count as no choice. updateButtons enables Open and
 * Delete to match the current choice. Opening goes to a listener of openRequested when one is
 * connected, otherwise to the desktop. After a delete the list is rebuilt from the catalogue, and
 * catalogueChanged is emitted only when the removal succeeded.
 */
#include "gui/catalogue/DuplicateList.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/DuplicateLookup.h"
#include "catalogue/TitleRemoval.h"
#include "catalogue/TrackQuery.h"
#include "core/CoreTexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Item data role for a title's index into m_rows; it is set on column 0 only.
constexpr int RowRole = Qt::UserRole;
} // namespace

DuplicateList::DuplicateList(const QString& recordFolder, QWidget* parent)
    : QDialog(parent)
    , m_recordFolder(recordFolder)
{
    setObjectName(QStringLiteral("DuplicateList"));
    setWindowTitle(CatalogueTexts::duplicatesWindowTitle());
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeDupl"));
    m_tree->setHeaderLabels({CatalogueTexts::duplicatesTitleColumn(), CatalogueTexts::duplicatesAlbumColumn(),
        CatalogueTexts::duplicatesFileColumn()});
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lblEmpty = new QLabel(CatalogueTexts::noDuplicates(), this);
    m_lblEmpty->setObjectName(QStringLiteral("LblEmpty"));
    m_cmdOpen = new QPushButton(CatalogueTexts::openTitleFile(), this);
    m_cmdOpen->setObjectName(QStringLiteral("CmdOpen"));
    m_cmdOpen->setToolTip(CatalogueTexts::openTitleFileTip());
    m_cmdDelete = new QPushButton(CatalogueTexts::deleteTitle(), this);
    m_cmdDelete->setObjectName(QStringLiteral("CmdDelete"));
    m_cmdDelete->setToolTip(CatalogueTexts::deleteTitleTip());
    m_cmdClose = new QPushButton(CatalogueTexts::closeWindow(), this);
    m_cmdClose->setObjectName(QStringLiteral("CmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdOpen);
    // Apart from Open, so that it is not hit by mistake.
    buttons->addSpacing(24);
    buttons->addWidget(m_cmdDelete);
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblEmpty);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    resize(720, 420);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &DuplicateList::updateButtons);
    connect(m_tree, &QTreeWidget::itemActivated, this, &DuplicateList::openChosen);
    connect(m_cmdOpen, &QPushButton::clicked, this, &DuplicateList::openChosen);
    connect(m_cmdDelete, &QPushButton::clicked, this, &DuplicateList::deleteChosen);
    connect(m_cmdClose, &QPushButton::clicked, this, &DuplicateList::accept);
    // Fills the tree right away, so the dialog shows the groups when it first appears.
    refresh();
}

void DuplicateList::refresh()
{
    QVector<TrackRow> all;
    QString error;
    // A failed query shows its error, but the tree is still rebuilt from whatever all holds.
    if (!TrackQuery().all(&all, &error))
        QMessageBox::critical(this, CoreTexts::programName(), error);
    // m_rows is cleared together with the tree, so every stored index refers to the current
    // m_rows.
    m_tree->clear();
    m_rows.clear();
    for (const DuplicateLookup::Group& group : DuplicateLookup::nearGroups(all)) {
        auto* artist = new QTreeWidgetItem(m_tree, {UnescapeCatalogueText(group.interpret)});
        artist->setFirstColumnSpanned(true);
        for (const TrackRow& row : group.rows) {
            const QString path = TitleRemoval::trackPath(row, m_recordFolder);
            QString file = CatalogueTexts::noFile();
            // An empty path shows the no-file text, and a path whose file is missing is shown
            // marked as gone rather than left out.
            if (!path.isEmpty())
                file = QFileInfo::exists(path) ? QDir::toNativeSeparators(path)
                                               : CatalogueTexts::fileGone(QDir::toNativeSeparators(path));
            auto* item = new QTreeWidgetItem(artist, {UnescapeCatalogueText(row.titel), row.album, file});
            // The index is m_rows.size() before the append: the third title gets 2, its position
            // once appended.
            item->setData(0, RowRole, int(m_rows.size()));
            m_rows.append(row);
        }
    }
    m_tree->expandAll();
    m_tree->header()->resizeSections(QHeaderView::ResizeToContents);
    m_lblEmpty->setVisible(m_rows.isEmpty());
    updateButtons();
}

const TrackRow* DuplicateList::chosenRow() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    // Artist rows have no parent, so they give null, as does having no current item.
    if (!item || !item->parent())
        return nullptr;
    const int index = item->data(0, RowRole).toInt();
    // An index outside m_rows also gives null instead of reading out of range.
    return index >= 0 && index < m_rows.size() ? &m_rows.at(index) : nullptr;
}

void DuplicateList::updateButtons()
{
    const TrackRow* row = chosenRow();
    const QString path = row ? TitleRemoval::trackPath(*row, m_recordFolder) : QString();
    // Open needs the file on disk, while Delete needs only a title, since a title without a file
    // can still be removed.
    m_cmdOpen->setEnabled(!path.isEmpty() && QFileInfo::exists(path));
    m_cmdDelete->setEnabled(row != nullptr);
}

void DuplicateList::openChosen()
{
    const TrackRow* row = chosenRow();
    const QString path = row ? TitleRemoval::trackPath(*row, m_recordFolder) : QString();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // A connected listener takes over the opening, and the desktop handler is then not called.
    if (isSignalConnected(QMetaMethod::fromSignal(&DuplicateList::openRequested))) {
        emit openRequested(path);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        QMessageBox::warning(
            this, CoreTexts::programName(), CatalogueTexts::cannotOpenFile(QDir::toNativeSeparators(path)));
}

void DuplicateList::deleteChosen()
{
    const TrackRow* chosen = chosenRow();
    if (!chosen)
        return;
    // Copied, so the row no longer depends on m_rows, which the refresh below rebuilds.
    const TrackRow row = *chosen;
    const QString path = TitleRemoval::trackPath(row, m_recordFolder);
    const QString titel = UnescapeCatalogueText(row.titel);
    const QString interpret = UnescapeCatalogueText(row.interpret);
    // The question names the file only when one exists on disk.
    const QString question = !path.isEmpty() && QFileInfo::exists(path)
        ? CatalogueTexts::deleteTitleWithFile(titel, interpret, QDir::toNativeSeparators(path))
        : CatalogueTexts::deleteTitleWithoutFile(titel, interpret);
    // No is the default button, so pressing Enter does not delete.
    if (QMessageBox::question(
            this, CoreTexts::programName(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Catalogue catalogue;
    QString error;
    const bool ok = TitleRemoval::remove(catalogue, row, m_recordFolder, &error);
    if (!ok)
        QMessageBox::critical(this, CoreTexts::programName(), error);
    // Refreshes even after a failure, so the list shows what the catalogue now holds.
    refresh();
    if (ok)
        emit catalogueChanged();
}
