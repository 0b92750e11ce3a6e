// Where the work files beside the script go in a later run of the tool, and
// a user's own file that one of their names reaches: each run from Main on
// the headless backend, as a user goes, with the program started again
// between the steps where the case needs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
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
  Scripts,  // main-menu key 2 (direct extraction) on the drop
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
  // An ordinary script dropped first, then a script of the user's named
  // `name`; both kept.
  Clash withScript(std::string_view name, std::vector<std::string> notWritten = {}) {
    const std::string first = script("a.rpy");
    const std::string named = script(name);
    return {{first, named}, {first, named}, std::move(notWritten)};
  }
  // A leftover "TEXTOS.rpy" beside the user's `users`, and two other scripts
  // dropped; all kept, and the chain's first work files not made.
  Clash besideCombinedTwins(std::string_view users) {
    const std::string leftover = script("TEXTOS.rpy");
    const std::string usersFile = script(users);
    const std::string first = script("a.rpy");
    const std::string second = script("b.rpy");
    return {{first, second},
            {usersFile, leftover, first, second},
            {at("Definiciones.txt"), usersFile + "E"}};
  }
  // The user's one script with its texts extracted and translated.
  Clash translated(std::string_view name) {
    Clash clash = oneScript(name);
    writeBytes(clash.kept.front() + "E", "[hero] gana\r\n");
    writeBytes(clash.kept.front() + "E1", "[hero] wins\r\n");
    return clash;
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
    // Several files dropped for the chain: the combined file is the current
    // file, and the dropped files themselves must not be any of its work
    // files.
    {"ChainDropsTheTable",
     [](WorkFileClashTest& t) { return t.withScript("Definiciones.txt", {t.at("TEXTOS.rpy")}); },
     Route::Chain,
     {}},
    {"ChainDropsPartOne",
     [](WorkFileClashTest& t) { return t.withScript("Texto 1.txt"); },
     Route::Chain,
     {"1"}},
    {"ChainDropsAWorkFileOfTheCombinedFile",
     [](WorkFileClashTest& t) { return t.withScript("Textos.rpyE1", {t.at("TEXTOS.rpy")}); },
     Route::Chain,
     {}},
    // On a file system that tells case apart, "Textos.rpy" would reach the
    // user's file and not the combined one, which the change of extensions
    // then deletes.
    {"ChainDropsTextosBesideALeftoverCombinedFile",
     [](WorkFileClashTest& t) {
       const std::string leftover = t.script("TEXTOS.rpy");
       const std::string users = t.script("TEXTOS.RPY");
       const std::string other = t.script("a.rpy");
       return Clash{{users, other}, {users, other, leftover}, {}};
     },
     Route::Chain,
     {}},
    {"ChainDropsTextosInAnotherCaseBesideALeftoverCombinedFile",
     [](WorkFileClashTest& t) {
       const std::string leftover = t.script("TEXTOS.rpy");
       const std::string other = t.script("a.rpy");
       const std::string users = t.script("Textos.rpy");
       return Clash{{other, users}, {users, other, leftover}, {}};
     },
     Route::Chain,
     {}},
    // Neither twin dropped: the combination would go into the leftover, and
    // the chain would translate the user's file, then delete it.
    {"ChainBesideALeftoverCombinedFileAndTheUsersInCapitals",
     [](WorkFileClashTest& t) { return t.besideCombinedTwins("TEXTOS.RPY"); },
     Route::Chain,
     {}},
    {"ChainBesideALeftoverCombinedFileAndTheUsersTextos",
     [](WorkFileClashTest& t) { return t.besideCombinedTwins("Textos.rpy"); },
     Route::Chain,
     {}},
    // A translation written by an earlier run, and then dropped with the
    // game's scripts: direct extraction would empty it.
    {"ScriptsNewFileDroppedFirst",
     [](WorkFileClashTest& t) {
       const std::string translated = t.script("NuevosTextos.rpy");
       const std::string other = t.script("a.rpy");
       return Clash{{translated, other}, {translated, other}, {t.at("NuevosTextos.txt")}};
     },
     Route::Scripts,
     {}},
    {"ScriptsNewFileDroppedAmongTheScripts",
     [](WorkFileClashTest& t) {
       const std::string first = t.script("a.rpy");
       const std::string translated = t.script("NuevosTextos.rpy");
       const std::string last = t.script("b.rpy");
       return Clash{
           {first, translated, last}, {first, translated, last}, {t.at("NuevosTextos.txt")}};
     },
     Route::Scripts,
     {}},
    // The correction reads "EXP" and writes it again in place.
    {"ExpressionsFileALinkToTheScript",
     [](WorkFileClashTest& t) {
       Clash clash = t.translated("game.rpy");
       t.link("game.rpyEXP", clash.kept.front());
       return clash;
     },
     Route::OldMenu,
     {"8"}},
    {"ExpressionsFileALinkToAnotherFile",
     [](WorkFileClashTest& t) {
       Clash clash = t.translated("game.rpy");
       const std::string notes = t.at("notes.txt");
       writeBytes(notes, "keep\r\nthese\r\n");
       t.link("game.rpyEXP", notes);
       clash.kept.push_back(notes);
       return clash;
     },
     Route::OldMenu,
     {"8"}},
};

// Each entry of a folder by name: whether it is a link, and the bytes read
// through it.
using FolderPicture = std::map<std::string, std::pair<bool, std::string>>;

FolderPicture pictureOf(const fs::path& folder) {
  FolderPicture picture;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string path = entry.path().string();
    picture[entry.path().filename().string()] = {entry.is_symlink(),
                                                 entry.is_regular_file() ? readBytes(path) : ""};
  }
  return picture;
}

// The step fails into the recovery before it changes anything: the user's
// files keep every byte, and the work files it would have made are not there.
TEST_P(WorkFileClashTest, RefusedBeforeAnythingChanges) {
  const ClashCase& c = GetParam();
  const TempDir working;
  const CurrentFolder inWorking(working.path());
  const Clash clash = c.setup(*this);
  std::vector<std::string> before;
  for (const std::string& path : clash.kept) before.push_back(readBytes(path));
  const FolderPicture folderBefore = pictureOf(dir.path());

  switch (c.route) {
    case Route::OldMenu:
      openOldMenuOn(user, clash.dropped.front());
      for (std::size_t k = 0; k + 1 < c.keys.size(); ++k) runStep(user, c.keys[k]);
      pressOnMenu(user, c.keys.back());
      break;
    case Route::Chain:
    case Route::Scripts:
      user.whenShows(LanguageMenuShown)
          .press("2")
          .whenShows(MainMenuShown)
          .press(c.route == Route::Chain ? "1" : "2");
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
  // Every file that was there is still there, byte for byte, a link still a
  // link; only work files of steps that ran before the refusal are new.
  const FolderPicture folderAfter = pictureOf(dir.path());
  for (const auto& [name, entry] : folderBefore) {
    SCOPED_TRACE(name);
    const auto found = folderAfter.find(name);
    ASSERT_NE(found, folderAfter.end());
    EXPECT_EQ(found->second, entry);
  }
  // Nothing landed in the working folder either.
  EXPECT_TRUE(fs::is_empty(working.path()));
}

INSTANTIATE_TEST_SUITE_P(Clashes, WorkFileClashTest, ::testing::ValuesIn(clashCases),
                         [](const ::testing::TestParamInfo<ClashCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Ordinary scripts beside files named like work files -------------------------

class OrdinaryDropTest : public MainTest, public ::testing::WithParamInterface<Route> {};

// Files that earlier runs left beside the scripts are not dropped: the run
// goes to its end and writes over them as before.
TEST_P(OrdinaryDropTest, BesideFilesNamedLikeWorkFilesIsNotRefused) {
  const TempDir working;
  const CurrentFolder inWorking(working.path());
  constexpr std::string_view Leftover = "left by an earlier run\r\n";
  for (const char* name : {"Definiciones.txt", "Texto 1.txt", "Textos.rpyE1", "TEXTOS.rpy",
                           "NuevosTextos.rpy", "NuevosTextos.txt"}) {
    file(name, Leftover);
  }
  const std::string first = file("a.rpy", Script);
  const std::string second = file("b.rpy", Script);

  const bool chain = GetParam() == Route::Chain;
  user.whenShows(LanguageMenuShown).press("2").whenShows(MainMenuShown).press(chain ? "1" : "2");
  user.whenShows("Drag the files to this window").drop({first, second}).whenShows("archivos");
  user.press("x");
  if (chain) {
    user.whenShows("1 - Divide the text.")
        .press("1")
        .whenShows("Now do the translation of all")
        .press("a")
        .after(200)
        .press("b");
  }
  testing::Snapshot finished;
  user.whenShows(chain ? "Process completed" : "FINISHED").call(take(finished)).press("x");
  user.whenShows(MainMenuShown).close();
  runMain();

  EXPECT_TRUE(finished.taken) << screen();
  EXPECT_EQ(readBytes(first), Script);
  EXPECT_EQ(readBytes(second), Script);
  const std::string written = chain ? "Texto 1.txt" : "NuevosTextos.rpy";
  EXPECT_NE(readBytes(dir.file(written)), Leftover) << written;
}

INSTANTIATE_TEST_SUITE_P(Routes, OrdinaryDropTest, ::testing::Values(Route::Chain, Route::Scripts),
                         [](const ::testing::TestParamInfo<Route>& info) {
                           return std::string(info.param == Route::Chain ? "Chain" : "Scripts");
                         });

}  // namespace
}  // namespace lintrove
