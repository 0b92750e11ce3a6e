// Direct script extraction: dropped game scripts in, a new translation file
// "NuevosTextos.rpy" out, with an empty translation for each distinct text.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// One run: waits for dropped scripts and a key, copies them into
// "NuevosTextos.txt" beside the first of them, scans the copy and writes
// "NuevosTextos.rpy" there, then returns after the finished screen's key.
// Restarts the program when the key comes with nothing dropped, and ends the
// run when nothing could be read.
void ExtractFromScripts(Workbench& wb);

}  // namespace lintrove
