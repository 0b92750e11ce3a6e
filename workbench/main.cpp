// The main routine: start-up, the loop over "the screen that comes next", and
// the restart. Where each way out of a screen or step is caught:
//   a plain return         -> the caller goes on; a screen names the next one
//   LeaveForMainMenu       -> ShowScreens: MainMenu next, no step call pending
//   Failure, recovery armed -> Main: disarm, RecoverFromError, then restart
//   Failure, not armed     -> out of Main (start-up, or inside the recovery)
//   RestartRequested       -> Main: close files, reset state, start-up again
//   RunEnded, WindowClosed -> out of Main, to the process's exit
#include "workbench/main.h"

#include <malloc.h>

#include <memory>
#include <string_view>

#include "workbench/chain.h"
#include "workbench/drop_screen.h"
#include "workbench/flow.h"
#include "workbench/menus.h"
#include "workbench/old_menu.h"
#include "workbench/recovery.h"

namespace lintrove {

namespace {

constexpr std::string_view WindowTitle = "Lintrove Quillmar, KT4";

void StartUp(Workbench& wb) {
  wb.io.openScreen();
  wb.io.waitForWindow();
  wb.io.setTitle(WindowTitle);
  wb.io.armRecovery();
}

// Never returns normally: only an exception leaves it.
[[noreturn]] void ShowScreens(Workbench& wb) {
  Screen next = Screen::LanguageMenu;
  for (;;) {
    try {
      next = ShowScreen(wb, next);
    } catch (const LeaveForMainMenu&) {
      next = Screen::MainMenu;
    }
  }
}

// Everything back to its start values; the window, a pending drop and the
// acceptance of drops stay as they are.
void Restart(Workbench& wb) {
  wb.io.closeAllFiles();
  wb.state.reset();
  // Hand the pages of a large script back, so the idle tool holds no more
  // than its tables.
  malloc_trim(0);
  wb.io.disarmRecovery();
}

}  // namespace

Screen ShowScreen(Workbench& wb, Screen screen) {
  switch (screen) {
    case Screen::LanguageMenu:
      return LanguageMenu(wb);
    case Screen::MainMenu:
      return MainMenu(wb);
    case Screen::DropScreen:
      return DropScreen(wb);
    case Screen::CleanExtractionChain:
      return CleanExtractionChain(wb);
    case Screen::OldMenu:
      return OldMenu(wb);
  }
  return Screen::LanguageMenu;  // not reached: every enumerator is handled
}

void Main(Workbench& wb) {
  for (;;) {
    bool recover = false;
    try {
      StartUp(wb);
      ShowScreens(wb);
    } catch (const RestartRequested&) {
    } catch (const Failure&) {
      if (!wb.io.recoveryArmed()) throw;
      recover = true;
    }
    if (recover) {
      // Disarmed first, so a failure inside the recovery passes out of Main
      // as one before arming does.
      wb.io.disarmRecovery();
      try {
        RecoverFromError(wb);
      } catch (const RestartRequested&) {
      }
    }
    Restart(wb);
  }
}

void Main(Platform& io) {
  // The tables are large: one State for the whole process, reset at restarts.
  const auto state = std::make_unique<State>();
  Workbench wb{io, *state};
  Main(wb);
}

}  // namespace lintrove
