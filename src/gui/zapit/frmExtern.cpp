/*
 * Provides a modal file window for zapit XML files: a drive box of mounted volumes, a folder tree
 * and a list of the folder's .xml files. setFolder keeps all three on one current folder. Clicking
 * a file or typing a name fills the name field. The open button then either checks the file and
 * imports it through StartImport, or writes an export to the typed name after asking before an
 * overwrite. Two file system models feed the views, and the list's model goes through FilesOnly.
 */
#include "gui/zapit/frmExtern.h"

#include "core/AppState.h"
#include "gui/ui/MessageBoxPrompt.h"
#include "gui/zapit/StartImport.h"
#include "zapit/ZapitExport.h"
#include "zapit/ZapitFileCheck.h"
#include "zapit/ZapitTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QTreeView>

namespace {
// QFileSystemModel also lists a folder it was once asked for (a former current folder) among its parent's
// files, whatever its filter says; the file list shows files only. The folders on the way to the list's
// root stay, or the root could not be shown.
class FilesOnly : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Stores the folder and re-runs the filter, because which folders stay depends on it.
    void setFolder(const QString& folder)
    {
        m_folder = folder;
        invalidateFilter();
    }

protected:
    // Every file stays. A folder stays only when it is the root, the current folder or one of its
    // ancestors. Example: with folder /home/a/b, /home and /home/a stay while /home/a/c drops out.
    // The added slash keeps /home/ab from passing as a parent of /home/abc.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex index = files->index(row, 0, parent);
        if (!files->isDir(index))
            return true;
        const QString path = files->filePath(index);
        return path == QLatin1String("/") || m_folder == path || m_folder.startsWith(path + QLatin1Char('/'));
    }

private:
    QString m_folder;
};
} // namespace

frmExtern::frmExtern(const QString& tag, QWidget* parent)
    : QDialog(parent)
    , m_tag(tag)
{
    setObjectName(QStringLiteral("frmExtern"));
    // Any tag other than "I" is an export, and its number is cast straight to the target.
    const bool import = m_tag == QLatin1String("I");
    // The tag of an export is its target's number.
    if (!import)
        m_exportTarget = static_cast<ZapitExport::Target>(m_tag.toInt());
    if (import)
        setWindowTitle(ZapitTexts::importTitle());

    m_label1 = new QLabel(ZapitTexts::folderLabel(), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2 = new QLabel(ZapitTexts::fileNameLabel(), this);
    m_label2->setObjectName(QStringLiteral("Label2"));

    m_driveXML = new QComboBox(this);
    m_driveXML->setObjectName(QStringLiteral("DriveXML"));
    // Linux has no drive letters: the mounted volumes stand in for them.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && m_driveXML->findData(volume.rootPath()) < 0)
            m_driveXML->addItem(volume.rootPath(), volume.rootPath());
    // Makes the root a choice, placed first, even when no volume reports it.
    if (m_driveXML->findData(QStringLiteral("/")) < 0)
        m_driveXML->insertItem(0, QStringLiteral("/"), QStringLiteral("/"));
    // The box shows the whole current folder, not only its drive; it is picked from, not typed into.
    m_driveXML->setEditable(true);
    // The box is editable only so that its line can show a full path; read-only and no-insert keep
    // typed text out of the item list.
    m_driveXML->lineEdit()->setReadOnly(true);
    m_driveXML->setInsertPolicy(QComboBox::NoInsert);

    m_dirs = new QFileSystemModel(this);
    // The tree model lists folders only, and its root is the file system root, so every volume can
    // be reached.
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirs->setRootPath(QStringLiteral("/"));
    m_dirXML = new QTreeView(this);
    m_dirXML->setObjectName(QStringLiteral("DirXML"));
    m_dirXML->setModel(m_dirs);
    m_dirXML->setHeaderHidden(true);
    for (int column = 1; column < m_dirs->columnCount(); ++column)
        m_dirXML->hideColumn(column);

    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_files->setNameFilters({QStringLiteral("*.xml")});
    m_files->setNameFilterDisables(false);
    m_fileList = new FilesOnly(this);
    m_fileList->setSourceModel(m_files);
    m_fileXML = new QListView(this);
    m_fileXML->setObjectName(QStringLiteral("FileXML"));
    m_fileXML->setModel(m_fileList);

    m_xmlFile = new QLineEdit(this);
    m_xmlFile->setObjectName(QStringLiteral("XMLFile"));
    m_cmdOpen = new QPushButton(import ? ZapitTexts::importButton() : ZapitTexts::exportButton(), this);
    m_cmdOpen->setObjectName(QStringLiteral("CmdOpen"));
    m_cmdOpen->setEnabled(false);
    m_cmdOpen->setDefault(true);
    m_cmdCancel = new QPushButton(ZapitTexts::fileWindowCancel(), this);
    m_cmdCancel->setObjectName(QStringLiteral("CmdCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_label1, 0, 0);
    grid->addWidget(m_driveXML, 1, 0);
    grid->addWidget(m_dirXML, 2, 0);
    grid->addWidget(m_fileXML, 1, 1, 2, 1);
    grid->addWidget(m_label2, 3, 0, 1, 2);
    grid->addWidget(m_xmlFile, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOpen);
    buttons->addWidget(m_cmdCancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    resize(620, 420);

    connect(m_driveXML, &QComboBox::currentIndexChanged, this, &frmExtern::driveChanged);
    // A click opens the folder in the tree and makes it the current folder.
    connect(m_dirXML, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        m_dirXML->expand(index);
        setFolder(m_dirs->filePath(index));
    });
    // The folder tree loads in the background; show the current folder once its parents are there.
    connect(m_dirs, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        // This is a plain prefix test on the path text; loads of folders that are not on the way
        // to the current folder are ignored.
        if (!m_folder.startsWith(loaded))
            return;
        const QModelIndex index = m_dirs->index(m_folder);
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            m_dirXML->expand(up);
        m_dirXML->setCurrentIndex(index);
        m_dirXML->scrollTo(index);
    });
    // Folders listed later above the current one must not push it out of sight.
    const auto keepInView = [this] {
        if (m_dirXML->currentIndex().isValid())
            m_dirXML->scrollTo(m_dirXML->currentIndex());
    };
    connect(m_dirs, &QFileSystemModel::rowsInserted, this, keepInView);
    connect(m_dirs, &QFileSystemModel::layoutChanged, this, keepInView);
    connect(m_fileXML, &QListView::clicked, this, &frmExtern::fileClicked);
    connect(m_xmlFile, &QLineEdit::textChanged, this, &frmExtern::nameEdited);
    connect(m_cmdOpen, &QPushButton::clicked, this, &frmExtern::cmdOpenClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmExtern::reject);

    // Starts in the data folder; this runs only after every model and connection exists.
    setFolder(AppState::AppFolder());
}

void frmExtern::showImport(QWidget* owner, const std::function<void()>& dataChanged)
{
    frmExtern window(QStringLiteral("I"), owner);
    window.setDataChanged(dataChanged);
    window.exec();
}

void frmExtern::showExport(
    QWidget* owner, ZapitExport::Target target, const QString& caption, const ZapitFormat& format)
{
    frmExtern window(QString::number(int(target)), owner);
    window.setWindowTitle(caption);
    window.setExportFormat(format);
    window.exec();
}

void frmExtern::setFolder(const QString& path)
{
    // Normalises the path so that comparisons with model paths and the drive table match; e.g.
    // "/home/a/../b/" becomes "/home/b".
    m_folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // index() makes the nodes of the path at once; the tree opens down to the folder without waiting for
    // the background listing of the folders above it.
    const QModelIndex index = m_dirs->index(m_folder);
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_dirXML->expand(up);
    m_dirXML->setCurrentIndex(index);
    m_dirXML->scrollTo(index);
    // The filter must learn the folder before the list root changes, or mapFromSource would get an
    // invalid index for a folder the filter still hides.
    static_cast<FilesOnly*>(m_fileList)->setFolder(m_folder);
    // setRootPath starts the listing and returns the folder's index, which is mapped through the
    // filter to become the list's root.
    m_fileXML->setRootIndex(m_fileList->mapFromSource(m_files->setRootPath(m_folder)));
    // The drive is the mount point holding the folder, and the folder is remembered for it so
    // driveChanged can return there.
    const QString drive = QStorageInfo(m_folder).rootPath();
    m_driveFolders.insert(drive, m_folder);
    const int driveIndex = m_driveXML->findData(drive);
    // Blocked so that matching the drive box to the folder does not fire driveChanged and call
    // setFolder again.
    const QSignalBlocker block(m_driveXML);
    if (driveIndex >= 0 && driveIndex != m_driveXML->currentIndex())
        m_driveXML->setCurrentIndex(driveIndex);
    m_driveXML->setEditText(m_folder);
}

void frmExtern::driveChanged(int index)
{
    const QString drive = m_driveXML->itemData(index).toString();
    // Goes back to the folder last used on that drive, or to the drive's root when none was used
    // yet.
    setFolder(m_driveFolders.value(drive, drive));
}

void frmExtern::fileClicked()
{
    // The view holds proxy indexes; mapping back to the file model gives the file's name.
    m_xmlFile->setText(m_files->fileName(m_fileList->mapToSource(m_fileXML->currentIndex())));
    m_cmdOpen->setEnabled(true);
}

void frmExtern::nameEdited(const QString& text)
{
    // Any text enables the button; a name ending in .xml that lies in the current folder also
    // selects its entry in the list.
    m_cmdOpen->setEnabled(!text.isEmpty());
    if (text.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
        const QString path = typedPath(text);
        if (QFileInfo(path).absolutePath() != m_folder)
            return;
        const QModelIndex index = m_fileList->mapFromSource(m_files->index(path));
        if (index.isValid())
            m_fileXML->setCurrentIndex(index);
    }
}

QString frmExtern::typedPath(const QString& text) const
{
    // QDir::filePath keeps absolute text as it is; cleanPath then folds ".." steps, so "../x.xml"
    // typed in /home/a gives /home/x.xml.
    return QDir::cleanPath(QDir(m_folder).filePath(text));
}

QString frmExtern::exportName(const QString& text)
{
    // The three characters after a dot are replaced by xml: "list.txt" keeps "list." and adds
    // "xml". Text without a dot three places from the end gets ".xml" appended, so "ab" becomes
    // "ab.xml".
    if (text.size() >= 3 && text.left(text.size() - 3).endsWith(QLatin1Char('.')))
        return text.left(text.size() - 3) + QStringLiteral("xml");
    return text + QStringLiteral(".xml");
}

void frmExtern::cmdOpenClicked()
{
    if (m_xmlFile->text().isEmpty())
        return;
    if (m_tag == QLatin1String("I"))
        importFile(typedPath(m_xmlFile->text()));
    else
        exportFile();
}

void frmExtern::importFile(const QString& path)
{
    MessageBoxPrompt boxes(this);
    QString error;
    // checkFile reports two kinds of trouble: an error text when the file cannot be read, and a
    // result that is not ok when it was read but cannot be imported.
    const ZapitFileCheck::Result result = ZapitFileCheck::checkFile(path, &error);
    if (!error.isEmpty()) {
        // A name that does not lead to a readable file: the window stays for another name.
        boxes.message(UserPrompt::Icon::Critical, error);
        m_xmlFile->setFocus();
        return;
    }
    if (!result.ok()) {
        boxes.message(UserPrompt::Icon::Critical, ZapitFileCheck::refusal(result));
        // A readable but refused file closes the window.
        reject();
        return;
    }
    // Hidden while the transfer window runs; it is still passed as the owner of the import's
    // windows.
    hide();
    ImportRequest request;
    request.source = result.source();
    request.file = path;
    request.dataChanged = m_dataChanged;
    StartImport(request, this);
    // Closes as accepted whether or not the import completed.
    accept();
}

void frmExtern::exportFile()
{
    // The export name rule applies before the name is resolved against the folder.
    const QString path = typedPath(exportName(m_xmlFile->text()));
    MessageBoxPrompt boxes(this);
    // Any answer other than Yes leaves the existing file alone and keeps the window open for
    // another name.
    if (QFileInfo::exists(path)
        && boxes.ask(UserPrompt::Icon::Warning, ZapitTexts::overwriteQuestion(), windowTitle(),
               UserPrompt::Buttons::OkCancel)
            != UserPrompt::Answer::Yes)
        return;
    ZapitExport exporter(boxes);
    exporter.ExportZapit(m_exportTarget, path, m_exportFormat);
    accept();
}
