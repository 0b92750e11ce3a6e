// Bad input, each case run through the whole program from Main: a scripted
// user chooses English, takes the chain (main-menu key 1) or the old menu
// (key 3), drops the input and then keeps pressing Enter, which ends every
// key wait and chooses nothing in the menus. Each case ends in one of the
// ways a run may end (finished, missing-file message, recovery, end of the
// run), never in a crash, and the dropped files stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/main.h"

namespace lintrove {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;

// Screen texts that mark where a run stands; each is searched for as a substring of the kept
// pictures, so a piece of a line is enough to recognise a screen.
constexpr std::string_view LanguageMenuShown = " 9- Link to tutorial";
constexpr std::string_view MainMenuShown = " 3- Old menu";
constexpr std::string_view Recovery = "It can not be done";
constexpr std::string_view NoScript = "Does not exist ...";
constexpr std::string_view ChainFinished = "Process completed";
constexpr std::string_view Enter = "\r";

// The headless user, who also keeps every new picture of the screen that
// stood while the program waited: every message worth reading is followed
// by a wait.
class WatchingUser : public HeadlessBackend {
 public:
  // Keeps the platform so that sleepMs can read its screen; every picture taken in sleepMs relies
  // on this having run first.
  void attach(Platform& platform) override {
    platform_ = &platform;
    HeadlessBackend::attach(platform);
  }
  // Takes the picture before handing the wait on, so it shows what stood while the program waited.
  void sleepMs(std::int64_t ms) override {
    std::string picture = platform_->screen().dump();
    // A picture equal to the one before is not kept: three waits on the same menu leave one
    // picture, not three.
    if (pictures_.empty() || pictures_.back() != picture) pictures_.push_back(std::move(picture));
    HeadlessBackend::sleepMs(ms);
  }
  bool saw(std::string_view text) const {
    for (const std::string& picture : pictures_) {
      if (picture.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // With no pictures this gives an empty string, so the checks on the last screen fail and print
  // it instead of reading past the end.
  std::string last() const { return pictures_.empty() ? "" : pictures_.back(); }

 private:
  Platform* platform_ = nullptr;
  std::vector<std::string> pictures_;
};

// Chain goes in by main-menu key 1, OldMenu by key 3.
enum class Route { Chain, OldMenu };

// How the run ends up.
enum class Ending {
  Finished,   // the chain's closing text, then the main menu again
  NoScript,   // the extraction's missing-script message, then the main menu
  Recovered,  // the recovery's message, then the language menu
};

class BadInputTest;

// One catalogue entry; the defaults describe a plain run through the chain that presses Enter at
// the divide prompt and checks only the ending and the dropped files.
struct BadInput {
  const char* name;
  Route route = Route::Chain;
  // Writes the input into the test's folder; gives the paths to drop.
  std::function<std::vector<std::string>(BadInputTest&)> input;
  Ending ending = Ending::Finished;
  // Between the drop and the key that takes it.
  std::function<void(BadInputTest&)> beforeKey = {};
  // The key for the old menu's step, or the answer to the divide prompt.
  const char* key = "\r";
  // While the chain waits for the translation (at its parts or whole-file prompt).
  std::function<void(BadInputTest&)> whileTranslating = {};
  // Checks of the files afterwards.
  std::function<void(BadInputTest&)> check = {};
  // When set, the test runs under an unprivileged user and is skipped if none can be had, since
  // its permission changes would not bite otherwise.
  bool needsNonRoot = false;
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {
 public:
  // The members are built in declaration order, so user exists before io takes it and io before
  // wb; the shared state is reset so no case sees what an earlier one left.
  BadInputTest() : io(user), state(testing::sharedState()), wb{io, state} { state.reset(); }
  // The body runs before dir is destroyed, so closing files and restoring owner rights here lets
  // the folder's removal succeed after cases that locked files or the folder; the error_code
  // overloads keep a missing entry from throwing out of the destructor.
  ~BadInputTest() override {
    io.closeAllFiles();
    // Gives the folder back to its removal.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path(), ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }

  std::string file(std::string_view name, std::string_view bytes) {
    const std::string path = dir.file(name);
    writeBytes(path, bytes);
    return path;
  }
  // Writes a copy of SmallScript under the given name and returns its full path.
  std::string script(std::string_view name) { return file(name, SmallScript); }

  // Two texts to translate, one dialogue line and one strings pair, with CRLF line ends;
  // FileDroppedTwice compares the merged size with twice its length.
  static constexpr std::string_view SmallScript =
      "translate spanish start_1:\r\n"
      "\r\n"
      "    # e \"Hello [player], {i}50%{/i} off!\"\r\n"
      "    e \"Hello [player], {i}50%{/i} off!\"\r\n"
      "\r\n"
      "translate spanish strings:\r\n"
      "\r\n"
      "    old \"Start\"\r\n"
      "    new \"Start\"\r\n";

  WatchingUser user;
  Platform io;
  State& state;
  Workbench wb;
  testing::TempDir dir;
};

void unreadable(const std::string& path) {
  // Takes away every permission bit, so the file can be neither read nor written until the bits
  // are added back.
  fs::permissions(path, fs::perms::all, fs::perm_options::remove);
}

// Repeats one line count times, e.g. lines(3, "x\r\n") gives nine bytes.
std::string lines(std::int64_t count, std::string_view line) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * line.size());
  for (std::int64_t i = 0; i < count; ++i) text += line;
  return text;
}

const BadInput cases[] = {
    {.name = "BinaryFile",
     .input =
         [](BadInputTest& t) {
           std::string bytes;
           // A fixed seed with a linear congruential step gives the same 20,000 bytes on every
           // run; unsigned arithmetic wraps modulo 2^32 and the cast keeps the low eight bits of
           // the shifted value.
           std::uint32_t seed = 12345;
           for (int i = 0; i < 20'000; ++i) {
             seed = seed * 1103515245 + 12345;
             bytes += static_cast<char>(seed >> 16);
           }
           return std::vector{t.file("picture.png", bytes)};
         },
     .ending = Ending::Finished},
    {.name = "NulBytesPassThrough",
     .input =
         [](BadInputTest& t) {
           using namespace std::string_view_literals;
           // The sv literal keeps the bytes after the embedded NUL; a plain char pointer would end
           // the text at it.
           return std::vector{t.file("nul.rpy", "    old \"He\0llo\"\r\n    new \"He\0llo\"\r\n"sv)};
         },
     .check =
         [](BadInputTest& t) {
           using namespace std::string_view_literals;
           EXPECT_EQ(readBytes(t.dir.file("nul.rpyS")),
                     "    old \"He\0llo\"\r\n    new \"He\0llo\"\r\n"sv);
         }},
    {.name = "InvalidUtf8PassesThrough",
     .input =
         [](BadInputTest& t) {
           // The new text is left empty so the check can see the old bytes copied into it
           // unchanged, invalid UTF-8 included.
           return std::vector{t.file("bad.rpy", "    old \"caf\xC3 \xFF\xFE\"\r\n    new \"\"\r\n")};
         },
     .check =
         [](BadInputTest& t) {
           EXPECT_EQ(readBytes(t.dir.file("bad.rpyS")),
                     "    old \"caf\xC3 \xFF\xFE\"\r\n    new \"caf\xC3 \xFF\xFE\"\r\n");
         }},
    {.name = "OneLineOf100Megabytes",
     .input =
         [](BadInputTest& t) {
           std::string line = "    old \"";
           line.append(100'000'000, 'a');
           line += "\"\r\n    new \"\"\r\n";
           return std::vector{t.file("long.rpy", line)};
         },
     .check =
         [](BadInputTest& t) {
           // The work file holds the text plus its CRLF: 100,000,000 + 2.
           EXPECT_EQ(fs::file_size(t.dir.file("long.rpyE")), 100'000'002u);
           // Each merged line is nine bytes of indent, keyword and quote, the text, and a closing
           // quote with CRLF: (9 + 100,000,000 + 3) × 2 = 2 × 100,000,000 + 24.
           EXPECT_EQ(fs::file_size(t.dir.file("long.rpyS")), 2 * 100'000'000u + 24);
         }},
    {.name = "MoreLinesThanTheScriptTableHolds",
     .input =
         [](BadInputTest& t) {
           // Not empty lines: up to two bytes after the last line end are no line.
           return std::vector{t.file("huge.rpy", lines(1'800'001, "x\r\n"))};
         },
     .ending = Ending::Recovered,
     .check =
         [](BadInputTest& t) {
           // After the recovery each of these files is expected to be there and hold nothing.
           for (const char* name : {"huge.rpyE", "huge.rpyE1", "Definiciones.txt"}) {
             SCOPED_TRACE(name);
             EXPECT_EQ(readBytes(t.dir.file(name)), "");
           }
         }},
    {.name = "DroppedFolder",
     .input =
         [](BadInputTest& t) {
           const std::string folder = t.dir.file("scripts.rpy");
           // A folder with a script's name; it must still be empty afterwards.
           fs::create_directory(folder);
           return std::vector{folder};
         },
     .ending = Ending::NoScript,
     .check = [](BadInputTest& t) { EXPECT_TRUE(fs::is_empty(t.dir.file("scripts.rpy"))); }},
    {.name = "FileRemovedBeforeTheKey",
     .input = [](BadInputTest& t) { return std::vector{t.script("gone.rpy")}; },
     .ending = Ending::NoScript,
     .beforeKey = [](BadInputTest& t) { fs::remove(t.dir.file("gone.rpy")); },
     .check = [](BadInputTest& t) { EXPECT_FALSE(testing::exists(t.dir.file("gone.rpyE"))); }},
    {.name = "FileMadeUnreadableBeforeTheKey",
     .input = [](BadInputTest& t) { return std::vector{t.script("locked.rpy")}; },
     .ending = Ending::Recovered,
     .beforeKey = [](BadInputTest& t) { unreadable(t.dir.file("locked.rpy")); },
     .needsNonRoot = true},
    {.name = "ReadOnlyFolder",
     .input =
         [](BadInputTest& t) {
           const std::string path = t.script("script.rpy");
           // Removing the write bits keeps any new file from being made in the folder; owner
           // rights come back before the checks and in the destructor.
           fs::permissions(t.dir.path(), fs::perms::owner_write | fs::perms::group_write |
                                             fs::perms::others_write,
                           fs::perm_options::remove);
           return std::vector{path};
         },
     .ending = Ending::Recovered,
     .needsNonRoot = true},
    {.name = "NameWithBlanksQuotesAndWildcards",
     .input = [](BadInputTest& t) { return std::vector{t.script("my \"best\" *?.rpy")}; },
     .check =
         [](BadInputTest& t) {
           // Quotes, blanks and wildcard characters must reach the output name unchanged.
           EXPECT_TRUE(testing::exists(t.dir.file("my \"best\" *?.rpyS")));
           EXPECT_TRUE(testing::exists(t.dir.file("Definiciones.txt")));
         }},
    {.name = "NameWithNonAsciiLetters",
     .input = [](BadInputTest& t) { return std::vector{t.script("diálogo_ñandú_日本.rpy")}; },
     .check =
         [](BadInputTest& t) {
           EXPECT_TRUE(testing::exists(t.dir.file("diálogo_ñandú_日本.rpyS")));
         }},
    {.name = "NameWithoutDot",
     .input = [](BadInputTest& t) { return std::vector{t.script("script")}; },
     .check = [](BadInputTest& t) { EXPECT_TRUE(testing::exists(t.dir.file("scriptS"))); }},
    {.name = "NameWithoutFolder",
     .input =
         [](BadInputTest& t) {
           t.script("here.rpy");
           // A bare name is only found relative to the current folder; the test restores the
           // starting folder after the run.
           fs::current_path(t.dir.path());
           return std::vector<std::string>{"here.rpy"};
         },
     .check =
         [](BadInputTest& t) {
           EXPECT_TRUE(testing::exists(t.dir.file("here.rpyS")));
           EXPECT_TRUE(testing::exists(t.dir.file("Definiciones.txt")));
         }},
    {.name = "TranslatedFileWithFewerLinesThanTheExtracted",
     .input = [](BadInputTest& t) { return std::vector{t.script("short.rpy")}; },
     .ending = Ending::Recovered,
     .whileTranslating =
         [](BadInputTest& t) { writeBytes(t.dir.file("short.rpyE"), "Hola [player]\r\n"); },
     .check =
         [](BadInputTest& t) {
           // One translated line for two extracted texts ends in the recovery, with the work file
           // left as written and no merged script.
           EXPECT_EQ(readBytes(t.dir.file("short.rpyE")), "Hola [player]\r\n");
           EXPECT_FALSE(testing::exists(t.dir.file("short.rpyS")));
         }},
    {.name = "TranslatedFileWithMoreLinesThanTheExtracted",
     .input = [](BadInputTest& t) { return std::vector{t.script("long.rpy")}; },
     .whileTranslating =
         [](BadInputTest& t) {
           writeBytes(t.dir.file("long.rpyE"), "Hola <a1>, <z1>50~<z2> menos!\r\nEmpezar\r\nExtra\r\n");
         },
     .check =
         [](BadInputTest& t) {
           const std::string merged = readBytes(t.dir.file("long.rpyS"));
           // The check shows <a1> coming back as [player], <z1> and <z2> as {i} and {/i}, and ~ as
           // %.
           EXPECT_NE(merged.find("    e \"Hola [player], {i}50%{/i} menos!\""), std::string::npos);
           EXPECT_NE(merged.find("    new \"Empezar\""), std::string::npos);
           // The surplus line is not merged and stays in the work file.
           EXPECT_NE(readBytes(t.dir.file("long.rpyE")).find("\r\nExtra\r\n"), std::string::npos);
         }},
    {.name = "TranslatedPartSavedWithOtherLineEnds",
     .input = [](BadInputTest& t) { return std::vector{t.script("parts.rpy")}; },
     .key = "1",
     .whileTranslating =
         [](BadInputTest& t) {
           // Key 1 at the divide prompt makes parts; this part is saved with bare LF ends, yet the
           // merged lines must end in CRLF.
           writeBytes(t.dir.file("Texto 1.txt"), "Hola <a1>, <z1>50~<z2> menos!\nEmpezar\n");
         },
     .check =
         [](BadInputTest& t) {
           const std::string merged = readBytes(t.dir.file("parts.rpyS"));
           EXPECT_NE(merged.find("    e \"Hola [player], {i}50%{/i} menos!\"\r\n"),
                     std::string::npos);
           EXPECT_NE(merged.find("    new \"Empezar\"\r\n"), std::string::npos);
         }},
    {.name = "PlaceholderTableOfMoreThan20000Rows",
     .route = Route::OldMenu,
     .input =
         [](BadInputTest& t) {
           // Rows take the form "[nameN],          <aN>", with N from 1 to 20,001.
           std::string table;
           for (int row = 1; row <= 20'001; ++row) {
             table += "[name" + std::to_string(row) + "],          <a" + std::to_string(row) + ">\r\n";
           }
           t.file("Definiciones.txt", table);
           t.file("table.rpyE", "Hello [name1]\r\n");
           return std::vector{t.script("table.rpy")};
         },
     .ending = Ending::Recovered,
     .key = "7",
     .check =
         [](BadInputTest& t) {
           // The recovery leaves the work file as it was written before the run.
           EXPECT_EQ(readBytes(t.dir.file("table.rpyE")), "Hello [name1]\r\n");
         }},
    {.name = "FileDroppedTwice",
     .input =
         [](BadInputTest& t) {
           const std::string path = t.script("twice.rpy");
           // The same path twice counts as two files, so the chain combines them and works on the
           // combined file instead of the script.
           return std::vector{path, path};
         },
     .check =
         [](BadInputTest& t) {
           // Combined, merged and put in the combined file's place; the
           // dropped file keeps its name and bytes.
           const std::string merged = readBytes(t.dir.file("Textos.rpy"));
           // Both copies come back in full, so the size is exactly twice the script's.
           EXPECT_EQ(merged.size(), 2 * BadInputTest::SmallScript.size());
           EXPECT_FALSE(testing::exists(t.dir.file("Textos.rpyS")));
           EXPECT_FALSE(testing::exists(t.dir.file("Definiciones.txt")));
         }},
};

// The files and folders dropped, as they were before the run.
std::map<std::string, std::string> snapshot(const std::vector<std::string>& paths) {
  std::map<std::string, std::string> before;
  for (const std::string& path : paths) {
    // Folders are recorded with a marker, so they are compared by kind instead of being read.
    before[path] = fs::is_regular_file(path) ? readBytes(path) : "(folder)";
  }
  return before;
}

TEST_P(BadInputTest, EndsAsItsPartSaysAndKeepsTheDroppedFiles) {
  const BadInput& c = GetParam();
  std::optional<testing::Unprivileged> asUser;
  if (c.needsNonRoot) {
    // Sets up the unprivileged run for the test's folder; a failed setup skips the case with its
    // reason.
    asUser.emplace(dir.path());
    if (!*asUser) GTEST_SKIP() << asUser->why();
  }
  // Kept because NameWithoutFolder changes the current folder.
  const fs::path startFolder = fs::current_path();
  // The input is written before any step is scripted, so the files exist when Main starts.
  const std::vector<std::string> paths = c.input(*this);
  const auto before = snapshot(paths);

  user.whenShows(std::string(LanguageMenuShown)).press("2");
  user.whenShows(std::string(MainMenuShown)).press(c.route == Route::Chain ? "1" : "3");
  if (c.route == Route::Chain) {
    // The drop screen shows a count of files with "archivos"; waiting for it makes the key below
    // land after the drop was taken.
    user.whenShows("Drag the files to this window").drop(paths).whenShows("archivos");
  } else {
    user.whenShows(" Drag the file to this window").drop(paths).after(500);
  }
  // Runs between the drop and the key, so the file changes after it was dropped and before the
  // step reads it.
  if (c.beforeKey) user.call([&] { c.beforeKey(*this); });
  // The chain starts on any key; the old menu needs the case's key to pick its step.
  user.press(c.route == Route::Chain ? "x" : c.key);
  if (c.whileTranslating) {
    // The default Enter takes the whole-file route; key 1 divides into parts.
    user.whenShows("1 - Divide the text.").press(c.key);
    user.whenShows("Now do the translation").call([&] { c.whileTranslating(*this); });
  }
  // Thirty Enters half a second apart carry the run past every remaining key wait before the
  // window closes.
  for (int i = 0; i < 30; ++i) user.after(500).press(Text(Enter));
  user.after(500).close();

  try {
    Main(wb);
    // Main is expected to end only by the window closing, which it reports by throwing
    // WindowClosed.
    ADD_FAILURE() << "Main returned";
  } catch (const WindowClosed&) {
  } catch (const RunEnded&) {
    ADD_FAILURE() << "the run ended";
  }
  // Files are closed before permissions change and before the bytes are read back.
  io.closeAllFiles();
  fs::current_path(startFolder);
  // Owner read and write go back on every entry and owner rights on the folder, so the reads below
  // and the case's check can open files that the case locked.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::add);
  }
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);

  // The last picture tells where the run stood when the window closed.
  const std::string last = user.last();
  switch (c.ending) {
    case Ending::Finished:
      EXPECT_TRUE(user.saw(ChainFinished));
      EXPECT_FALSE(user.saw(Recovery));
      EXPECT_NE(last.find(MainMenuShown), std::string::npos) << last;
      break;
    case Ending::NoScript:
      EXPECT_TRUE(user.saw(NoScript));
      EXPECT_FALSE(user.saw(Recovery));
      EXPECT_NE(last.find(MainMenuShown), std::string::npos) << last;
      break;
    case Ending::Recovered:
      EXPECT_TRUE(user.saw(Recovery));
      // A recovery goes back to the language menu, not the main menu.
      EXPECT_NE(last.find(LanguageMenuShown), std::string::npos) << last;
      break;
  }

  for (const auto& [path, bytes] : before) {
    SCOPED_TRACE(path);
    // For an absolute path the join gives the path itself; only a bare name such as "here.rpy"
    // takes the test folder in front.
    const fs::path full = fs::absolute(dir.path() / path);
    // Only a case with a beforeKey step may have removed a dropped file itself.
    if (c.beforeKey && !fs::exists(full)) continue;  // removed by the case itself
    EXPECT_EQ(fs::is_regular_file(full) ? readBytes(full.string()) : "(folder)", bytes);
  }
  // The case's own checks come last, once permissions and the current folder are restored.
  if (c.check) c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BadInputTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                           // Each instance is named by its catalogue entry, so a failure names the
                           // case.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lintrove
