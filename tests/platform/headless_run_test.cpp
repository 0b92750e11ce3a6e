// A small routine in the tool's manner run headless from its first call to
// its end: a menu key, a drop of two files, a 2-second pause and the end of
// the run, all on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/cp437.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "platform/run.h"
#include "tests/support/temp_dir.h"

namespace lintrove {
namespace {

// Waits for a key as the menus do: ten passes a second, keys of earlier
// passes thrown away.
Text menuKey(Platform& io) {
  Text key;
  while (key.empty()) {
    io.clearKeys();
    io.limitRate(10);
    key = io.readKey();
  }
  return key;
}

void sampleRoutine(Platform& io) {
  io.openScreen();
  io.waitForWindow();
  io.setTitle("Lintrove Quillmar, KT4");
  io.acceptDrops();
  io.clearScreen();
  io.setColor(15);
  io.printText(ScreenText("1 - Traducción"), LineEnd::Yes);
  if (menuKey(io) != "1") return;

  io.clearScreen();
  io.printText(" Drag the files to this window", LineEnd::Yes);
  while (io.droppedCount() == 0) io.limitRate(10);
  io.printText(numberText(io.droppedCount()) + " ", LineEnd::No);
  io.printText(" archivos", LineEnd::Yes);
  menuKey(io);

  io.setColor(7);
  for (Text path = io.nextDroppedPath(); !path.empty(); path = io.nextDroppedPath()) {
    io.openFile(1, path, FileMode::LineInput);
    io.printText(io.readLine(1), LineEnd::Yes);
    io.closeFile(1);
  }
  io.pauseSeconds(2);
  io.setColor(2);
  io.printText("FINISHED", LineEnd::Yes);
  io.endRun();
}

TEST(HeadlessRun, SampleRoutineFromStartToEnd) {
  testing::TempDir dir;
  testing::writeBytes(dir.file("a.rpy"), "translate spanish strings:\r\n");
  testing::writeBytes(dir.file("b.rpy"), "    old \"Start\"\n");
  HeadlessBackend user;
  Platform io(user);
  std::int64_t droppedAtMs = -1;
  std::int64_t finishedAtMs = -1;
  user.whenShows("1 - Traducción").after(200).press("1")
      .whenShows("Drag the files").after(500).drop({dir.file("a.rpy"), dir.file("b.rpy")})
      .whenShows(" 2  archivos").press("\r")
      .call([&] { droppedAtMs = user.nowMs(); })
      .whenShows("FINISHED").call([&] { finishedAtMs = user.nowMs(); })
      .press("x");

  const auto realStart = std::chrono::steady_clock::now();
  const int exitCode = runLogic(io, sampleRoutine);
  const auto realMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - realStart).count();

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(user.scriptDone());
  EXPECT_TRUE(user.screenOpened());
  EXPECT_EQ(user.title(), "Lintrove Quillmar, KT4");
  const TextScreen screen = io.screen();
  EXPECT_EQ(screen.rowText(1).substr(0, 30), " Drag the files to this window");
  EXPECT_EQ(screen.rowText(2).substr(0, 12), " 2  archivos");
  EXPECT_EQ(screen.rowText(3).substr(0, 26), "translate spanish strings:");
  EXPECT_EQ(screen.rowText(4).substr(0, 15), "    old \"Start\"");
  EXPECT_EQ(screen.uniformForeground(4, 1, 15), 7);
  EXPECT_EQ(screen.rowText(5).substr(0, 8), "FINISHED");
  EXPECT_EQ(screen.rowText(11).substr(0, 25), "Press any key to continue");
  // The menu key came at 200 ms and the drop 500 ms after it; the count shows
  // at the next pass of the drop screen, and the key after it. The pause then
  // cost 2 virtual seconds.
  EXPECT_GE(droppedAtMs, 700);
  EXPECT_LE(droppedAtMs, 800);
  EXPECT_GE(finishedAtMs - droppedAtMs, 2000);
  EXPECT_LE(finishedAtMs - droppedAtMs, 2100);
  // Two virtual seconds of pause and more cost far less than one real second.
  EXPECT_LT(realMs, 1000);
}

}  // namespace
}  // namespace lintrove
