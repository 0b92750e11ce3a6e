// The clean-extraction chain: every step in order on the current file.
#pragma once

#include "workbench/screen.h"
#include "workbench/state.h"

namespace lintrove {

// Runs the steps on the current file set by DropScreen; MainMenu comes next.
Screen CleanExtractionChain(Workbench& wb);

}  // namespace lintrove
