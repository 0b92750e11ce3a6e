// The one interface through which the tool's logic reaches its surroundings:
// the text screen, keyboard, dropped files, waits, files by number, the link,
// the end of the run and the restart.
//
// Every operation first checks for a window close and then throws
// WindowClosed, so the logic stops at its next platform call (at once inside
// pauses and key waits). A failing operation throws Failure with its number.
#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>

#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/input_queue.h"
#include "platform/text.h"
#include "platform/text_screen.h"

namespace lintrove {

class Platform {
 public:
  explicit Platform(Backend& backend);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Start-up.
  void openScreen();
  void waitForWindow();
  void setTitle(std::string_view title);

  // The screen. Texts are code page 437 bytes.
  void clearScreen();
  void setCursor(int row, int column);
  void setColor(int colour);
  // Byte 7 in the text is a 250 ms pause (no sound).
  void printText(std::string_view text, LineEnd end);
  // A copy of the screen model, taken under the lock (the window draws from it).
  TextScreen screen() const;

  // The keyboard.
  // "" when no key waits, else one byte, or a zero byte and a scan code.
  Text readKey();
  void clearKeys();
  // Ignores keys already waiting and returns at the next key down of any key,
  // modifiers and lock keys included; a character key stays in the buffer.
  void waitKey();

  // Dropped files.
  void acceptDrops();
  int droppedCount();
  Text droppedPath(int index);
  Text nextDroppedPath();
  void finishDrop();
  // Each drop taken gets the next number from 1; 0 when none is pending.
  std::uint64_t dropNumber();
  // Finishes the pending drop when it is still the drop of that number; one
  // made since then stays pending.
  void finishDropIfStill(std::uint64_t dropNumber);

  // Waits. Both sleep in slices of at most 9 ms and flush written files first.
  void pauseSeconds(int seconds);
  // Caps a loop at `passesPerSecond` passes: sleeps until 1/passesPerSecond
  // has gone by since the previous call.
  void limitRate(int passesPerSecond);
  void pauseMs(std::int64_t ms);

  // Files by number (see files.h for each rule).
  void openFile(int number, std::string_view name, FileMode mode);
  void closeFile(int number);
  void closeAllFiles() noexcept;
  // Puts every buffered write on disk where it can; one that fails is
  // dropped without a failure (see FileTable::settleAll).
  void settleFiles() noexcept;
  std::int64_t fileLength(int number);
  // The three operations that run once per byte are inline: a close check
  // and, inside a file's window, a compare and a load or store.
  bool atEnd(int number) {
    checkClosed();
    return files_.atEnd(number);
  }
  Text readLine(int number);
  Text readItem(int number);
  LineItem readLineItem(int number);
  void writeLine(int number, std::string_view text);
  std::uint8_t readByte(int number) {
    checkClosed();
    return files_.readByte(number);
  }
  void writeByte(int number, std::uint8_t byte) {
    checkClosed();
    files_.writeByte(number, byte);
  }
  bool fileExists(std::string_view name);
  void deleteFiles(std::string_view name);
  void renameFile(std::string_view from, std::string_view to);

  // Opens the link with the desktop's opener and waits for it; never fails.
  void openLink(std::string_view url);

  // Ends the run: closes all files, blanks row 11, prints "Press any key to
  // continue" there in the current colours, discards waiting keys and throws
  // RunEnded{0} after the next key that gives a character (or WindowClosed).
  [[noreturn]] void endRun();
  // Throws RestartRequested; the main loop closes the files and resets the state.
  [[noreturn]] void restartProgram();

  // Whether failures go to the recovery. The main loop reads it.
  void armRecovery() { recoveryArmed_ = true; }
  void disarmRecovery() { recoveryArmed_ = false; }
  bool recoveryArmed() const { return recoveryArmed_; }

  // The backend's side.
  InputQueue& input() { return input_; }
  Backend& backend() { return backend_; }

 private:
  void checkClosed() {
    if (input_.closed()) throw WindowClosed{};
  }
  void sleepSliced(std::int64_t ms);

  Backend& backend_;
  InputQueue input_;
  FileTable files_;
  mutable std::mutex screenMutex_;
  TextScreen screen_;
  std::int64_t lastPassMs_ = -1;
  bool recoveryArmed_ = false;
};

}  // namespace lintrove
