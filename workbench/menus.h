// The language menu and the main menu: the first two screens after start-up.
#pragma once

#include "workbench/screen.h"
#include "workbench/state.h"

namespace lintrove {

// Keys 1-4 choose the language and lead to MainMenu; key 9 opens the tutorial
// link; any other key draws the menu again. Sets option to 0 at each drawing.
Screen LanguageMenu(Workbench& wb);

// Clears seenTable, finishes a pending drop, accepts drops, forgets the
// current file, then waits for key 1 (DropScreen), 2 (direct extraction, then
// MainMenu again) or 3 (OldMenu); any other key draws it again.
Screen MainMenu(Workbench& wb);

}  // namespace lintrove
