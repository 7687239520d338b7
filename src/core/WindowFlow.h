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

    // The clear-database command of both main windows: asks, and on Yes marks dbox.mdb for deletion at
    // the end of the run. True when the caller should now close its window.
    static bool askClearDatabase(QWidget* window);

    // Run when the service window is finally released: compacts or deletes dbox.mdb.
    static void channelsReleased();

    // Registered by the bouquet windows: closes their entry and unassigned tables.
    static inline std::function<void()> releaseBouquetTables;
    // Shows an error of the end-of-run step; tests and the command line replace it.
    static inline std::function<void(const QString&)> reportFinishError;
};
