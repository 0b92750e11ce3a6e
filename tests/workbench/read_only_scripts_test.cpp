// Scripts that may only be read (a game installed read-only, files unpacked
// without write permission): each route that reads dropped scripts, run from
// Main as a user would, gives from read-only copies the very files it gives
// from writable ones, beside them in a folder the tool may write to.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/chain_model.h"
#include "tests/support/unprivileged.h"
#include "tests/workbench/main_runner.h"

namespace lintrove {
namespace {

namespace fs = std::filesystem;
using testing::MainTest;
using testing::readBytes;
using testing::writeBytes;

constexpr const char* LanguageMenuShown = " 9- Link to tutorial";
constexpr const char* MainMenuShown = " 3- Old menu";

// Every file of a folder with its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = readBytes(entry.path().string());
  }
  return files;
}

class ReadOnlyScriptsTest;

struct Route {
  const char* name;
  std::vector<std::string> scripts;  // the names dropped, in drop order
  // From the main menu, with the scripts dropped, back to the main menu.
  std::function<void(ReadOnlyScriptsTest&, const std::vector<Text>&)> play;
  std::vector<std::string> made;  // files the route makes beside the scripts
};

class ReadOnlyScriptsTest : public MainTest, public ::testing::WithParamInterface<Route> {
 public:
  void chain(const std::vector<Text>& paths) {
    user.press("1")
        .whenShows("Drag the files to this window")
        .drop(paths)
        .whenShows(" archivos")
        .press("x")
        .whenShows("1 - Divide the text.")
        .press("2")
        .whenShows("Now do the translation of the file")
        .press("a")
        .after(200)
        .press("b")
        .whenShows("Process completed")
        .press("x");
  }
  void directExtraction(const std::vector<Text>& paths) {
    user.press("2")
        .whenShows("Drag the files to this window")
        .drop(paths)
        .whenShows(" archivos")
        .press("x")
        .whenShows("FINISHED")
        .press("y");
  }
};

const Route routes[] = {
    {"ChainOfOneScript",
     {"script.rpy"},
     [](ReadOnlyScriptsTest& t, const std::vector<Text>& paths) { t.chain(paths); },
     {"script.rpyE", "script.rpyE1", "script.rpyS", "Definiciones.txt"}},
    {"DirectExtraction",
     {"script.rpy", "more.rpy"},
     [](ReadOnlyScriptsTest& t, const std::vector<Text>& paths) { t.directExtraction(paths); },
     {"NuevosTextos.rpy"}},
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

TEST_P(ReadOnlyScriptsTest, GiveTheSameFilesAsWritableOnes) {
  const Route& route = GetParam();
  const std::map<std::string, std::string> scripts = {
      {"script.rpy", testing::frenchScript()},
      {"more.rpy", "    e \"Read me, [player].\"\r\n    old \"Only read\"\r\n    new \"\"\r\n"}};
  const testing::Unprivileged asUser(dir.path());
  if (!asUser) GTEST_SKIP() << asUser.why();
  const fs::path writable = dir.path() / "writable";
  const fs::path readOnly = dir.path() / "readonly";
  std::vector<Text> writablePaths;
  std::vector<Text> readOnlyPaths;
  for (const fs::path& folder : {writable, readOnly}) {
    fs::create_directory(folder);
    for (const std::string& name : route.scripts) {
      const std::string path = (folder / name).string();
      writeBytes(path, scripts.at(name));
      (folder == writable ? writablePaths : readOnlyPaths).push_back(path);
    }
  }
  for (const Text& path : readOnlyPaths) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  int mainMenus = 0;
  user.whenShows(LanguageMenuShown).press("2").whenShows(MainMenuShown);
  route.play(*this, writablePaths);
  user.whenShows(MainMenuShown).call([&] { ++mainMenus; });
  route.play(*this, readOnlyPaths);
  user.whenShows(MainMenuShown).call([&] { ++mainMenus; }).close();
  runMain();

  EXPECT_EQ(mainMenus, 2) << "a route ended elsewhere";
  const auto expected = contentsOf(writable);
  const auto got = contentsOf(readOnly);
  for (const std::string& name : route.made) {
    EXPECT_TRUE(expected.contains(name)) << name;
  }
  for (const auto& [name, bytes] : expected) {
    EXPECT_TRUE(got.contains(name) && got.at(name) == bytes) << name << " differs";
  }
  EXPECT_EQ(got.size(), expected.size());
}

INSTANTIATE_TEST_SUITE_P(Routes, ReadOnlyScriptsTest, ::testing::ValuesIn(routes),
                         [](const ::testing::TestParamInfo<Route>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lintrove
