#pragma once

#include <QString>

class QWidget;

// Finds and opens the program's help page with the desktop's browser.
class HelpPage
{
public:
    // The installed page beside the program, the build tree's copy, else one in the XDG data folders.
    static QString path();
    static bool open();
    // Opens the page in the browser; without one, in the program's own help window (returned, else null).
    // A missing page is reported in a message.
    static QWidget* openOrExplain(QWidget* parent);
};
