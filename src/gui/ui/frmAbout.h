#pragma once

#include <QDialog>

// The about box: version, the terms of use from the help page, and the system information.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // A window with the system information as text to select and copy; it closes with the about box.
    void showSystemInformation();
};
