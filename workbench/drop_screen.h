// The drop screen: main-menu key 1 waits here for the files to work on.
#pragma once

#include "workbench/screen.h"
#include "workbench/state.h"

namespace lintrove {

// Waits for a drop and a key. One file becomes the current file; several are
// combined (CombineDropped) and the combined file becomes it. Then option is
// 2 and CleanExtractionChain comes next; a key with nothing dropped draws the
// screen again.
Screen DropScreen(Workbench& wb);

}  // namespace lintrove
