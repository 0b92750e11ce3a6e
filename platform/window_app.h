// Runs the tool's logic in the real window: the window's event loop on the
// calling thread (which must be the process's main thread), the logic on a
// thread of its own.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace lintrove {

// Returns the exit code of runLogic once the logic has ended and its files are
// closed: 0 after the end of the run or a window close, 1 after a failure that
// reached the top (also printed on standard error, e.g. when there is no X
// display). When FreeGLUT itself gives up while it makes the window, the
// process ends with exit code 1 once the logic has ended, without returning.
int runWindowed(std::function<void(Platform&)> logic);

}  // namespace lintrove
