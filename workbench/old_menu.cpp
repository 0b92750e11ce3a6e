// The old menu: single steps by key on the current file, which a drop onto
// the window replaces. Each call draws the menu, waits and handles one key;
// "draw again" is the return of Screen::OldMenu, and nothing is lost by it
// because the menu keeps no state of its own.
//
// The wait never empties the key buffer: keys pressed while a step ran are
// read one per pass afterwards, except the oldest, which the drawing takes
// away (it is most often the key that ended the step's finished screen).
#include "workbench/old_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "scripts/direct_extraction.h"
#include "workbench/flow.h"
#include "workbench/messages/old_menu.h"
#include "workbench/steps/correction.h"
#include "workbench/steps/extensions.h"
#include "workbench/steps/extraction.h"
#include "workbench/steps/file_intake.h"
#include "workbench/steps/merge.h"
#include "workbench/steps/parts.h"
#include "workbench/steps/preparation.h"

namespace lintrove {

namespace {

constexpr std::string_view EnterKey = "\r";

constexpr int Green = 2;
constexpr int Grey = 7;
constexpr int LightBlue = 9;
constexpr int White = 15;
constexpr int Yellow = 44;
constexpr int FileRow = 9;
constexpr int Italian = 4;

void draw(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  if (state.nombrearchivo.empty()) TakeDroppedFile(wb);
  io.clearScreen();
  io.setColor(Green);
  for (const Message& entry : messages::OldMenuTopEntries) printMessage(wb, entry, LineEnd::Yes);
  if (state.language == Italian) io.printText(messages::OldMenuItalianMergeLine, LineEnd::Yes);
  io.setColor(White);
  io.printText(messages::OldMenuRule, LineEnd::Yes);
  io.setColor(Green);
  for (const Message& entry : messages::OldMenuBottomEntries) {
    printMessage(wb, entry, LineEnd::Yes);
  }
  io.setColor(White);
  io.printText(messages::OldMenuRule, LineEnd::Yes);
  io.setColor(Grey);
  printMessage(wb, messages::OldMenuDragLine, LineEnd::Yes);
  io.readKey();
}

// The key that ends the wait, or nothing when a drop has replaced the
// current file (the menu is then drawn again).
std::optional<Text> waitForKey(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  for (;;) {
    io.limitRate(10);
    io.setCursor(FileRow, 1);
    io.setColor(Yellow);
    io.printText(state.nombrearchivo, LineEnd::No);
    if (io.droppedCount() != 0) {
      TakeDroppedFile(wb);
      return std::nullopt;
    }
    Text keyPressed = io.readKey();
    if (!keyPressed.empty()) return keyPressed;
  }
}

// Keys 4 and 0 (and every key that is not a digit) have no step: with an
// existing current file the menu goes on into the extraction step without
// calling it, so the step's end has no caller and ends in the recovery.
void keyWithoutStep(Workbench& wb) {
  Platform& io = wb.io;
  io.printText("", LineEnd::Yes);
  if (!io.fileExists(wb.state.nombrearchivo)) {
    io.printText(messages::OldMenuFileMissing, LineEnd::Yes);
    io.waitKey();
    return;
  }
  io.printText(messages::OldMenuFileExists, LineEnd::Yes);
  io.clearScreen();
  io.printText("", LineEnd::Yes);
  io.setColor(Grey);
  // With option 4 or 0 the step only splits the name and clears the screen.
  ExtractTexts(wb);
  throw Failure(ErrorNumber::NoCaller, "old menu key " + std::to_string(wb.state.option));
}

void runStep(Workbench& wb) {
  switch (wb.state.option) {
    case 9:
      ChangeExtensions(wb);
      return;
    case 7:
      PrepareText(wb);
      return;
    case 8:
      CorrectText(wb);
      return;
    case 1:
      SplitText(wb);
      return;
    case 2:
    case 3:
      ExtractTexts(wb);
      return;
    case 6:
      MergeTranslation(wb);
      return;
    case 5:
      // Listed nowhere; runs an empty step.
      return;
    default:
      keyWithoutStep(wb);
      return;
  }
}

}  // namespace

Screen OldMenu(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  draw(wb);
  const std::optional<Text> keyPressed = waitForKey(wb);
  if (!keyPressed || *keyPressed == EnterKey) return Screen::OldMenu;

  state.option = keyValue(*keyPressed);
  io.clearScreen();
  io.setColor(Grey);
  if (*keyPressed == "0") {
    // Sets the current file to the first file dropped for it; what follows
    // prints on below its last line, in the colour it left.
    ExtractFromScripts(wb);
    // Its fetches were all by index, so its drop is still pending with the
    // order past its end: the wait would take "" from it as the current
    // file at every pass and never read a key. That drop has been used; one
    // made during its closing wait stays for the next pass.
    io.finishDropIfStill(state.scriptsDrop);
  }
  if (state.nombrearchivo.empty()) return Screen::OldMenu;

  io.printText(messages::OldMenuCurrentFile, LineEnd::No);
  io.setColor(LightBlue);
  io.printText(state.nombrearchivo, LineEnd::Yes);
  io.printText("", LineEnd::Yes);
  runStep(wb);
  return Screen::OldMenu;
}

}  // namespace lintrove
