// The loading of "Definiciones.txt" back into the placeholder table, shared by
// the preparation and correction steps.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// When filePath + "Definiciones.txt" exists, reads it under file number 8
// (line input) into rows 1, 2, ... of `definitions` and counts them in
// `definitionsLoaded`: each line is one row, its first item (as readItem
// reads it, quotes and blanks alike) the name and its second the code; items
// after the code are dropped. A line without a code (no comma, or empty)
// gives a row whose code is empty. Without the file, the table and
// `definitionsLoaded` keep what they held. Closes number 8 in both cases. A
// 20,001st row fails (SubscriptOutOfRange).
void LoadDefinitions(Workbench& wb);

}  // namespace lintrove
