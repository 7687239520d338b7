#pragma once

#include "catalogue/TrackRow.h"
#include "encoding/EncodingRow.h"

#include <QAbstractTableModel>
#include <QVector>

// The recorded tracks that still have a WAV file, shared by the encoding window and the wave editor.
// Columns: Filename, time, Status, and Bearbeitet as a checkable column that writes the catalogue.
class EncodingList : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        FilenameColumn,
        TimeColumn,
        StatusColumn,
        BearbeitetColumn,
        ColumnCount
    };

    explicit EncodingList(QObject* parent = nullptr);

    // Rebuilds the list from the catalogue rows with a file; the WAV files lie in recordFolder.
    bool build(
        const QString& recordFolder, const QString& connectionName = QString(), QString* error = nullptr);
    QString wavPath(const EncodingRow& row) const;
    // A track recorded since the build joins the list at its sorted place; the list follows the catalogue's
    // notifier by itself. Does nothing before the first build or for a row it has.
    bool addRecordedTrack(int id, QString* error = nullptr);
    QString recordFolder() const { return m_recordFolder; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The sort expression, "Filename ASC" after a build.
    QString EncodingListSort() const { return m_sort; }
    // A click on a column header: the same column reverses, another sorts ascending (Bearbeitet descending).
    void headerClicked(int column);
    void applySort(const QString& expression);

    const EncodingRow& row(int index) const { return m_rows.at(index); }
    const QVector<EncodingRow>& rows() const { return m_rows; }
    int indexOfId(int id) const;
    void setStatus(int index, const QString& status);
    void setSel(int index, bool sel);
    // The wave editor saved a row's fields, or deleted its track.
    void updateRow(int index, const EncodingRow& row);
    void removeId(int id);
    // Sets the edited flag of a row and stores it in the catalogue.
    bool setBearbeitet(int index, bool edited, QString* error = nullptr);
    // Rows that cannot be selected: encoded, or deleted through the missing-file dialog.
    bool selectable(int index) const;
    // Rows that "select all" takes: ready, stopped, or stopped at a long dropout.
    bool readyToEncode(int index) const;

signals:
    // A recorded track joined the list (already at its sorted place).
    void trackAdded(int id);

private:
    EncodingRow makeRow(const TrackRow& track) const;

    QVector<EncodingRow> m_rows;
    bool m_built = false;
    QString m_recordFolder;
    QString m_connection;
    QString m_sort;
};
