#pragma once

#include <QMainWindow>

// The bouquet window (caption "Bouquets"): the tree of TV and radio bouquets.
class Bouquets : public QMainWindow
{
    Q_OBJECT
public:
    explicit Bouquets(QWidget* parent = nullptr);

    QAction* menuAction(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void openSettings();
    void clearDatabase();
};
