/*
 * Keeps the catalogue's tracks that have a file as an in-memory table model, with each row's
 * status showing whether its WAV file exists in the record folder. build() loads all rows and
 * sorts them by filename. After that, the catalogue notifier's trackRecorded signal adds new
 * tracks one at a time. Every insertion and every sort goes through applySort, which keeps
 * persistent indexes on the same rows by matching ids. The current sort is stored as text in
 * m_sort so headerClicked can reverse it. Check-column edits are written to the catalogue before
 * the row changes; status, selection, row updates and removals only change memory.
 */
#include "encoding/EncodingList.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueNotifier.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/TrackQuery.h"
#include "core/InterfaceLocale.h"
#include "encoding/EncodingTexts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
// Each entry's position in SortColumns equals its Column value, so applySort and headerClicked can
// map a name to a column with indexOf. The status column sorts by the field name "file".
const QString Asc = QStringLiteral("ASC");
const QString Desc = QStringLiteral("DESC");
const QStringList SortColumns = {
    QStringLiteral("Filename"), QStringLiteral("time"), QStringLiteral("file"), QStringLiteral("Bearbeitet")};

// birthTime() is invalid where the file system records no creation time, so the modification time
// is used instead.
QDateTime fileTime(const QFileInfo& info)
{
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.lastModified();
}
} // namespace

EncodingList::EncodingList(QObject* parent)
    : QAbstractTableModel(parent)
{
    // The lambda drops the error text and the return value, so a failed catalogue query after a
    // recording leaves the list unchanged without any report.
    connect(&CatalogueNotifier::instance(), &CatalogueNotifier::trackRecorded, this,
        [this](int id) { addRecordedTrack(id); });
}

bool EncodingList::build(const QString& recordFolder, const QString& connectionName, QString* error)
{
    QVector<TrackRow> tracks;
    // The query runs before beginResetModel, so a failure returns with the old rows, folder,
    // connection and sort left as they were.
    if (!TrackQuery(connectionName).withFile(&tracks, error)) {
        return false;
    }
    beginResetModel();
    m_recordFolder = recordFolder;
    m_connection = connectionName;
    m_rows.clear();
    for (const TrackRow& t : tracks) {
        m_rows.append(makeRow(t));
    }
    m_built = true;
    endResetModel();
    // Each build goes back to "Filename ASC", whatever sort was active before.
    applySort(QStringLiteral("Filename ASC"));
    return true;
}

EncodingRow EncodingList::makeRow(const TrackRow& t) const
{
    EncodingRow r;
    r.id = t.id;
    r.ArtistID = t.artistId;
    r.Interpret = UnescapeCatalogueText(t.interpret);
    r.Titel = UnescapeCatalogueText(t.titel);
    r.Album = t.album;
    r.Jahr = t.jahr;
    r.Filename = t.filename;
    r.Dupl = t.dupl;
    r.Bearbeitet = t.bearbeitet;
    // A track with no stored genre gets the fixed placeholder shown here.
    r.Genre = t.genre.isEmpty() ? QStringLiteral("(255)") : t.genre;
    r.created = t.created;
    // The WAV's existence is checked once, when the row is made. The time stays invalid for a
    // missing file, and data() then shows an empty time cell.
    const QFileInfo wav(wavPath(r));
    if (wav.exists()) {
        r.file = EncodingTexts::message(EncodingTexts::Ready);
        r.time = fileTime(wav);
    } else {
        r.file = EncodingTexts::message(EncodingTexts::WavMissing);
    }
    return r;
}

bool EncodingList::addRecordedTrack(int id, QString* error)
{
    // Returning true here is not an error. Before the first build there is no folder to look in,
    // and the id check keeps one track from being listed twice.
    if (!m_built || indexOfId(id) >= 0) {
        return true;
    }
    TrackRow track;
    bool found = false;
    if (!TrackQuery(m_connection).byId(id, &track, &found, error)) {
        return false;
    }
    // Another catalogue's track, or one taken out again before the news arrived.
    if (!found || track.filename.isEmpty()) {
        return true;
    }
    // The row is appended at the end and then moved by re-running the stored sort, so the view
    // first sees a plain insert and then a layout change.
    const int at = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(makeRow(track));
    endInsertRows();
    applySort(m_sort);
    emit trackAdded(id);
    return true;
}

QString EncodingList::wavPath(const EncodingRow& row) const
{
    return QDir(m_recordFolder).filePath(row.Filename + QStringLiteral(".wav"));
}

int EncodingList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int EncodingList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EncodingList::data(const QModelIndex& index, int role) const
{
    // Guards against stale indexes from a view that still holds a row count from before a removal.
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const EncodingRow& r = m_rows.at(index.row());
    // The check column answers only the check-state and tooltip roles; the other columns answer
    // only DisplayRole.
    if (index.column() == BearbeitetColumn) {
        if (role == Qt::CheckStateRole) {
            return r.Bearbeitet ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::ToolTipRole) {
            return EncodingTexts::checkColumnTip();
        }
        return {};
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case FilenameColumn:
        return r.Filename;
    case TimeColumn:
        return r.time.isValid() ? InterfaceLocale::shortDateTime(r.time) : QString();
    case StatusColumn:
        return r.file;
    default:
        return {};
    }
}

bool EncodingList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != BearbeitetColumn || role != Qt::CheckStateRole) {
        return false;
    }
    // The catalogue write happens inside setBearbeitet, so a failed write returns false and the
    // view's check box stays as it was.
    return setBearbeitet(index.row(), value.toInt() == Qt::Checked);
}

Qt::ItemFlags EncodingList::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == BearbeitetColumn) {
        f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

QVariant EncodingList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == BearbeitetColumn) {
        return EncodingTexts::checkColumnTip();
    }
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case FilenameColumn:
        return EncodingTexts::caption(EncodingTexts::Caption::WavFileColumn);
    case TimeColumn:
        return EncodingTexts::caption(EncodingTexts::Caption::RecordedColumn);
    case StatusColumn:
        return EncodingTexts::statusColumn();
    case BearbeitetColumn:
        return EncodingTexts::checkColumn();
    default:
        return {};
    }
}

void EncodingList::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    const QString direction = order == Qt::AscendingOrder ? Asc : Desc;
    QString expression = SortColumns.at(column) + u' ' + direction;
    // Bearbeitet has only two values, so filename is added as a second key in the opposite
    // direction. Descending gives "Bearbeitet DESC, Filename ASC": checked rows come first, each
    // group in A–Z order.
    if (column == BearbeitetColumn) {
        expression += QStringLiteral(", Filename ") + (order == Qt::AscendingOrder ? Desc : Asc);
    }
    applySort(expression);
}

void EncodingList::headerClicked(int column)
{
    if (column < 0 || column >= ColumnCount) {
        return;
    }
    // The first word of m_sort names the active column. For example, after "Bearbeitet DESC,
    // Filename ASC" this gives "Bearbeitet", which is column 3. An empty m_sort gives an empty
    // word and column -1.
    const QString current = m_sort.left(m_sort.indexOf(u' '));
    const int currentColumn = static_cast<int>(SortColumns.indexOf(current));
    // The direction of the first key: "Bearbeitet DESC, Filename ASC" is descending.
    const bool descending = m_sort.section(u',', 0, 0).trimmed().endsWith(Desc);
    Qt::SortOrder order = Qt::AscendingOrder;
    // Clicking the active column again reverses it. "Filename ASC" becomes "Filename DESC", and
    // "Bearbeitet DESC, …" becomes "Bearbeitet ASC, Filename DESC".
    if (column == currentColumn) {
        order = descending ? Qt::AscendingOrder : Qt::DescendingOrder;
    } else if (column == BearbeitetColumn) {
        order = Qt::DescendingOrder;
    }
    sort(column, order);
}

void EncodingList::applySort(const QString& expression)
{
    // "column DIR[, column DIR]": a stable sort on the keys from the last to the first.
    struct Key
    {
        int column;
        bool descending;
    };
    QVector<Key> keys;
    for (const QString& part : expression.split(u',')) {
        const QStringList words = part.trimmed().split(u' ', Qt::SkipEmptyParts);
        // Words that are not in SortColumns are skipped, and a missing direction word counts as
        // ascending.
        const int column = words.isEmpty() ? -1 : static_cast<int>(SortColumns.indexOf(words.first()));
        if (column >= 0) {
            keys.append({column, words.value(1) == Desc});
        }
    }
    // When no key can be read, both the rows and m_sort stay as they were.
    if (keys.isEmpty()) {
        return;
    }
    m_sort = expression;
    emit layoutAboutToBeChanged();
    // Persistent indexes are recorded as row ids before the sort and looked up again afterwards,
    // so selections follow their tracks. indexOfId returns the first match, so this relies on each
    // id appearing once.
    const QModelIndexList before = persistentIndexList();
    QVector<int> oldIds;
    for (const QModelIndex& i : before) {
        oldIds.append(m_rows.at(i.row()).id);
    }
    const auto compare = [](const EncodingRow& a, const EncodingRow& b, int column) {
        switch (column) {
        case FilenameColumn:
            return QString::compare(a.Filename, b.Filename, Qt::CaseInsensitive);
        case TimeColumn:
            return a.time < b.time ? -1 : (b.time < a.time ? 1 : 0);
        case StatusColumn:
            return QString::compare(a.file, b.file, Qt::CaseInsensitive);
        default:
            // Bearbeitet compares false before true, so ascending puts unchecked rows first.
            return int(a.Bearbeitet) - int(b.Bearbeitet);
        }
    };
    // The comparator tries the keys in order, and the first non-zero result decides. Rows equal on
    // every key keep their previous order because the sort is stable. For example, with
    // "Bearbeitet DESC, Filename ASC", a checked row compares as 1 against an unchecked one, and
    // descending makes it come first.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const EncodingRow& a, const EncodingRow& b) {
        for (const Key& k : keys) {
            const int c = compare(a, b, k.column);
            if (c != 0) {
                return k.descending ? c > 0 : c < 0;
            }
        }
        return false;
    });
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i) {
        after.append(index(indexOfId(oldIds.at(i)), before.at(i).column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int EncodingList::indexOfId(int id) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

void EncodingList::setStatus(int index, const QString& status)
{
    // There is no bounds check, so callers must pass a valid row.
    m_rows[index].file = status;
    emit dataChanged(this->index(index, StatusColumn), this->index(index, StatusColumn));
}

void EncodingList::setSel(int index, bool sel)
{
    // sel is not shown in any column, so no dataChanged is emitted. The index is not checked.
    m_rows[index].sel = sel;
}

void EncodingList::updateRow(int index, const EncodingRow& row)
{
    if (index < 0 || index >= m_rows.size()) {
        return;
    }
    // The whole row is replaced, id included, and every column is reported as changed.
    m_rows[index] = row;
    emit dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
}

void EncodingList::removeId(int id)
{
    const int index = indexOfId(id);
    if (index < 0) {
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.removeAt(index);
    endRemoveRows();
}

bool EncodingList::setBearbeitet(int index, bool edited, QString* error)
{
    if (index < 0 || index >= m_rows.size()) {
        return false;
    }
    // The catalogue is written first, so the row's flag changes only when the write succeeds.
    if (!Catalogue(m_connection).setEdited(m_rows.at(index).id, edited, error)) {
        return false;
    }
    m_rows[index].Bearbeitet = edited;
    const QModelIndex cell = this->index(index, BearbeitetColumn);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    return true;
}

bool EncodingList::selectable(int index) const
{
    const QString& f = m_rows.at(index).file;
    // Status words are compared as text, so rows must get their status from these same
    // EncodingTexts calls for the checks to match.
    return f != EncodingTexts::ok() && f != EncodingTexts::message(EncodingTexts::Deleted);
}

bool EncodingList::readyToEncode(int index) const
{
    const QString& f = m_rows.at(index).file;
    return f == EncodingTexts::message(EncodingTexts::Ready)
        || f == EncodingTexts::message(EncodingTexts::Stopped)
        || f == EncodingTexts::message(EncodingTexts::DropoutTooLong);
}
