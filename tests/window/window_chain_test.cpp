// The clean-extraction chain once through the real window: the lintrove
// executable on an Xvfb server of the test's own, English and main-menu key 1
// by xdotool, the script dropped by the tests' XDND source, and the work file
// "translated" at the whole-file prompt as the headless chain tests do it. The
// test reads the window's pixels back as text to know which screen is up, and
// the merged script must be the one the headless route gives.
// clang-format off
#include <gtest/gtest.h>  // before Xlib, whose None macro breaks it
// clang-format on

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/chain_model.h"
#include "tests/support/temp_dir.h"
#include "tests/window/x_harness.h"

namespace lintrove::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view WindowTitle = "Lintrove Quillmar, KT4";

// A local path as a file manager puts it in a URI list.
std::string fileUri(std::string_view path) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') ||
                       std::string_view("/-._~").find(c) != std::string_view::npos;
    if (plain) {
      uri += c;
      continue;
    }
    uri += '%';
    uri += Digits[byte >> 4];
    uri += Digits[byte & 0x0F];
  }
  return uri;
}

class WindowChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    XSetErrorHandler(recordXError);
    ASSERT_NE(server_.display(), nullptr) << "no Xvfb server could be started";
    tool_ = std::make_unique<Child>(std::vector<std::string>{LINTROVE_EXECUTABLE}, server_.name(),
                                    ChildOptions{.errorPath = errors_});
    ASSERT_TRUE(tool_->started());
    ASSERT_TRUE(waitUntil(
        [&] {
          window_ = findWindow(display(), WindowTitle);
          return window_ != None && viewable(display(), window_);
        },
        10s))
        << "the tool's window did not appear; its errors: " << readBytes(errors_);
    ASSERT_TRUE(placeAtOrigin(display(), window_));
    ASSERT_TRUE(runXdotool(server_.name(), {"windowfocus", "--sync", std::to_string(window_)}));
  }

  bool shows(std::string_view text) const {
    for (const std::string& row : screenRows(display(), window_)) {
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  }
  ::testing::AssertionResult waitUntilShown(std::string_view text, Clock::duration limit = 5s) {
    if (waitUntil([&] { return shows(text); }, limit)) return ::testing::AssertionSuccess();
    std::ostringstream seen;
    for (const std::string& row : screenRows(display(), window_)) seen << "\n|" << row << "|";
    return ::testing::AssertionFailure()
           << "the window never showed \"" << text << "\"; it shows:" << seen.str()
           << "\nthe tool's errors: " << readBytes(errors_);
  }

  // Presses `keys` (xdotool names, 300 ms apart) and waits for `text`. The
  // tool throws away keys waiting from before a pass of its key loops, so a
  // press that lands just between two passes is lost: then the keys go again.
  ::testing::AssertionResult pressUntilShown(const std::vector<std::string>& keys,
                                             std::string_view text) {
    std::vector<std::string> command = {"key", "--delay", "300"};
    command.insert(command.end(), keys.begin(), keys.end());
    ::testing::AssertionResult shown = ::testing::AssertionFailure();
    for (int attempt = 1; attempt <= 3 && !shown; ++attempt) {
      if (auto pressed = runXdotool(server_.name(), command); !pressed) return pressed;
      shown = waitUntilShown(text);
    }
    return shown;
  }

  // The trimmed text of `row` (from 1) as the window shows it now.
  std::string rowText(int row) const {
    const std::vector<std::string> rows = screenRows(display(), window_);
    if (rows.size() < static_cast<std::size_t>(row)) return "(no image)";
    std::string text = rows[static_cast<std::size_t>(row - 1)];
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  Display* display() const { return server_.display(); }

  XvfbServer server_;
  TempDir folder_;
  std::string errors_ = folder_.file("errors.txt");
  std::unique_ptr<Child> tool_;
  Window window_ = None;
};

TEST_F(WindowChainTest, OneFileWholeFileRouteMergesTheTranslationBesideTheScript) {
  const std::string script = folder_.file("script.rpy");
  writeBytes(script, frenchScript() + std::string(MarkupBlock));
  const std::string original = readBytes(script);

  ASSERT_TRUE(waitUntilShown(" 9- Link to tutorial"));
  ASSERT_TRUE(pressUntilShown({"2"}, " 3- Old menu"));
  ASSERT_TRUE(pressUntilShown({"1"}, " Drag the files to this window"));

  XdndSource source(display());
  const DropOutcome drop = source.drag(window_, fileUri(script) + "\r\n");
  ASSERT_TRUE(drop.accepted);
  ASSERT_TRUE(drop.finished);
  EXPECT_TRUE(drop.finishedAccepted);
  ASSERT_TRUE(waitUntilShown(" archivos"));

  ASSERT_TRUE(pressUntilShown({"x"}, " Any other key skips it"));
  EXPECT_EQ(rowText(2), " 1 - Divide the text.");
  ASSERT_TRUE(pressUntilShown({"2"}, " and when you finish press to continue"));
  EXPECT_EQ(rowText(2), " Now do the translation of the file with the extension that ends in E");
  ASSERT_TRUE(exists(script + "E"));
  translateInPlace(script + "E");

  ASSERT_TRUE(pressUntilShown({"a", "b"}, "Process completed"));
  EXPECT_EQ(rowText(2), " Process completed");
  ASSERT_TRUE(exists(script + "S"));
  const std::vector<std::string> merged = splitLines(readBytes(script + "S"));
  const std::vector<std::string> expected = expectedMerge(original);
  ASSERT_EQ(merged.size(), expected.size());
  for (std::size_t at = 0; at < expected.size(); ++at) {
    EXPECT_EQ(merged[at], expected[at]) << "line " << at + 1;
  }
  EXPECT_EQ(readBytes(script), original);

  ASSERT_TRUE(pressUntilShown({"x"}, " 3- Old menu"));
  sendCloseRequest(display(), window_);
  const auto status = tool_->waitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "the tool did not end after the close request";
  EXPECT_EQ(exitCodeOf(*status), 0) << readBytes(errors_);
}

}  // namespace
}  // namespace lintrove::testing
