// The clean-extraction chain. It owns no file: every file operation belongs
// to the steps it calls, but for the deletion of "Definiciones.txt" at the end
// of a several-file chain. Between the calls it sets `option`, shows its
// prompts and waits for the user.
#include "workbench/chain.h"

#include "workbench/flow.h"
#include "workbench/messages/chain.h"
#include "workbench/steps/correction.h"
#include "workbench/steps/extensions.h"
#include "workbench/steps/extraction.h"
#include "workbench/steps/merge.h"
#include "workbench/steps/parts.h"
#include "workbench/steps/preparation.h"

namespace lintrove {

namespace {

// The first text on row 2 from column 2, an empty line, the second text on
// row 4; in the colour in force.
void showPrompt(Workbench& wb, const messages::ChainPrompt& prompt) {
  wb.io.setCursor(2, 2);
  printMessage(wb, prompt.first, LineEnd::Yes);
  wb.io.printText("", LineEnd::Yes);
  printMessage(wb, prompt.second, LineEnd::Yes);
}

// The user translates outside the tool meanwhile: two key downs in a row,
// modifiers and lock keys included, so a single stray press does not go on.
void waitTwoKeyDowns(Platform& io) {
  io.waitKey();
  io.waitKey();
}

}  // namespace

Screen CleanExtractionChain(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;

  ExtractTexts(wb);  // `option` is 2: the top lines of the pairs
  PrepareText(wb);

  io.clearScreen();
  io.setColor(15);
  showPrompt(wb, messages::DividePrompt);
  // Not a key pressed while the extraction or the preparation was running.
  state.option = keyValue(readFreshKey(io));
  io.clearScreen();

  if (state.option == 1) {
    // The parts' names are printed in the prompt's colour; cleared before
    // the next prompt.
    SplitText(wb);
    io.clearScreen();
    showPrompt(wb, messages::PartsPrompt);
    waitTwoKeyDowns(io);
    io.clearScreen();
    JoinParts(wb);
    io.clearScreen();
  } else {
    showPrompt(wb, messages::WholeFilePrompt);
    waitTwoKeyDowns(io);
    io.clearScreen();
  }

  CorrectText(wb);
  io.clearScreen();
  state.option = 6;
  MergeTranslation(wb);
  state.option = 0;
  io.clearScreen();

  // The drop pending now: several files dropped for this chain are still
  // pending (the intake read them by index), one file was fetched and
  // finished the drop, and a drop made meanwhile replaced either.
  if (io.droppedCount() > 1) {
    ChangeExtensions(wb);
    // Missing here is a failure, after the merged file is already in place.
    io.deleteFiles(state.filePath + "Definiciones.txt");
  }

  // No colour of its own: grey, as the correction, merge and change of
  // extensions leave it.
  io.setCursor(2, 2);
  printMessage(wb, messages::ChainFinished, LineEnd::Yes);
  io.waitKey();
  return Screen::MainMenu;
}

}  // namespace lintrove
