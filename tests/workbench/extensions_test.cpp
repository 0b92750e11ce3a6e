// The change of extensions: the merged script takes the script's place and
// the work files go, while the table, the parts and "EXP" stay.
#include "workbench/steps/extensions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/failure.h"
#include "tests/support/workbench_fixture.h"

namespace lintrove {
namespace {

using testing::writeBytes;
using Folder = std::map<std::string, std::string>;  // file name -> contents

// The step names its files by adding suffixes to nombrearchivo, so the fixture points it at
// "script.rpy" in the test folder.
class ChangeExtensionsTest : public testing::WorkbenchTest {
 protected:
  ChangeExtensionsTest() { state.nombrearchivo = dir.file("script.rpy"); }

  void fill(const Folder& files) {
    for (const auto& [name, contents] : files) writeBytes(dir.file(name), contents);
  }

  // Maps every file in the folder to its bytes, so a comparison catches both a leftover file and
  // changed contents.
  Folder contents() const {
    Folder files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      files[entry.path().filename().string()] = testing::readBytes(entry.path().string());
    }
    return files;
  }
};

struct ExtensionsCase {
  const char* name;
  Folder before;
  Folder after;
};

// With "S" present, it replaces the script, and the E, E1, X, EE and E2 work files are deleted.
// "EXP", "Definiciones.txt", the parts and files belonging to another script are kept. Without
// "S", nothing is touched.
const ExtensionsCase cases[] = {
    {"NoMergedScriptTouchesNothing",
     {{"script.rpy", "old"}, {"script.rpyE", "e"}, {"script.rpyE1", "e1"}},
     {{"script.rpy", "old"}, {"script.rpyE", "e"}, {"script.rpyE1", "e1"}}},
    {"OnlyMergedScriptAndScript",
     {{"script.rpy", "old"}, {"script.rpyS", "merged"}},
     {{"script.rpy", "merged"}}},
    {"WorkFilesGoTableAndPartsStay",
     {{"script.rpy", "old"},
      {"script.rpyS", "merged"},
      {"script.rpyE", "e"},
      {"script.rpyE1", "e1"},
      {"script.rpyX", "x"},
      {"script.rpyEE", "ee"},
      {"script.rpyE2", "e2"},
      {"script.rpyEXP", "exp"},
      {"Definiciones.txt", "defs"},
      {"Texto 1.txt", "part"},
      {"other.rpyE", "another script's texts"}},
     {{"script.rpy", "merged"},
      {"script.rpyEXP", "exp"},
      {"Definiciones.txt", "defs"},
      {"Texto 1.txt", "part"},
      {"other.rpyE", "another script's texts"}}},
};

TEST_F(ChangeExtensionsTest, PutsTheMergedScriptInPlace) {
  for (const ExtensionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is emptied between cases, because fill only writes files and never removes them.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      std::filesystem::remove(entry.path());
    }
    fill(c.before);
    ChangeExtensions(wb);
    EXPECT_EQ(contents(), c.after);
    // A second run finds no "S" and changes nothing.
    ChangeExtensions(wb);
    EXPECT_EQ(contents(), c.after);
  }
}

// Files 1 to 5 are closed by the step, so they can be opened again. File 6 stays open, so opening
// it again throws. The colour ends at 7 and the screen text is unchanged.
TEST_F(ChangeExtensionsTest, ClosesFilesOneToFiveAndLeavesColourSeven) {
  fill({{"script.rpy", "old"}});
  for (int number = 1; number <= 6; ++number) {
    io.openFile(number, dir.file("f" + std::to_string(number)), FileMode::Output);
  }
  io.setColor(15);
  const std::string before = screen();
  ChangeExtensions(wb);
  EXPECT_EQ(io.screen().foreground(), 7);
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE(number);
    EXPECT_NO_THROW(io.openFile(number, dir.file("g"), FileMode::Output));
    io.closeFile(number);
  }
  EXPECT_THROW(io.openFile(6, dir.file("g"), FileMode::Output), Failure);
  EXPECT_EQ(screen(), before);
}

// With the script missing, the step fails with FileNotFound. "S" keeps its name, but the work
// files are already deleted, so the deletion comes before the script is replaced.
TEST_F(ChangeExtensionsTest, ScriptGoneFailsAndMergedScriptKeepsItsName) {
  fill({{"script.rpyS", "merged"}, {"script.rpyE", "e"}, {"script.rpyEE", "ee"}});
  try {
    ChangeExtensions(wb);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.number(), ErrorNumber::FileNotFound);
  }
  EXPECT_EQ(contents(), (Folder{{"script.rpyS", "merged"}}));
}

}  // namespace
}  // namespace lintrove
