// The five screens of the main routine. A screen is never called and never
// returns to anyone: when it is done it names the screen that comes next.
#pragma once

namespace lintrove {

enum class Screen {
  // Choose the message language, or open the tutorial link.
  LanguageMenu,
  // The main loop: keys 1, 2 and 3.
  MainMenu,
  // Wait for dropped files; several are combined into one.
  DropScreen,
  // Every step in order on the current file.
  CleanExtractionChain,
  // Single steps by key on a file dropped onto it.
  OldMenu,
};

}  // namespace lintrove
