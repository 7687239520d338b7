#pragma once

#include <QDialog>

// The about box: version, the terms of use from the help page, and the system information tool.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // First system information tool found on this machine, or empty.
    static QString systemInfoProgram();
};
