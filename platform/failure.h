// The one failure type of the platform, and the small control-flow types that
// carry a restart, the end of the run and a window close up to the main loop.
//
// Every failing platform operation throws `Failure` with an error number; the
// main loop hands it to the recovery once that is armed. The control-flow
// types are not failures and do not derive from `Failure`, so a catch of one
// never swallows another.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lintrove {

// Error numbers, with the values the tool's users know from BASIC-era tools.
enum class ErrorNumber {
  IllegalFunctionCall = 5,   // a value outside what an operation takes
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,   // a table index outside its bounds
  BadFileNameOrNumber = 52,  // a file number outside 1..255 or not open
  FileNotFound = 53,
  BadFileMode = 54,          // an operation the file's mode does not offer
  FileAlreadyOpen = 55,
  FileAlreadyExists = 58,
  InputPastEnd = 62,
  PermissionDenied = 70,
  PathFileAccessError = 75,  // a folder given as a file, an unreadable file
  PathNotFound = 76,
  NoCaller = 3,              // a step came to its end with no caller ("RETURN without GOSUB")
};

// The text of an error number, for the rare places that show one.
std::string_view errorText(ErrorNumber number);

class Failure : public std::runtime_error {
 public:
  Failure(ErrorNumber number, std::string context);
  ErrorNumber number() const { return number_; }
  const std::string& context() const { return context_; }

 private:
  ErrorNumber number_;
  std::string context_;
};

// The program restarts at the language menu (restartProgram).
struct RestartRequested {};

// The run ends with exit code 0 (endRun after its key, or a window close).
struct RunEnded {
  int exitCode = 0;
};

// The window was closed: the logic stops at its next platform call.
struct WindowClosed {};

}  // namespace lintrove
