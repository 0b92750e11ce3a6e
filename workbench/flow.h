// How screens and steps hand control on, beyond a plain return, and the
// printing habits every screen shares.
//
// Where each ending is caught:
//   LeaveForMainMenu  -> Main, which shows MainMenu with no step call pending
//   RestartRequested  -> Main, which resets the state and starts from the top
//   Failure           -> Main, which runs RecoverFromError and then restarts
//   RunEnded, WindowClosed -> out of Main, to the process's exit
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "workbench/messages/common.h"
#include "workbench/messages/message.h"
#include "workbench/state.h"

namespace lintrove {

// The extraction step found no current file: MainMenu comes next, and every
// routine waiting for the step is abandoned.
struct LeaveForMainMenu {};

// Prints a number as the screens show it: its text (" 5", "-3") and one blank.
inline void printNumber(Platform& io, std::int64_t value, LineEnd end) {
  io.printText(numberText(value) + " ", end);
}

// Prints the version of `message` for the chosen language.
inline void printMessage(Workbench& wb, const Message& message, LineEnd end) {
  wb.io.printText(pick(message, wb.state.language), end);
}

// Most steps begin (and several end) by closing numbers 1 to 5, whatever an
// earlier step that stopped early left open.
inline void closeFilesOneToFive(Platform& io) {
  for (int number = 1; number <= 5; ++number) io.closeFile(number);
}

// The number of lines of a file as line input reads them; the file is opened
// under `number` and closed again.
inline std::int64_t countLines(Platform& io, int number, std::string_view name) {
  io.openFile(number, name, FileMode::LineInput);
  std::int64_t count = 0;
  while (!io.atEnd(number)) {
    io.readLine(number);
    ++count;
  }
  io.closeFile(number);
  return count;
}

// Waits for a key pressed during the wait itself: each pass, at 10 a second,
// throws away the keys already waiting before it reads one, so keys left over
// from a step or typed ahead never answer.
inline Text readFreshKey(Platform& io) {
  Text keyPressed;
  while (keyPressed.empty()) {
    io.clearKeys();
    io.limitRate(10);
    keyPressed = io.readKey();
  }
  return keyPressed;
}

// The end of a step run by itself from the old menu: two empty lines, the
// finished word in green, and a key.
inline void showFinishedWord(Workbench& wb) {
  wb.io.printText("", LineEnd::Yes);
  wb.io.printText("", LineEnd::Yes);
  wb.io.setColor(2);
  printMessage(wb, messages::FinishedWord, LineEnd::Yes);
  wb.io.waitKey();
}

}  // namespace lintrove
