// The scripted user: when each action plays (a moment, a delay after the
// previous action, a text on the screen), in script order, and the close it
// makes when nothing is left to do.
#include "platform/headless_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace lintrove {
namespace {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() : io(user) {}

  // Waits for the next key down and returns the moment it came.
  std::int64_t nextKeyDownMs() {
    io.waitKey();
    return user.nowMs();
  }

  HeadlessBackend user;
  Platform io;
};

TEST_F(HeadlessTest, ActionsPlayAtTheirMomentAndInScriptOrder) {
  user.at(300).press("a").at(100).press("b").press("c");
  // "b" falls due before "a" but waits for it: the script is played in order.
  io.pauseMs(299);
  EXPECT_EQ(io.readKey(), "");
  io.pauseMs(1);
  EXPECT_EQ(io.readKey(), "a");
  EXPECT_EQ(io.readKey(), "b");
  EXPECT_EQ(io.readKey(), "c");
  EXPECT_TRUE(user.scriptDone());
}

TEST_F(HeadlessTest, AfterCountsFromWhenThePreviousActionPlayed) {
  user.whenShows("ready").press("1").after(300).press("2").after(50).pressModifier();
  io.pauseSeconds(1);
  EXPECT_EQ(io.readKey(), "");
  io.printText("ready", LineEnd::Yes);
  EXPECT_EQ(nextKeyDownMs(), 1000);
  EXPECT_EQ(nextKeyDownMs(), 1300);
  EXPECT_EQ(nextKeyDownMs(), 1350);
  EXPECT_EQ(io.readKey(), "1");
  EXPECT_EQ(io.readKey(), "2");
  EXPECT_EQ(io.readKey(), "");
}

TEST_F(HeadlessTest, ScreenConditionWaitsForTheTextOnOneRow) {
  user.whenShows("Drag the files").press("x");
  io.printText("Drag the", LineEnd::No);
  io.pauseMs(100);
  EXPECT_EQ(io.readKey(), "");
  io.printText(" files", LineEnd::No);
  io.pauseMs(1);
  EXPECT_EQ(io.readKey(), "x");
}

TEST_F(HeadlessTest, TimeAndScreenConditionsMustBothHold) {
  user.at(500).whenShows("go").press("x");
  io.printText("go", LineEnd::No);
  io.pauseMs(400);
  EXPECT_EQ(io.readKey(), "");
  io.pauseMs(200);
  EXPECT_EQ(io.readKey(), "x");
}

TEST_F(HeadlessTest, DropsAndExtendedKeysReachThePlatform) {
  const std::string f1("\0;", 2);
  user.drop({"/refused.rpy"}).call([&] { io.acceptDrops(); }).drop({"/a.rpy", "/b.rpy"}).press(f1);
  io.pauseMs(1);
  EXPECT_EQ(io.droppedCount(), 2);
  EXPECT_EQ(io.nextDroppedPath(), "/a.rpy");
  EXPECT_EQ(io.readKey(), f1);
}

TEST_F(HeadlessTest, ClosesTheWindowAMinuteAfterTheScriptRanOut) {
  user.at(1000).press("x");
  EXPECT_EQ(nextKeyDownMs(), 1000);
  EXPECT_THROW(io.waitKey(), WindowClosed);
  EXPECT_EQ(user.nowMs(), 61'000);
}

TEST_F(HeadlessTest, ClosesTheWindowWhenStuckOnATextThatNeverShows) {
  user.whenShows("never").press("x");
  EXPECT_THROW(io.pauseSeconds(3600), WindowClosed);
  EXPECT_EQ(user.nowMs(), 60'000);
  EXPECT_FALSE(user.scriptDone());
}

TEST_F(HeadlessTest, ATimedActionFarAheadIsNotIdleness) {
  user.at(5 * 60'000).press("late");
  io.waitKey();
  EXPECT_EQ(user.nowMs(), 5 * 60'000);
  EXPECT_EQ(io.readKey(), "late");
}

}  // namespace
}  // namespace lintrove
