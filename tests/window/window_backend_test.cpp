// The real window, watched from outside its process: each test starts its own
// Xvfb server, runs window_test_driver on it with one scene, and checks what
// an X client can see (the window's pixels, its drop-target property) and
// what the driver reports after keys from xdotool, drops from the tests' small
// XDND source (x_harness.h), and the window manager's close request.
// clang-format off
#include <gtest/gtest.h>  // before Xlib, whose None macro breaks it
// clang-format on

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/window_font.h"
#include "tests/support/temp_dir.h"
#include "tests/window/window_scenes.h"
#include "tests/window/x_harness.h"

namespace lintrove::testing {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> linesOf(const std::string& path) {
  std::vector<std::string> lines;
  if (!exists(path)) return lines;
  std::istringstream in(readBytes(path));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The screen model the driver builds, built again here from the same lines.
TextScreen sceneModel() {
  TextScreen screen;
  screen.clear();
  for (const ScreenLine& line : SceneLines) {
    screen.setCursor(line.row, line.column);
    screen.setColor(line.colour);
    screen.print(line.text, LineEnd::No);
  }
  return screen;
}

// The cells (row, column; row 12 for the strip below the text) whose pixels
// differ from the model's glyphs in the model's colours.
std::vector<std::string> cellsDiffering(const TextScreen& model, const std::vector<Rgb>& pixels) {
  if (pixels.size() != static_cast<std::size_t>(WindowWidth * WindowHeight)) return {"no image"};
  const auto& palette = vgaPalette();
  const auto at = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(y * WindowWidth + x)];
  };
  std::vector<std::string> differing;
  for (int row = 1; row <= TextScreen::Rows; ++row) {
    for (int column = 1; column <= TextScreen::Columns; ++column) {
      const TextScreen::Cell& cell = model.cell(row, column);
      bool same = true;
      for (int line = 0; line < 16 && same; ++line) {
        for (int dot = 0; dot < 8 && same; ++dot) {
          const bool lit =
              (vgaFont[cell.character][static_cast<std::size_t>(line)] >> (7 - dot)) & 1;
          const Rgb expected = palette[lit ? cell.foreground : cell.background];
          same = at((column - 1) * 8 + dot, (row - 1) * 16 + line) == expected;
        }
      }
      if (!same) differing.push_back(std::to_string(row) + "," + std::to_string(column));
    }
  }
  for (int y = TextScreen::Rows * 16; y < WindowHeight; ++y) {
    for (int x = 0; x < WindowWidth; ++x) {
      if (at(x, y) != palette[0]) {
        differing.push_back("strip below the text at " + std::to_string(x) + "," +
                            std::to_string(y));
        return differing;
      }
    }
  }
  return differing;
}

class WindowBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    XSetErrorHandler(recordXError);
    ASSERT_NE(server_.display(), nullptr) << "no Xvfb server could be started";
  }

  // Starts the driver with a scene and waits for its window and first report line.
  void start(const std::string& scene, const std::string& argument, const std::string& firstLine,
             const ChildOptions& options = {}) {
    std::vector<std::string> arguments = {LINTROVE_WINDOW_DRIVER, scene, report_};
    if (!argument.empty()) arguments.push_back(argument);
    driver_ = std::make_unique<Child>(arguments, server_.name(), options);
    ASSERT_TRUE(driver_->started());
    ASSERT_TRUE(waitUntil([&] {
      window_ = findWindow(display(), DriverTitle);
      return window_ != None && viewable(display(), window_);
    })) << "the driver's window did not appear";
    ASSERT_TRUE(placeAtOrigin(display(), window_));
    ASSERT_TRUE(waitForReport(firstLine)) << "the driver did not report " << firstLine;
  }

  bool waitForReport(const std::string& line, Clock::duration limit = 5s) {
    return waitUntil([&] { return reportHas(line); }, limit);
  }
  bool reportHas(const std::string& line) const {
    for (const std::string& reported : linesOf(report_)) {
      if (reported == line) return true;
    }
    return false;
  }
  // The report's lines that start with `prefix`, without it.
  std::vector<std::string> reported(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(report_)) {
      if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
    }
    return found;
  }

  void xdotool(const std::vector<std::string>& arguments) {
    ASSERT_TRUE(runXdotool(server_.name(), arguments));
  }
  void focusWindow() { xdotool({"windowfocus", "--sync", std::to_string(window_)}); }

  // Presses `key` (an xdotool key name or a key code) during the keys scene's
  // wait number `wait`; gives the key the buffer held once the wait ended, in
  // hex, or nothing when the wait did not end.
  std::optional<std::string> pressDuringWait(int wait, const std::string& key) {
    if (!waitForReport("waitkey " + std::to_string(wait))) return std::nullopt;
    const std::string after = "after " + std::to_string(wait) + " [";
    // Pressed again only if the first press came before the wait began.
    for (int attempt = 0; attempt < 3 && reported(after).empty(); ++attempt) {
      if (!runXdotool(server_.name(), {"key", key})) return std::nullopt;
      waitUntil([&] { return !reported(after).empty(); }, 1s);
    }
    const std::vector<std::string> buffers = reported(after);
    if (buffers.size() != 1) return std::nullopt;
    return buffers.front().substr(0, buffers.front().size() - 1);
  }

  void requestClose() { sendCloseRequest(display(), window_); }

  // Closes the window and expects the driver to end with exit code 0.
  void closeAndExpectCleanEnd() {
    const auto sent = Clock::now();
    requestClose();
    const auto status = driver_->waitForExit(5s);
    ASSERT_TRUE(status.has_value()) << "the driver did not end after the close request";
    EXPECT_EQ(exitCodeOf(*status), 0);
    // For the record only: how long the close took.
    const auto closeMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    RecordProperty("close_ms", static_cast<int>(closeMs.count()));
  }

  Display* display() const { return server_.display(); }

  XvfbServer server_;
  TempDir folder_;
  std::string report_ = folder_.file("report.txt");
  std::unique_ptr<Child> driver_;
  Window window_ = None;
};

TEST_F(WindowBackendTest, WindowShowsEveryCellOfTheModelInItsColours) {
  start("screen", "", "ready");
  const TextScreen model = sceneModel();
  // The scene is not blank where it matters: the glyphs compared have dots.
  ASSERT_EQ(model.cell(1, 12).character, 0x87);
  ASSERT_NE(vgaFont[0x87], vgaFont[' ']);

  std::vector<std::string> differing;
  waitUntil([&] {
    differing = cellsDiffering(model, screenshot(display(), window_));
    return differing.empty();
  });
  EXPECT_TRUE(differing.empty()) << differing.size() << " cells differ, the first at "
                                 << differing.front();

  XWindowAttributes attributes{};
  XGetWindowAttributes(display(), window_, &attributes);
  EXPECT_EQ(attributes.width, WindowWidth);
  EXPECT_EQ(attributes.height, WindowHeight);
  closeAndExpectCleanEnd();
}

TEST_F(WindowBackendTest, WindowStaysAtItsSizeWhenResized) {
  start("screen", "", "ready");
  XResizeWindow(display(), window_, 800, 400);
  XFlush(display());
  XWindowAttributes attributes{};
  const bool back = waitUntil([&] {
    XGetWindowAttributes(display(), window_, &attributes);
    return attributes.width == WindowWidth && attributes.height == WindowHeight;
  });
  EXPECT_TRUE(back) << "the window stayed at " << attributes.width << " x " << attributes.height;
  closeAndExpectCleanEnd();
}

struct KeyCase {
  const char* xdotoolName;
  std::string text;
};

TEST_F(WindowBackendTest, KeysReachReadKeyAsBytesAndScanCodes) {
  const KeyCase cases[] = {
      {"1", "1"},
      {"Return", "\r"},
      {"Up", std::string("\0H", 2)},
      {"F1", std::string("\0;", 2)},
      {"a", "a"},
      {"shift+a", "A"},
      {"Escape", "\x1b"},
      {"BackSpace", "\b"},
      {"Tab", "\t"},
      {"Down", std::string("\0P", 2)},
      {"Left", std::string("\0K", 2)},
      {"Right", std::string("\0M", 2)},
      {"Home", std::string("\0G", 2)},
      {"End", std::string("\0O", 2)},
      {"Prior", std::string("\0I", 2)},
      {"Next", std::string("\0Q", 2)},
      {"Insert", std::string("\0R", 2)},
      {"Delete", std::string("\0S", 2)},
      {"F10", std::string("\0D", 2)},
      {"F11", std::string("\0\x85", 2)},
      {"F12", std::string("\0\x86", 2)},
  };
  start("keys", "0", "ready");
  focusWindow();
  // A few at a time, so the 15 keys the buffer holds are never exceeded.
  for (std::size_t first = 0; first < std::size(cases); first += 5) {
    std::vector<std::string> command = {"key", "--delay", "20"};
    for (std::size_t index = first; index < std::min(first + 5, std::size(cases)); ++index) {
      command.push_back(cases[index].xdotoolName);
    }
    xdotool(command);
    const std::size_t sent = std::min(first + 5, std::size(cases));
    ASSERT_TRUE(waitUntil([&] { return reported("key ").size() >= sent; }))
        << "keys reported: " << reported("key ").size() << " of " << sent;
  }
  const std::vector<std::string> keys = reported("key ");
  ASSERT_EQ(keys.size(), std::size(cases));
  for (std::size_t index = 0; index < keys.size(); ++index) {
    EXPECT_EQ(keys[index], hex(cases[index].text)) << "key " << cases[index].xdotoolName;
  }
  closeAndExpectCleanEnd();
}

TEST_F(WindowBackendTest, ModifiersAndLockKeysEndAWaitAndLeaveTheBufferEmpty) {
  const char* modifiers[] = {"shift", "ctrl", "alt", "Caps_Lock", "Scroll_Lock", "Num_Lock"};
  const int waits = static_cast<int>(std::size(modifiers));
  start("keys", std::to_string(waits), "ready");
  focusWindow();
  xdotool({"key", "q"});
  for (int wait = 1; wait <= waits; ++wait) {
    const char* modifier = modifiers[wait - 1];
    SCOPED_TRACE(modifier);
    const std::optional<std::string> buffer = pressDuringWait(wait, modifier);
    ASSERT_TRUE(buffer.has_value()) << "the wait did not end";
    EXPECT_EQ(*buffer, "") << "a key went into the buffer";
  }
  closeAndExpectCleanEnd();
}

// Keys of other layouts, put on key codes that have no keysym and pressed by
// key code, as a Cyrillic or Greek layout sends them: X gives them no
// Latin-1 byte, yet each ends a wait, and those with a code page 437
// character put it in the buffer.
TEST_F(WindowBackendTest, KeysOfAnyLayoutEndAWaitAndGiveTheirCodePage437Byte) {
  struct LayoutKey {
    const char* keysym;
    std::string buffer;
  };
  const LayoutKey keys[] = {
      {"Cyrillic_ve", ""}, {"Greek_alpha", "\xE0"}, {"EuroSign", ""},     {"F13", ""},
      {"U03C0", "\xE3"},   {"ssharp", "\xE1"},      {"sterling", "\x9C"}, {"yen", "\x9D"},
  };
  const int waits = static_cast<int>(std::size(keys));
  // xdotool reads a key of one digit as that digit's keysym, not a key code.
  std::vector<int> spare = spareKeyCodes(display());
  std::erase_if(spare, [](int code) { return code < 10; });
  ASSERT_GE(spare.size(), std::size(keys)) << "too few key codes without a keysym";
  std::vector<std::string> command = {LINTROVE_XMODMAP};
  for (int index = 0; index < waits; ++index) {
    command.push_back("-e");
    command.push_back("keycode " + std::to_string(spare[static_cast<std::size_t>(index)]) + " = " +
                      keys[index].keysym);
  }
  ASSERT_TRUE(runTool(command, server_.name()));

  start("keys", std::to_string(waits), "ready");
  focusWindow();
  xdotool({"key", "q"});
  for (int wait = 1; wait <= waits; ++wait) {
    const LayoutKey& key = keys[wait - 1];
    SCOPED_TRACE(key.keysym);
    const std::optional<std::string> buffer =
        pressDuringWait(wait, std::to_string(spare[static_cast<std::size_t>(wait - 1)]));
    ASSERT_TRUE(buffer.has_value()) << "the wait did not end";
    EXPECT_EQ(*buffer, hex(key.buffer));
  }
  closeAndExpectCleanEnd();
}

TEST_F(WindowBackendTest, DropsAreRefusedUntilAcceptedThenDeliveredInOrder) {
  start("drops", "", "refusing");
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display(), window_, XInternAtom(display(), "XdndAware", False), 0, 1, False,
                     XA_ATOM, &type, &format, &count, &after, &data);
  ASSERT_NE(data, nullptr) << "the window announces no drop target";
  EXPECT_EQ(*reinterpret_cast<long*>(data), 5);
  XFree(data);

  XdndSource source(display());
  const DropOutcome early = source.drag(window_, "file:///tmp/too-early.rpy\r\n");
  EXPECT_TRUE(early.statusArrived);
  EXPECT_FALSE(early.accepted);

  focusWindow();
  xdotool({"key", "a"});
  ASSERT_TRUE(waitForReport("accepting"));
  const std::string list =
      "# two scripts\r\n"
      "file:///home/ana/my%20game/script%201.rpy\r\n"
      "file:///home/ana/tradu%C3%A7%C3%A3o.rpy\r\n";
  const DropOutcome drop = source.drag(window_, list);
  EXPECT_TRUE(drop.accepted);
  EXPECT_TRUE(drop.finished);
  EXPECT_TRUE(drop.finishedAccepted);

  ASSERT_TRUE(waitUntil([&] { return reported("path ").size() == 2; }));
  EXPECT_EQ(reported("count "), std::vector<std::string>{"2"});
  const std::vector<std::string> expected = {"/home/ana/my game/script 1.rpy",
                                             "/home/ana/tradu\xC3\xA7\xC3\xA3o.rpy"};
  EXPECT_EQ(reported("path "), expected);
  closeAndExpectCleanEnd();
}

TEST_F(WindowBackendTest, OpenLinkHandsTheLinkToXdgOpenAsOneArgumentAndWaits) {
  // A stand-in for the desktop's opener that records its arguments, and
  // takes a moment, so that returning early would show.
  const std::string opener = folder_.file("xdg-open");
  const std::string arguments = folder_.file("arguments.txt");
  writeBytes(opener, "#!/bin/sh\nsleep 0.3\nprintf '%s|' \"$#\" \"$@\" > '" + arguments + "'\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string link = "https://example.org/a b;touch hacked&x='1'";
  const char* path = std::getenv("PATH");
  start("link", link, "link returned",
        {.environment = {"PATH=" + folder_.path().string() + ":" + (path != nullptr ? path : "")}});
  EXPECT_EQ(readBytes(arguments), "1|" + link + "|");
  EXPECT_FALSE(exists(folder_.file("hacked")));
  closeAndExpectCleanEnd();
}

TEST(WindowWithoutXServer, FailsTheRunWithTheErrorOnStandardError) {
  TempDir folder;
  int number = 200;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
  const std::string errors = folder.file("errors.txt");
  Child driver({LINTROVE_WINDOW_DRIVER, "screen", folder.file("report.txt")},
               ":" + std::to_string(number), {.errorPath = errors});
  const auto status = driver.waitForExit(10s);
  ASSERT_TRUE(status.has_value()) << "the run did not end";
  EXPECT_EQ(exitCodeOf(*status), 1);
  EXPECT_NE(readBytes(errors).find("error 5"), std::string::npos) << readBytes(errors);
}

// A display that has no OpenGL for the window, and one whose GLX refuses the
// context (X servers refuse indirect rendering, as over a remote connection,
// unless started with +iglx): the run fails with the error line alone, no
// message of FreeGLUT's or Xlib's own.
struct RefusingDisplay {
  const char* name;
  std::vector<std::string> xvfbArguments;
  std::vector<std::string> environment;
  bool offersGlx;
  std::string detail;  // after the display's name
};

void PrintTo(const RefusingDisplay& display, std::ostream* out) {
  *out << display.name;
}

class DisplayRefusingOpenGl : public ::testing::TestWithParam<RefusingDisplay> {};

TEST_P(DisplayRefusingOpenGl, FailsTheRunWithTheErrorLineAlone) {
  const RefusingDisplay& display = GetParam();
  const XvfbServer server(display.xvfbArguments);
  ASSERT_NE(server.display(), nullptr) << "no Xvfb server could be started";
  int opcode = 0;
  int event = 0;
  int error = 0;
  ASSERT_EQ(XQueryExtension(server.display(), "GLX", &opcode, &event, &error) != 0,
            display.offersGlx)
      << "the server's GLX is not as the case needs";
  TempDir folder;
  const std::string errors = folder.file("errors.txt");
  Child driver({LINTROVE_WINDOW_DRIVER, "screen", folder.file("report.txt")}, server.name(),
               {.environment = display.environment, .errorPath = errors});
  const auto status = driver.waitForExit(10s);
  ASSERT_TRUE(status.has_value()) << "the run did not end";
  EXPECT_EQ(exitCodeOf(*status), 1);
  EXPECT_EQ(readBytes(errors), "error 5: Illegal function call (no window: the X display \"" +
                                   server.name() + "\" " + display.detail + ")\n");
}

INSTANTIATE_TEST_SUITE_P(
    Window, DisplayRefusingOpenGl,
    ::testing::Values(
        RefusingDisplay{.name = "NoGlxExtension",
                        .xvfbArguments = {"-extension", "GLX"},
                        .environment = {},
                        .offersGlx = false,
                        .detail = "has no OpenGL (no GLX extension)"},
        RefusingDisplay{
            .name = "IndirectContextRefused",
            .xvfbArguments = {"-iglx"},
            .environment = {"LIBGL_ALWAYS_INDIRECT=1"},
            .offersGlx = true,
            .detail = "refused the OpenGL context (BadValue (integer parameter out of range "
                      "for operation))"}),
    [](const ::testing::TestParamInfo<RefusingDisplay>& info) { return info.param.name; });

// The close request during a wait: the driver writes "wait returned" right
// after the wait, so its absence shows the close cut the wait short.
class CloseDuringWait : public WindowBackendTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(CloseDuringWait, EndsTheProcessWithCodeZeroAndClosesItsFiles) {
  const std::string output = folder_.file("output.txt");
  start(GetParam(), output, "waiting");
  closeAndExpectCleanEnd();
  EXPECT_FALSE(reportHas("wait returned"));
  EXPECT_EQ(readBytes(output), "written before the wait\r\n");
}

INSTANTIATE_TEST_SUITE_P(Waits, CloseDuringWait, ::testing::Values("close-pause", "close-waitkey"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "close-pause" ? "Pause" : "WaitKey";
                         });

}  // namespace
}  // namespace lintrove::testing
