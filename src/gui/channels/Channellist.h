#pragma once

#include "channels/ServiceBrowserData.h"

#include <QWidget>

class QButtonGroup;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;
class Workbench;

// The alphabetical list of all TV or all radio services with the bouquet each belongs to.
class Channellist : public QWidget
{
    Q_OBJECT
public:
    // `requestedLeft`: the horizontal position the opener asks for.
    Channellist(Workbench& workbench, int requestedLeft, QWidget* parent = nullptr);
    ~Channellist() override;

    // The loaded window, loading it at `requestedLeft` when needed.
    static Channellist* load(Workbench& workbench, int requestedLeft);
    // If the window is loaded: hide it, requery, find the service (0 finds nothing) and show it again.
    static void RefreshChannelList(Workbench& workbench, int cnr);

    // ModServ(1) TV, ModServ(2) radio.
    void pressMode(int mode);
    // Goes to the first row of the service; without one, the list stands after its last row.
    bool findCnr(int cnr);
    void requery();

    int currentCnr() const { return m_cnr; }
    int currentBouquet() const { return m_bouquet; }
    QString typeOperator() const { return m_operator; }
    // Name of the window that opened the list: "Channels" or "Bouquets".
    QString opener() const { return m_opener; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Undo, redo, show and zap; in the menu bar and on the right mouse button.
    void buildEditMenu(QVBoxLayout* layout);
    void applyFilter();
    void letter(int i);
    void rowChosen(int row);
    void rowMoved(int row);

    Workbench& m_workbench;
    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    QRadioButton* m_modServ[3] = {};
    QList<ServiceBrowserData::ListRow> m_all;
    QList<ServiceBrowserData::ListRow> m_rows;
    QString m_operator = QStringLiteral("<>");
    QString m_opener;
    int m_cnr = 0;
    int m_bouquet = 0;
};
