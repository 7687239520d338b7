#pragma once

#include "zapit/ZapitExport.h"
#include "zapit/ZapitFormat.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

// The file window: picks a zapit file on the computer to import (Tag "I"), or names the file an export
// writes (Tag "1" bouquets, "2" services, "3" myservices).
class frmExtern : public QDialog
{
    Q_OBJECT
public:
    explicit frmExtern(const QString& tag, QWidget* parent = nullptr);

    // Entry points of the menus: open the window modally for an import or for a file export.
    // `dataChanged` runs when an import has changed the channel tables.
    static void showImport(QWidget* owner, const std::function<void()>& dataChanged);
    // An export writes the dialect `format` (the one the run learned from the receiver).
    static void showExport(
        QWidget* owner, ZapitExport::Target target, const QString& caption, const ZapitFormat& format);

    QString tag() const { return m_tag; }
    // Runs when an import of this window has changed the channel tables.
    void setDataChanged(std::function<void()> dataChanged) { m_dataChanged = std::move(dataChanged); }
    // The dialect an export of this window writes; a window that is not told writes a never probed one.
    void setExportFormat(const ZapitFormat& format) { m_exportFormat = format; }
    QString folder() const { return m_folder; }
    void setFolder(const QString& path);
    // The file a typed name means: an absolute path as it is, anything else relative to the folder.
    QString typedPath(const QString& text) const;
    // The export's file name rule: list.txt gives list.xml, abc gives abc.xml.
    static QString exportName(const QString& text);

private:
    void driveChanged(int index);
    void fileClicked();
    void nameEdited(const QString& text);
    void cmdOpenClicked();
    void importFile(const QString& path);
    void exportFile();

    QString m_tag;
    std::function<void()> m_dataChanged;
    ZapitFormat m_exportFormat;
    ZapitExport::Target m_exportTarget = ZapitExport::Target::BouquetsFile;
    QString m_folder;
    QHash<QString, QString> m_driveFolders; // last folder per drive
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QComboBox* m_driveXML = nullptr;
    QTreeView* m_dirXML = nullptr;
    QListView* m_fileXML = nullptr;
    QLineEdit* m_xmlFile = nullptr;
    QPushButton* m_cmdOpen = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QFileSystemModel* m_dirs = nullptr;
    QFileSystemModel* m_files = nullptr;
    QSortFilterProxyModel* m_fileList = nullptr; // m_files without folders
};
