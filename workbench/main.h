// The main routine: the start-up, then the screens one after another, with
// the restart that sends every failure back to the language menu.
#pragma once

#include "platform/platform.h"
#include "workbench/screen.h"
#include "workbench/state.h"

namespace lintrove {

// Runs the tool on `wb` until the run ends (RunEnded) or the window is closed
// (WindowClosed); both pass out. A Failure before the recovery is armed, or
// one inside the recovery, passes out too.
void Main(Workbench& wb);

// Allocates the program-wide state once and runs Main on it.
void Main(Platform& io);

// Shows one screen and gives the one that comes next.
Screen ShowScreen(Workbench& wb, Screen screen);

}  // namespace lintrove
