// The old menu: single steps by key on a file dropped onto it.
#pragma once

#include "workbench/screen.h"
#include "workbench/state.h"

namespace lintrove {

Screen OldMenu(Workbench& wb);

}  // namespace lintrove
