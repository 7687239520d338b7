#pragma once

#include "catalogue/TrackRow.h"

#include <QDialog>
#include <QVector>

class QLabel;
class QPushButton;
class QTreeWidget;

// The catalogue's similar titles, grouped by artist, each with its file; the user opens one or deletes it
// (after a question; file and row go together).
class DuplicateList : public QDialog
{
    Q_OBJECT
public:
    explicit DuplicateList(const QString& recordFolder, QWidget* parent = nullptr);

    QTreeWidget* TreeDupl() const { return m_tree; }
    QLabel* LblEmpty() const { return m_lblEmpty; }
    QPushButton* CmdOpen() const { return m_cmdOpen; }
    QPushButton* CmdDelete() const { return m_cmdDelete; }
    QPushButton* CmdClose() const { return m_cmdClose; }

    // Reads the catalogue again and fills the list.
    void refresh();

signals:
    // A title was deleted; openers re-read the catalogue.
    void catalogueChanged();
    // The user asked to open a file; unless a listener is connected, the desktop opens it.
    void openRequested(const QString& path);

private:
    const TrackRow* chosenRow() const;
    void updateButtons();
    void openChosen();
    void deleteChosen();

    QString m_recordFolder;
    QVector<TrackRow> m_rows; // what the list's title items point at (by index)
    QTreeWidget* m_tree = nullptr;
    QLabel* m_lblEmpty = nullptr;
    QPushButton* m_cmdOpen = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdClose = nullptr;
};
