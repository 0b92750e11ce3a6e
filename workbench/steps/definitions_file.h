// The loading of "Definiciones.txt" back into the placeholder table, shared by
// the preparation and correction steps.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// When filePath + "Definiciones.txt" exists, reads it under file number 8
// (line input), two items a row with readItem, into rows 1, 2, ... of
// `definitions` and counts them in `definitionsLoaded`; a file that ends after
// a row's first item leaves that row counted with its column 2 as it was.
// Without the file, the table and `definitionsLoaded` keep what they held.
// Closes number 8 in both cases. A 20,001st row fails (SubscriptOutOfRange).
void LoadDefinitions(Workbench& wb);

}  // namespace lintrove
