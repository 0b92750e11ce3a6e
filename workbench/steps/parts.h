// The split of "E" into parts of 5000 lines beside the script, and the join
// of the translated parts back into "E".
//
// The parts are filePath + "Texto" + number text + ".txt": «Texto 1.txt»,
// «Texto 2.txt», ... Part k holds lines 5000·(k − 1) + 1 to 5000·k. Both steps
// first set filePath to the current file's folder (SplitFileName), so the
// parts lie beside the current file whatever step ran before, print each
// part's full name at the cursor when they open it, and neither closes
// numbers 1 to 5 first.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// Reads "E" (number 1, line input) and writes the parts (number 2, output),
// at least one line read, a part opened only for a line about to be written.
// Afterwards the parts of an earlier, longer split above the last one written
// are deleted, so that a join takes only this split's parts. With no "E" it
// writes, prints and deletes nothing. "E" stays as it was. When a part it
// would write or delete is the current file itself, it fails with 75 before
// it writes anything (it reads "E" once more first, to count its parts).
void SplitText(Workbench& wb);

// With part 1 present, deletes "E" and writes it anew (number 1, output) from
// parts 1, 2, ... (number 2, line input) up to the first missing one; the
// parts stay. With no part 1 it does nothing.
void JoinParts(Workbench& wb);

}  // namespace lintrove
