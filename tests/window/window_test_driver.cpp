// The program the window tests run: the real window with a small scripted
// routine chosen by the first argument, reporting what it sees, line by line,
// to the report file named by the second argument. Every scene draws the
// screen of window_scenes.h and ends only when the window is closed.
//
//   window_test_driver screen REPORT
//   window_test_driver keys REPORT WAITS   (keys until "q", then WAITS waitKeys)
//   window_test_driver drops REPORT        (drops refused until key "a")
//   window_test_driver link REPORT URL
//   window_test_driver close-pause REPORT OUTPUT
//   window_test_driver close-waitkey REPORT OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/window_app.h"
#include "tests/window/window_scenes.h"

namespace {

using lintrove::LineEnd;
using lintrove::Platform;
using lintrove::Text;
using lintrove::testing::hex;

// The report is written outside the platform's files, so that it shows what
// happened even after the platform refuses to go on.
class Report {
 public:
  explicit Report(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
  void line(std::string_view text) { out_ << text << '\n' << std::flush; }

 private:
  std::ofstream out_;
};

void showScene(Platform& io) {
  io.openScreen();
  io.waitForWindow();
  io.setTitle(lintrove::testing::DriverTitle);
  io.clearScreen();
  for (const auto& line : lintrove::testing::SceneLines) {
    io.setCursor(line.row, line.column);
    io.setColor(line.colour);
    io.printText(line.text, LineEnd::No);
  }
}

[[noreturn]] void untilClosed(Platform& io) {
  for (;;) io.pauseSeconds(1);
}

Text nextKey(Platform& io) {
  for (;;) {
    Text key = io.readKey();
    if (!key.empty()) return key;
    io.pauseMs(5);
  }
}

void keys(Platform& io, Report& report, int waits) {
  report.line("ready");
  for (Text key = nextKey(io); key != "q"; key = nextKey(io)) report.line("key " + hex(key));
  for (int wait = 1; wait <= waits; ++wait) {
    report.line("waitkey " + std::to_string(wait));
    io.waitKey();
    report.line("after " + std::to_string(wait) + " [" + hex(io.readKey()) + "]");
    io.clearKeys();  // a key pressed twice, early and again, stays out of the next wait
  }
  untilClosed(io);
}

void drops(Platform& io, Report& report) {
  report.line("refusing");
  while (nextKey(io) != "a") {
  }
  io.acceptDrops();
  report.line("accepting");
  while (io.droppedCount() == 0) io.pauseMs(5);
  report.line("count " + std::to_string(io.droppedCount()));
  for (Text path = io.nextDroppedPath(); !path.empty(); path = io.nextDroppedPath()) {
    report.line("path " + path);
  }
  untilClosed(io);
}

void closeDuringWait(Platform& io, Report& report, const std::string& output, bool keyWait) {
  io.openFile(1, output, lintrove::FileMode::Output);
  io.writeLine(1, "written before the wait");
  report.line("waiting");
  if (keyWait) {
    io.waitKey();
  } else {
    io.pauseSeconds(2);
  }
  report.line("wait returned");
  untilClosed(io);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: window_test_driver SCENE REPORT [ARGUMENT]\n";
    return 2;
  }
  const std::string scene = argv[1];
  const std::string argument = argc > 3 ? argv[3] : "";
  Report report(argv[2]);
  return lintrove::runWindowed([&](Platform& io) {
    showScene(io);
    if (scene == "keys") keys(io, report, std::stoi(argument));
    if (scene == "drops") drops(io, report);
    if (scene == "link") {
      io.openLink(argument);
      report.line("link returned");
    }
    if (scene == "close-pause") closeDuringWait(io, report, argument, false);
    if (scene == "close-waitkey") closeDuringWait(io, report, argument, true);
    report.line("ready");
    untilClosed(io);
  });
}
