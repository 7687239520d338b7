#pragma once

// A seam for the tests of crash safety: when the environment variable KANALWERK_HALT_AT names `point` (a
// comma-separated list), the process stops there by the signal KANALWERK_HALT_SIGNAL names: "KILL" (the
// default, a kill -9 at exactly that point) or "STOP" (the test decides what follows; a continued process
// halts no more). Without the variable it does nothing.
namespace TestHalt {
void at(const char* point);
}
