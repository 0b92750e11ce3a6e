// Runs the tool's logic on a platform until the run ends or the window is
// closed, and turns that into the process's exit code.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace lintrove {

// Calls `logic`; RunEnded and WindowClosed end it with their exit code (0),
// after all files are closed. A Failure that reaches this far (one before the
// recovery is armed) is printed with its number on standard error and gives 1.
int runLogic(Platform& platform, const std::function<void(Platform&)>& logic);

}  // namespace lintrove
