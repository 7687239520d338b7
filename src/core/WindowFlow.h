#pragma once

#include <QString>

#include <functional>

class QWidget;

// How the program's windows end: closing any main window closes them all, the service window last.
class WindowFlow
{
public:
    // Closes the shared tables and connection and unloads every window. Never reports anything.
    static void CloseAllWindows();

    // Run when the service window is finally released: compacts or deletes dbox.mdb.
    static void channelsReleased();

    // Registered by the bouquet windows: closes their entry and unassigned tables.
    static inline std::function<void()> releaseBouquetTables;
    // Shows an error of the end-of-run step; tests and the command line replace it.
    static inline std::function<void(const QString&)> reportFinishError;
};
