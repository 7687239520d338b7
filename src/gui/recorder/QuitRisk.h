#pragma once

#include <QString>

class Workbench;

// What ending the program now would lose, in German, for the question before quitting: a recording in
// progress (the running track since the last cut) and an encoding batch. Empty when nothing runs.
namespace QuitRisk {
QString describe(Workbench& workbench);
}
