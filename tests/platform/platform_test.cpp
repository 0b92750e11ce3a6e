// The facade on the headless backend: key waits, the waits' virtual time,
// the window close, the end of the run, the bell pause, flushing before
// waits, and the outermost catch of runLogic.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/run.h"
#include "tests/support/expect_failure.h"
#include "tests/support/temp_dir.h"

namespace lintrove {
namespace {

using lintrove::testing::expectFailure;
using lintrove::testing::readBytes;
using lintrove::testing::TempDir;

// user is declared before io, so it is built first and exists when io's constructor receives it.
// The destructor closes every file number a test left open.
class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() : io(user) {}
  ~PlatformTest() override { io.closeAllFiles(); }

  // Reads straight from the input queue until the empty string, which marks an empty buffer.
  std::vector<Text> drainKeys() {
    std::vector<Text> keys;
    for (Text key = io.input().readKey(); !key.empty(); key = io.input().readKey()) keys.push_back(key);
    return keys;
  }

  HeadlessBackend user;
  Platform io;
};

struct WaitKeyCase {
  std::string name;
  std::vector<Text> waiting;   // keys in the buffer before the wait
  bool modifier = false;       // the key that ends the wait is a modifier
  std::vector<Text> buffered;  // the buffer after the wait
};

class WaitKey : public PlatformTest, public ::testing::WithParamInterface<WaitKeyCase> {};

// The waiting keys go into the buffer before the wait starts, yet the wait still ends at 500 ms.
// The wait therefore ends on the next key-down, not on a key found in the buffer.
TEST_P(WaitKey, EndsAtTheNextKeyDown) {
  const WaitKeyCase& c = GetParam();
  for (const Text& key : c.waiting) io.input().keyDown(key);
  // at sets the moment for the action added by the next call on user.
  user.at(500);
  if (c.modifier) {
    user.pressModifier();
  } else {
    user.press("n");
  }
  io.waitKey();
  EXPECT_EQ(user.nowMs(), 500);
  EXPECT_EQ(drainKeys(), c.buffered);
}

// Fifteen keys fill the buffer exactly, so the "n" pressed during the wait is the key that is
// lost.
std::vector<Text> fifteenKeys() { return std::vector<Text>(15, "k"); }

const WaitKeyCase WaitKeyCases[] = {
    {.name = "character_key_stays_in_the_buffer", .waiting = {}, .modifier = false, .buffered = {"n"}},
    {.name = "waiting_keys_do_not_end_it", .waiting = {"a", "b"}, .modifier = false, .buffered = {"a", "b", "n"}},
    {.name = "modifier_ends_it_and_adds_nothing", .waiting = {"a"}, .modifier = true, .buffered = {"a"}},
    {.name = "key_lost_to_a_full_buffer_still_ends_it", .waiting = fifteenKeys(), .modifier = false,
     .buffered = fifteenKeys()},
};

INSTANTIATE_TEST_SUITE_P(Platform, WaitKey, ::testing::ValuesIn(WaitKeyCases),
                         [](const auto& info) { return info.param.name; });

// Zero-length pauses cost nothing, so the clock stays at 2250.
TEST_F(PlatformTest, PausesCostExactlyTheirVirtualTime) {
  io.pauseSeconds(2);
  EXPECT_EQ(user.nowMs(), 2000);
  io.pauseMs(250);
  EXPECT_EQ(user.nowMs(), 2250);
  io.pauseMs(0);
  io.pauseSeconds(0);
  EXPECT_EQ(user.nowMs(), 2250);
}

// Each call waits until 1000/n ms after the previous call. Trace: 0, then 100. After a 30 ms pause
// it waits only 70 ms, reaching 200. A rate of 4 gives a 250 ms period, so 450. After a 500 ms
// pause the clock is at 950, past 550, so there is no wait, and the next call gives 1050. A rate
// of 0 fails with IllegalFunctionCall.
TEST_F(PlatformTest, LimitRateSpacesPassesFromThePreviousCall) {
  // The first call has no earlier pass to space from.
  io.limitRate(10);
  EXPECT_EQ(user.nowMs(), 0);
  io.limitRate(10);
  EXPECT_EQ(user.nowMs(), 100);
  // Work done within a pass counts towards its period.
  io.pauseMs(30);
  io.limitRate(10);
  EXPECT_EQ(user.nowMs(), 200);
  io.limitRate(4);
  EXPECT_EQ(user.nowMs(), 450);
  // A pass that took longer than the period is not made to wait.
  io.pauseMs(500);
  io.limitRate(10);
  EXPECT_EQ(user.nowMs(), 950);
  io.limitRate(10);
  EXPECT_EQ(user.nowMs(), 1050);
  expectFailure(ErrorNumber::IllegalFunctionCall, [&] { io.limitRate(0); });
}

// The literal is split because "\x07cd" would be read as a single hex escape. Each BEL is a 250 ms
// pause that prints nothing. The call at 100 ms falls inside that pause and sees only "ab". Two
// more bells take the clock from 250 to 750.
TEST_F(PlatformTest, BellIsAQuarterSecondPauseBetweenThePartsOfTheText) {
  std::string duringPause;
  user.at(100).call([&] { duringPause = io.screen().rowText(1); });
  io.printText("ab\x07" "cd", LineEnd::Yes);
  EXPECT_EQ(user.nowMs(), 250);
  EXPECT_EQ(duringPause.substr(0, 3), "ab ");
  EXPECT_EQ(io.screen().rowText(1).substr(0, 5), "abcd ");
  EXPECT_EQ(io.screen().cursorRow(), 2);
  io.printText("\x07\x07", LineEnd::No);
  EXPECT_EQ(user.nowMs(), 750);
}

// Each wait, run once the close has happened at 500 ms.
struct CloseCase {
  std::string name;
  std::function<void(Platform&)> wait;
};

class CloseDuringWait : public PlatformTest, public ::testing::WithParamInterface<CloseCase> {};

// Every wait throws WindowClosed at the moment of the close, leaving the clock at 500 and not at
// the wait's full length.
TEST_P(CloseDuringWait, EndsTheWaitAtOnce) {
  user.at(500).close();
  EXPECT_THROW(GetParam().wait(io), WindowClosed);
  EXPECT_EQ(user.nowMs(), 500);
}

// limitRate is called twice because the first call has no earlier pass to wait from. Three bells
// would last 750 ms, and endRun waits for a key.
const CloseCase CloseCases[] = {
    {.name = "pauseSeconds", .wait = [](Platform& io) { io.pauseSeconds(10); }},
    {.name = "pauseMs", .wait = [](Platform& io) { io.pauseMs(10'000); }},
    {.name = "waitKey", .wait = [](Platform& io) { io.waitKey(); }},
    {.name = "limitRate", .wait = [](Platform& io) { io.limitRate(1); io.limitRate(1); }},
    {.name = "bell", .wait = [](Platform& io) { io.printText(std::string(3, '\x07'), LineEnd::No); }},
    {.name = "endRun", .wait = [](Platform& io) { io.endRun(); }},
};

INSTANTIATE_TEST_SUITE_P(Platform, CloseDuringWait, ::testing::ValuesIn(CloseCases),
                         [](const auto& info) { return info.param.name; });

// The window is closed directly on the input queue, so every operation, including those that never
// wait, throws. The missing file and the empty link list show that each throw comes before the
// operation takes effect.
TEST_F(PlatformTest, AfterACloseEveryOperationStops) {
  TempDir dir;
  const std::vector<std::pair<std::string, std::function<void()>>> operations = {
      {"printText", [&] { io.printText("x", LineEnd::No); }},
      {"clearScreen", [&] { io.clearScreen(); }},
      {"setCursor", [&] { io.setCursor(1, 1); }},
      {"setColor", [&] { io.setColor(7); }},
      {"readKey", [&] { io.readKey(); }},
      {"clearKeys", [&] { io.clearKeys(); }},
      {"droppedCount", [&] { io.droppedCount(); }},
      {"nextDroppedPath", [&] { io.nextDroppedPath(); }},
      {"openFile", [&] { io.openFile(1, dir.file("f"), FileMode::Output); }},
      {"fileExists", [&] { io.fileExists(dir.file("f")); }},
      {"openLink", [&] { io.openLink("https://example.org"); }},
      {"restartProgram", [&] { io.restartProgram(); }},
      {"setTitle", [&] { io.setTitle("t"); }},
  };
  io.input().closeWindow();
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    EXPECT_THROW(operation(), WindowClosed);
  }
  EXPECT_FALSE(testing::exists(dir.file("f")));
  EXPECT_TRUE(user.openedLinks().empty());
}

// Each wait, and what the file written before it holds on disk meanwhile.
struct FlushCase {
  std::string name;
  std::function<void(Platform&)> wait;
};

class FlushBeforeWait : public PlatformTest, public ::testing::WithParamInterface<FlushCase> {};

// The scripted call reads the file 50 ms into the wait, and the modifier press then ends a key
// wait. The expected "\r\n" is the line end that writeLine adds.
TEST_P(FlushBeforeWait, WrittenLinesAreOnDiskDuringTheWait) {
  TempDir dir;
  const std::string path = dir.file("out.txt");
  io.openFile(1, path, FileMode::Output);
  io.writeLine(1, "first");
  std::string onDisk = "not read";
  user.after(50).call([&] { onDisk = readBytes(path); }).pressModifier();
  GetParam().wait(io);
  EXPECT_EQ(onDisk, "first\r\n");
}

const FlushCase FlushCases[] = {
    {.name = "waitKey", .wait = [](Platform& io) { io.waitKey(); }},
    {.name = "pauseSeconds", .wait = [](Platform& io) { io.pauseSeconds(1); }},
    {.name = "pauseMs", .wait = [](Platform& io) { io.pauseMs(100); }},
    {.name = "limitRate", .wait = [](Platform& io) { io.limitRate(5); io.limitRate(5); }},
};

INSTANTIATE_TEST_SUITE_P(Platform, FlushBeforeWait, ::testing::ValuesIn(FlushCases),
                         [](const auto& info) { return info.param.name; });

// endRun closes the open files and drops the waiting "a". It writes the prompt on row 11 in the
// current colour 2, padded with spaces over all 75 columns of the row. The modifier at 200 ms does
// not end it; "x" at 300 ms does, and endRun throws RunEnded with code 0.
TEST_F(PlatformTest, EndRunPromptsOnRow11AndEndsAtACharacterKey) {
  TempDir dir;
  io.openFile(3, dir.file("left open"), FileMode::Output);
  io.writeLine(3, "kept");
  io.setCursor(11, 1);
  io.printText(std::string(75, '#'), LineEnd::No);
  io.setCursor(2, 1);
  io.setColor(2);
  io.printText("Archivo vacio", LineEnd::Yes);
  io.input().keyDown("a");  // waiting before the prompt: discarded

  std::string row11;
  int promptColour = -1;
  int restColour = -1;
  user.at(100).call([&] {
        const TextScreen screen = io.screen();
        row11 = screen.rowText(11);
        promptColour = screen.uniformForeground(11, 1, 25);
        restColour = screen.uniformForeground(11, 26, 75);
      })
      .at(200).pressModifier()
      .at(300).press("x");
  try {
    io.endRun();
    ADD_FAILURE() << "endRun returned";
  } catch (const RunEnded& ended) {
    EXPECT_EQ(ended.exitCode, 0);
  }
  EXPECT_EQ(user.nowMs(), 300);
  EXPECT_EQ(row11, "Press any key to continue" + std::string(50, ' '));
  EXPECT_EQ(promptColour, 2);
  EXPECT_EQ(restColour, 2);
  // The files were closed, with what was written.
  EXPECT_EQ(readBytes(dir.file("left open")), "kept\r\n");
  // Reopening file number 3 succeeds, so endRun released that number; readLine returns the line
  // without its "\r\n".
  io.openFile(3, dir.file("left open"), FileMode::LineInput);
  EXPECT_EQ(io.readLine(3), "kept");
}

// Row 12, column 76 and colour 256 all fail, while row 11, column 75 and colour 15 are used
// elsewhere.
TEST_F(PlatformTest, ScreenFailuresCarryTheirNumber) {
  expectFailure(ErrorNumber::IllegalFunctionCall, [&] { io.setCursor(12, 1); });
  expectFailure(ErrorNumber::IllegalFunctionCall, [&] { io.setCursor(1, 76); });
  expectFailure(ErrorNumber::IllegalFunctionCall, [&] { io.setColor(256); });
}

TEST_F(PlatformTest, RestartAndLinkReachTheirOwners) {
  EXPECT_THROW(io.restartProgram(), RestartRequested);
  io.openLink("https://www.renpy.org/doc/html/translation.html");
  EXPECT_EQ(user.openedLinks(), std::vector<std::string>{"https://www.renpy.org/doc/html/translation.html"});
  io.setTitle("Lintrove Quillmar, KT4");
  EXPECT_EQ(user.title(), "Lintrove Quillmar, KT4");
}

struct RunCase {
  std::string name;
  std::function<void(Platform&)> logic;
  int exitCode = 0;
  std::string errorOutput;
};

class RunLogic : public PlatformTest, public ::testing::WithParamInterface<RunCase> {};

// Whatever the way the logic ends, the line written before it is on disk afterwards, so runLogic
// closes the files on every outcome. stderr is captured to compare the error line.
TEST_P(RunLogic, ExitCodeAndFilesClosed) {
  TempDir dir;
  const std::string path = dir.file("work.txt");
  const RunCase& c = GetParam();
  ::testing::internal::CaptureStderr();
  const int exitCode = runLogic(io, [&](Platform& platform) {
    platform.openFile(1, path, FileMode::Output);
    platform.writeLine(1, "written");
    c.logic(platform);
  });
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, c.exitCode);
  EXPECT_EQ(errors, c.errorOutput);
  EXPECT_EQ(readBytes(path), "written\r\n");
}

// A return, a RunEnded and a window close all give 0 with no output. A close makes the next
// readKey throw WindowClosed, and runLogic catches it. An error-numbered failure and
// std::bad_alloc give 1 and print "error" with the number and message.
const RunCase RunCases[] = {
    {.name = "returns", .logic = [](Platform&) {}, .exitCode = 0, .errorOutput = ""},
    {.name = "run_ended", .logic = [](Platform&) { throw RunEnded{0}; }, .exitCode = 0, .errorOutput = ""},
    {.name = "window_closed", .logic = [](Platform& io) { io.input().closeWindow(); io.readKey(); },
     .exitCode = 0, .errorOutput = ""},
    {.name = "failure_before_recovery", .logic = [](Platform& io) { io.setCursor(0, 0); }, .exitCode = 1,
     .errorOutput = "error 5: Illegal function call (cursor 0,0)\n"},
    {.name = "out_of_memory", .logic = [](Platform&) { throw std::bad_alloc(); }, .exitCode = 1,
     .errorOutput = "error 7: Out of memory\n"},
};

INSTANTIATE_TEST_SUITE_P(Platform, RunLogic, ::testing::ValuesIn(RunCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lintrove
