// The drop screen. The count of dropped files is printed once per drawing,
// with the count of that moment; a later drop replaces the pending one
// without a new count, and what follows the key reads the count anew.
#include "workbench/drop_screen.h"

#include "workbench/flow.h"
#include "workbench/messages/common.h"
#include "workbench/messages/intake.h"
#include "workbench/steps/file_intake.h"

namespace lintrove {

Screen DropScreen(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  io.setColor(15);
  io.clearScreen();
  io.setCursor(2, 1);
  printMessage(wb, messages::DropPrompt, LineEnd::Yes);

  bool dropCountShown = false;
  Text keyPressed;
  while (keyPressed.empty()) {
    io.clearKeys();
    io.limitRate(10);
    if (!dropCountShown) {
      if (const int count = io.droppedCount(); count != 0) {
        printNumber(io, count, LineEnd::No);
        io.printText(messages::DroppedFilesWord, LineEnd::Yes);
        dropCountShown = true;
      }
    }
    keyPressed = io.readKey();
  }
  if (io.droppedCount() == 0) return Screen::DropScreen;

  io.clearScreen();
  io.setColor(7);
  if (io.droppedCount() == 1) {
    // Fetching the one path finishes the drop.
    TakeDroppedFile(wb);
  } else {
    CombineDropped(wb);
    state.nombrearchivo = state.filePath + Text(CombinedFileName);
  }
  state.option = 2;
  return Screen::CleanExtractionChain;
}

}  // namespace lintrove
