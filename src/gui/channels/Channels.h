#pragma once

#include "channels/ServiceBrowserData.h"

#include <QMainWindow>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStandardItemModel;
class QTableView;
class QToolButton;
class Workbench;

// The service browser, the program's main window (caption "Transponder").
class Channels : public QMainWindow
{
    Q_OBJECT
public:
    // Columns of the service table.
    enum Column
    {
        ColSID,
        ColName,
        ColMyServices,
        ColNID,
        ColFreq,
        ColSR,
        ColFEC,
        ColPol,
        ColType,
        ColCNr,
        ColumnCount
    };

    // What a click on a row does: the four mode buttons Option1(0) to Option1(3), in this order.
    enum class EditMode
    {
        Select,
        Accept,
        Remove,
        Zap
    };

    explicit Channels(Workbench& workbench, QWidget* parent = nullptr);
    ~Channels() override;

    // Satellite name of the satellite chosen in the combo; empty at start.
    QString currentSatellite() const { return m_currentSatellite; }

    QAction* menuAction(const QString& name) const;

    void CtlSwitch(bool visible);
    void ShowServiceInBrowser(int cnr);
    void ReloadTransponders(bool keep);
    // Fills the satellite combo anew, e.g. after an import.
    void requerySatellites();
    // Set by the bouquet tree: without bouquets the edit-bouquets item is disabled and Label3 says so.
    void setBouquetsAvailable(bool available, const QString& hint = QString());

    EditMode editMode() const { return m_mode; }
    // At the first start (the receiver address was never set) offers the settings window.
    void offerFirstSettings();
    int transponderPosition() const { return m_position; }
    int transponderCount() const { return static_cast<int>(m_transponders.size()); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void clearDatabase();
    void channelDataChanged();
    void setMode(EditMode mode);
    // Another window changed services or bouquets: the grid reloads and keeps its row.
    void refreshAfterEdit();
    // An undo or redo: satellite, transponder, rows and scroll position stay where they still exist.
    void afterReplay();
    // Where the user is in the grid: the current service (and its row), the selected ones, the scroll.
    struct GridPlace
    {
        int row = -1;
        int cnr = 0;
        QList<int> selected;
        int scroll = 0;
    };
    GridPlace gridPlace() const;
    void restoreGridPlace(const GridPlace& place);
    // Tells the other windows about an edit made here.
    void announceEdit();

    void moveTo(int position);
    void rebuildGrid();
    ServiceBrowserData::TransponderKey currentKey() const;
    int currentRow() const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& value);
    bool isService(int row) const;

    void runModeAction(int row);
    void acceptRow(int row);
    // Asks first when the service is in bouquets, which it then leaves too.
    void removeRow(int row);
    void zapRow(int row);
    void renamed(int row);
    void updateSelRemove();
    void editMenuOpening();
    void removeTransponder();
    void openChannelList();
    void editBouquets();
    void applyColumnWidths();
    void restoreLastChoice();
    void saveGeometrySettings() const;
    void updateTitle();

    Workbench& m_workbench;
    QString m_currentSatellite;
    QComboBox* m_typ = nullptr;
    QComboBox* m_sat = nullptr;
    QGroupBox* m_frame = nullptr;
    QWidget* m_navigator = nullptr;
    QLineEdit* m_tid = nullptr;
    QLineEdit* m_nid = nullptr;
    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    QWidget* m_picMode = nullptr;
    QToolButton* m_modeButtons[4] = {};
    QLabel* m_hint = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_modeLine = nullptr;
    QLabel* m_navCaption = nullptr;
    QAction* m_leaveMode = nullptr;
    QMenu* m_editMenu = nullptr;

    QList<ServiceBrowserData::Transponder> m_transponders;
    int m_position = -1;
    bool m_guard = false;
    bool m_filling = false;
    EditMode m_mode = EditMode::Select;
    bool m_columnsRestored = false;
    bool m_announcing = false;
};
