// The language menu and the main menu.
//
// The language menu empties the key buffer once, when drawn; the main menu
// empties it at every pass of its wait, so only a key pressed during that
// pass's pause chooses (keys left over from a step choose nothing).
#include "workbench/menus.h"

#include <string_view>

#include "scripts/direct_extraction.h"
#include "workbench/flow.h"
#include "workbench/messages/menus.h"

namespace lintrove {

namespace {

constexpr std::string_view TutorialLink = LINTROVE_TUTORIAL_LINK;
constexpr std::string_view EnterKey = "\r";

}  // namespace

Screen LanguageMenu(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  state.option = 0;
  io.clearScreen();
  io.setColor(15);
  // Ten lines from row 1: the line end after the last entry, on row 10,
  // scrolls the print area, so the entries end up on rows 1, 3, 5, 7 and 9.
  for (const ScreenText& entry : messages::LanguageMenuEntries) {
    io.printText("", LineEnd::Yes);
    io.printText(entry, LineEnd::Yes);
  }
  io.clearKeys();
  Text keyPressed;
  while (keyPressed.empty()) {
    io.limitRate(10);
    keyPressed = io.readKey();
  }
  if (keyPressed == EnterKey) return Screen::LanguageMenu;

  state.menuChoice = keyValue(keyPressed);
  if (state.menuChoice >= 1 && state.menuChoice <= 4) {
    state.language = state.menuChoice;
    return Screen::MainMenu;
  }
  if (state.menuChoice == 9) io.openLink(TutorialLink);
  return Screen::LanguageMenu;
}

Screen MainMenu(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  for (std::int64_t row = 1; row <= state.seenCount; ++row) {
    state.seenTable.at(row, 1).clear();
    state.seenTable.at(row, 2).clear();
  }
  state.seenCount = 0;
  io.finishDrop();
  io.acceptDrops();
  state.nombrearchivo.clear();
  io.clearScreen();
  io.setColor(15);
  for (const Message& entry : messages::MainMenuEntries) {
    io.printText("", LineEnd::Yes);
    printMessage(wb, entry, LineEnd::Yes);
  }
  state.menuChoice = keyValue(readFreshKey(io));
  switch (state.menuChoice) {
    case 1:
      return Screen::DropScreen;
    case 2:
      ExtractFromScripts(wb);
      return Screen::MainMenu;
    case 3:
      return Screen::OldMenu;
    default:
      return Screen::MainMenu;
  }
}

}  // namespace lintrove
