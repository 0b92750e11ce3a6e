// Text extraction: the translatable texts of the current script, one per
// line, into the work files "E" and "E1", and the placeholder table into
// "Definiciones.txt" beside the script.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// With `option` 2 takes the top line of each pair ("    # ", "    old ",
// "    voice " lines; no "    # " line of a `translate <language> strings:`
// block), with 3 the bottom lines ("    new " and every other quoted line);
// any other `option` only splits the name and clears the screen.
// Ends by returning, by LeaveForMainMenu after a key when the script does not
// exist, or by ending the run when the script is empty. Leaves `lineCount`,
// `lineNo` (lineCount + 1) and the table for the later steps.
void ExtractTexts(Workbench& wb);

}  // namespace lintrove
