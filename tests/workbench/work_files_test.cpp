// Where the work files beside the script go in a later run of the tool, and
// a user's own file that one of their names reaches: each run from Main on
// the headless backend, as a user goes, with the program started again
// between the steps where the case needs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/workbench/main_runner.h"

namespace lintrove {
namespace {

namespace fs = std::filesystem;

using testing::CurrentFolder;
using testing::exists;
using testing::LaterRun;
using testing::MainTest;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

constexpr const char* LanguageMenuShown = " 9- Link to tutorial";
constexpr const char* MainMenuShown = " 3- Old menu";
constexpr const char* DragLine = " Drag the file to this window";
constexpr const char* Recovery = "It can not be done";

constexpr std::string_view Script =
    "translate spanish start_1:\r\n"
    "\r\n"
    "    # e \"[hero] wins\"\r\n"
    "    e \"[hero] wins\"\r\n";

// English, then the old menu with `current` dropped onto it.
void openOldMenuOn(HeadlessBackend& user, const Text& current) {
  user.whenShows(LanguageMenuShown).press("2").whenShows(MainMenuShown).press("3");
  user.whenShows(DragLine).drop({current});
}

// A key for the old menu once it shows, not so soon that the drawing takes
// it away.
void pressOnMenu(HeadlessBackend& user, const char* key) {
  user.whenShows(DragLine).after(300).press(key);
}

// An old-menu step that ends with its finished screen, and the key after it.
void runStep(HeadlessBackend& user, const char* key) {
  pressOnMenu(user, key);
  user.whenShows("FINISHED").press("k");
}

// ---- A later run ---------------------------------------------------------------

// Yesterday: extraction and preparation. Today, a new start with nothing
// set: the split writes the parts beside the script, and the correction
// finds the table there, so the merge puts the names back.
TEST_F(MainTest, LaterRunsWorkBesideTheScript) {
  const TempDir working;
  const CurrentFolder inWorking(working.path());
  const std::string script = file("script.rpy", Script);

  openOldMenuOn(user, script);
  runStep(user, "2");
  runStep(user, "7");
  user.whenShows(DragLine).after(300).close();
  runMain();
  ASSERT_EQ(readBytes(script + "E"), "<a1> wins\r\n");
  writeBytes(script + "E", "<a1> gana\r\n");  // translated outside the tool

  {
    LaterRun today(state);
    openOldMenuOn(today.user, script);
    pressOnMenu(today.user, "1");
    today.user.whenShows(DragLine).after(300).close();
    today.runMain();
  }
  EXPECT_EQ(readBytes(dir.file("Texto 1.txt")), "<a1> gana\r\n");
  EXPECT_FALSE(exists(working.file("Texto 1.txt")));

  {
    LaterRun later(state);
    openOldMenuOn(later.user, script);
    runStep(later.user, "8");
    runStep(later.user, "6");
    later.user.whenShows(DragLine).after(300).close();
    later.runMain();
  }
  EXPECT_EQ(readBytes(script + "E"), "[hero] gana\r\n");
  EXPECT_EQ(readBytes(script + "S"),
            "translate spanish start_1:\r\n"
            "\r\n"
            "    # e \"[hero] wins\"\r\n"
            "    e \"[hero] gana\"\r\n");
  EXPECT_EQ(readBytes(script), Script);
}

// ---- A user's file under a work file's name --------------------------------------

// The files of one case: what the user drops, the user's own files that must
// keep their bytes, and work files the refused step must not make.
struct Clash {
  std::vector<Text> dropped;
  std::vector<std::string> kept;
  std::vector<std::string> notWritten;
};

enum class Route {
  OldMenu,  // `keys` one after the other; all but the last end finished
  Chain,    // main-menu key 1 on the drop; `keys` answers the divide prompt
};

struct ClashCase;

class WorkFileClashTest : public MainTest, public ::testing::WithParamInterface<ClashCase> {
 public:
  std::string at(std::string_view name) const { return dir.file(name); }
  std::string script(std::string_view name) { return file(name, Script); }
  std::string link(std::string_view name, const std::string& target) {
    const std::string path = dir.file(name);
    fs::create_symlink(target, path);
    return path;
  }
  // The user's one script, dropped and kept.
  Clash oneScript(std::string_view name, std::vector<std::string> notWritten = {}) {
    const std::string path = script(name);
    return {{path}, {path}, std::move(notWritten)};
  }
};

struct ClashCase {
  const char* name;
  std::function<Clash(WorkFileClashTest&)> setup;
  Route route;
  std::vector<const char*> keys;
};

const ClashCase clashCases[] = {
    {"ScriptNamedLikeTheTable",
     [](WorkFileClashTest& t) {
       return t.oneScript("Definiciones.txt",
                          {t.at("Definiciones.txtE"), t.at("Definiciones.txtE1")});
     },
     Route::OldMenu,
     {"2"}},
    {"TableNameInAnotherCase",
     [](WorkFileClashTest& t) {
       return t.oneScript("DEFINICIONES.TXT", {t.at("DEFINICIONES.TXTE")});
     },
     Route::OldMenu,
     {"3"}},
    {"ScriptReachedThroughALinkNamedLikeTheTable",
     [](WorkFileClashTest& t) {
       const std::string real = t.script("Definiciones.txt");
       return Clash{{t.link("game.rpy", real)}, {real}, {t.at("game.rpyE")}};
     },
     Route::OldMenu,
     {"2"}},
    {"ChainOnTheTableName",
     [](WorkFileClashTest& t) {
       return t.oneScript("definiciones.txt", {t.at("definiciones.txtE")});
     },
     Route::Chain,
     {}},
    {"SplitOverPartOne",
     [](WorkFileClashTest& t) { return t.oneScript("Texto 1.txt"); },
     Route::OldMenu,
     {"2", "1"}},
    // Right after a start: "E" was left by yesterday's run, and its one part
    // would be written, then the script deleted as a part of an older split.
    {"SplitDeletingAnOlderPartAfterAStart",
     [](WorkFileClashTest& t) {
       writeBytes(t.at("Texto 2.txtE"), "<a1> wins\r\n");
       return t.oneScript("Texto 2.txt", {t.at("Texto 1.txt")});
     },
     Route::OldMenu,
     {"1"}},
    {"ChainSplitOverPartOne",
     [](WorkFileClashTest& t) { return t.oneScript("Texto 1.txt"); },
     Route::Chain,
     {"1"}},
    {"CombinedFileSpelledWithADot",
     [](WorkFileClashTest& t) {
       const std::string first = t.script("a.rpy");
       const std::string combined = t.script("TEXTOS.rpy");
       return Clash{{first, t.at("./TEXTOS.rpy")}, {first, combined}, {}};
     },
     Route::Chain,
     {}},
    {"CombinedFileThroughALink",
     [](WorkFileClashTest& t) {
       const std::string first = t.script("a.rpy");
       const std::string real = t.script("merged.rpy");
       t.link("textos.rpy", real);
       return Clash{{first, real}, {first, real}, {}};
     },
     Route::Chain,
     {}},
    {"MergedFileALinkToTheScript",
     [](WorkFileClashTest& t) {
       Clash clash = t.oneScript("game.rpy");
       t.link("game.rpyS", clash.kept.front());
       return clash;
     },
     Route::OldMenu,
     {"9"}},
};

// The step fails into the recovery before it changes anything: the user's
// files keep every byte, and the work files it would have made are not there.
TEST_P(WorkFileClashTest, RefusedBeforeAnythingChanges) {
  const ClashCase& c = GetParam();
  const TempDir working;
  const CurrentFolder inWorking(working.path());
  const Clash clash = c.setup(*this);
  std::vector<std::string> before;
  for (const std::string& path : clash.kept) before.push_back(readBytes(path));

  switch (c.route) {
    case Route::OldMenu:
      openOldMenuOn(user, clash.dropped.front());
      for (std::size_t k = 0; k + 1 < c.keys.size(); ++k) runStep(user, c.keys[k]);
      pressOnMenu(user, c.keys.back());
      break;
    case Route::Chain:
      user.whenShows(LanguageMenuShown).press("2").whenShows(MainMenuShown).press("1");
      user.whenShows("Drag the files to this window").drop(clash.dropped).whenShows("archivos");
      user.press("x");
      if (!c.keys.empty()) user.whenShows("1 - Divide the text.").press(c.keys.front());
      break;
  }
  testing::Snapshot recovered;
  user.whenShows(Recovery).call(take(recovered)).whenShows(LanguageMenuShown).close();
  runMain();

  EXPECT_TRUE(recovered.taken) << screen();
  for (std::size_t k = 0; k < clash.kept.size(); ++k) {
    SCOPED_TRACE(clash.kept[k]);
    EXPECT_FALSE(fs::is_symlink(clash.kept[k]));
    EXPECT_EQ(readBytes(clash.kept[k]), before[k]);
  }
  for (const std::string& path : clash.notWritten) EXPECT_FALSE(exists(path)) << path;
  // Nothing landed in the working folder either.
  EXPECT_TRUE(fs::is_empty(working.path()));
}

INSTANTIATE_TEST_SUITE_P(Clashes, WorkFileClashTest, ::testing::ValuesIn(clashCases),
                         [](const ::testing::TestParamInfo<ClashCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lintrove
