// The routine that every failure comes to once the recovery is armed.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// Shows "It can not be done" (in the chosen language; nothing while none is
// chosen) between two pauses, then restarts the program. Never returns.
[[noreturn]] void RecoverFromError(Workbench& wb);

}  // namespace lintrove
