// Placeholder until the clean-extraction chain is built: back to the main menu.
#include "workbench/chain.h"

namespace lintrove {

Screen CleanExtractionChain(Workbench&) {
  return Screen::MainMenu;
}

}  // namespace lintrove
