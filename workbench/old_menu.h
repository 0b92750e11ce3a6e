// The old menu: single steps by key on a file dropped onto it.
#pragma once

#include "workbench/screen.h"
#include "workbench/state.h"

namespace lintrove {

// Draws the menu, waits, and handles one key or one drop; then Screen::OldMenu
// comes next, which draws it again. A drop makes its next file the current
// file. Keys: 9 ChangeExtensions, 7 PrepareText, 8 CorrectText, 1 SplitText,
// 2 and 3 ExtractTexts, 6 MergeTranslation, 5 nothing, Enter only the drawing.
// Key 0 runs ExtractFromScripts first, which sets the current file, and then
// finishes the drop it read. Keys 4 and 0 and every key that is not a digit
// name no step: with an existing current file they end in Failure(NoCaller)
// (the recovery and the restart), otherwise in "No existe." and a key wait.
// Without a current file no step runs. The menu is left only by what its steps and the recovery do.
Screen OldMenu(Workbench& wb);

}  // namespace lintrove
