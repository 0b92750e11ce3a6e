// A test fixture that runs screens and steps headless: a scripted user on a
// virtual clock, the platform, and the program-wide state, with a fresh
// folder for the files of each test.
//
// The state's tables are large, so one State is allocated for the whole test
// program and reset before each test, as a restart would.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "tests/support/temp_dir.h"
#include "workbench/state.h"

namespace lintrove::testing {

State& sharedState();

class WorkbenchTest : public ::testing::Test {
 protected:
  WorkbenchTest() : io(user), state(sharedState()), wb{io, state} { state.reset(); }
  ~WorkbenchTest() override { io.closeAllFiles(); }

  // The screen as 11 lines of UTF-8 text.
  std::string screen() const { return io.screen().dump(); }
  std::string row(int number) const { return io.screen().rowText(number); }

  HeadlessBackend user;
  Platform io;
  State& state;
  Workbench wb;
  TempDir dir;
};

}  // namespace lintrove::testing
