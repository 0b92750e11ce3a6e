// Placeholder until the old menu is built: back to the main menu.
#include "workbench/old_menu.h"

namespace lintrove {

Screen OldMenu(Workbench&) {
  return Screen::MainMenu;
}

}  // namespace lintrove
