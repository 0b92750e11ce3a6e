// The recovery after a failure: a pause, the one message, a pause, the restart.
// The kind of failure is shown nowhere: every failure gives the same message.
#include "workbench/recovery.h"

#include "workbench/flow.h"
#include "workbench/messages/recovery.h"

namespace lintrove {

void RecoverFromError(Workbench& wb) {
  // What the failed step left in memory goes to disk before the pauses
  // would flush it: a full disk that failed one file fails the others too,
  // and those failures belong to the one being recovered from.
  wb.io.settleFiles();
  wb.io.pauseSeconds(1);
  wb.io.clearScreen();
  // No colour of its own: the message shows in whatever colour the failed
  // step left set. With no language chosen the screen stays blank.
  if (!pick(messages::CannotBeDone, wb.state.language).empty()) {
    printMessage(wb, messages::CannotBeDone, LineEnd::Yes);
  }
  wb.io.pauseSeconds(2);
  wb.io.restartProgram();
}

}  // namespace lintrove
