// The clean-extraction chain: every step in order on the current file, with
// the two stops for the user (divide or not; translate outside the tool).
#pragma once

#include "workbench/screen.h"
#include "workbench/state.h"

namespace lintrove {

// Runs the steps on the current file that DropScreen set (with `option` 2):
// extraction, preparation, the divide prompt, the split and the parts prompt
// or the whole-file prompt, the join, correction, merge, and, when several
// files are dropped at that moment, the change of extensions and the deletion
// of "Definiciones.txt"; then "Process completed" and a key. MainMenu comes
// next. The steps' results are not looked at: a step that stops early shows
// its own message and the chain goes on. The extraction step may leave for
// the main menu (LeaveForMainMenu) or end the run; a failure, the missing
// "Definiciones.txt" at the end included, passes out to the recovery.
Screen CleanExtractionChain(Workbench& wb);

}  // namespace lintrove
