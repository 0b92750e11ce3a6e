// Change of extensions: the merged script "S" takes the place of the script
// it was made from, and the work files beside it are deleted.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// Closes files 1 to 5 and sets colour 7. With nombrearchivo + "S" present,
// deletes the work files "E", "E1", "X", "EE" and "E2" that exist, then the
// script, and renames "S" to the script's name; "EXP", "Definiciones.txt"
// and the parts stay. Without "S" nothing is deleted or renamed. Prints
// nothing and waits for no key.
void ChangeExtensions(Workbench& wb);

}  // namespace lintrove
