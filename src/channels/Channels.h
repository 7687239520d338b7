#pragma once

#include <QMainWindow>

// The service browser, the program's main window (caption "Transponder").
class Channels : public QMainWindow
{
    Q_OBJECT
public:
    explicit Channels(QWidget* parent = nullptr);
    ~Channels() override;

    QAction* menuAction(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void openSettings();
    void clearDatabase();
};
