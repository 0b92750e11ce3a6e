// Runs the tool from Main on the headless backend and takes pictures of the
// screen and the state at moments of the scripted user's choosing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/text_screen.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/main.h"
#include "workbench/state.h"

namespace lintrove::testing {

// What the screen and the state looked like at one moment.
struct Snapshot {
  bool taken = false;
  TextScreen screen;
  int language = -1;
  int option = -1;
  std::int64_t atMs = -1;
};

// A row as text, without its trailing blanks.
inline std::string trimmed(const TextScreen& screen, int row) {
  std::string text = screen.rowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Every entry of the table is "", checked cell by cell.
inline ::testing::AssertionResult allEmpty(const TextTable& table) {
  for (std::int64_t row = 0; row <= table.maxRow(); ++row) {
    for (int column = 0; column <= table.maxColumn(); ++column) {
      if (!table.get(row, column).empty()) {
        return ::testing::AssertionFailure() << "row " << row << ", column " << column
                                             << " holds \"" << table.get(row, column) << "\"";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The program started again on the same folders, as a user starts it the
// next day: a scripted user of its own, a new platform, and the shared state
// as at a start.
class LaterRun {
 public:
  explicit LaterRun(State& state) : io(user), wb{io, state} { state.reset(); }
  // Runs Main until the scripted user closes the window.
  void runMain() { EXPECT_THROW(Main(wb), WindowClosed); }

  HeadlessBackend user;
  Platform io;
  Workbench wb;
};

class MainTest : public WorkbenchTest {
 protected:
  // Runs Main until the scripted user closes the window (the script's last action).
  void runMain() { EXPECT_THROW(Main(wb), WindowClosed); }

  // An action that records the moment into `into`.
  std::function<void()> take(Snapshot& into) {
    return [this, &into] {
      into = {.taken = true,
              .screen = io.screen(),
              .language = state.language,
              .option = state.option,
              .atMs = user.nowMs()};
    };
  }

  // The path of a new file in the test's folder holding `bytes`.
  std::string file(std::string_view name, std::string_view bytes) {
    const std::string path = dir.file(name);
    writeBytes(path, bytes);
    return path;
  }
};

}  // namespace lintrove::testing
