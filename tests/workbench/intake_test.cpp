// File intake: the split of the current file's name, the drop screen, and
// the combining of several dropped files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/expect_failure.h"
#include "tests/workbench/main_runner.h"
#include "workbench/drop_screen.h"
#include "workbench/steps/file_intake.h"

namespace lintrove {
namespace {

using testing::expectFailure;
using testing::MainTest;
using testing::readBytes;
using testing::Snapshot;
using testing::trimmed;

// ---- SplitFileName --------------------------------------------------------

struct SplitCase {
  const char* name;
  const char* nombrearchivo;
  const char* filePath;
  const char* fileBase;
  const char* fileExt;
};

// filePath keeps the last separator, whether backslash or slash. fileBase is the whole name up to
// the last dot, folder included, and fileExt runs from that dot. The dot is searched across the
// whole name, so "C:\game.v2\readme" splits into "C:\game" and ".v2\readme". A name of one
// character gives no folder.
const SplitCase splitCases[] = {
    {"BackslashFolder", R"(C:\game\tl\script.rpy)", R"(C:\game\tl\)", R"(C:\game\tl\script)",
     ".rpy"},
    {"SlashFolder", "/home/me/game/script.rpy", "/home/me/game/", "/home/me/game/script", ".rpy"},
    {"MixedSeparatorsTakeTheLast", R"(C:\game/tl\script.rpy)", R"(C:\game/tl\)",
     R"(C:\game/tl\script)", ".rpy"},
    {"NoSeparator", "script.rpy", "", "script", ".rpy"},
    {"NoDot", "/home/me/notes", "/home/me/", "/home/me/notes", ""},
    {"NoDotNoSeparator", "notes", "", "notes", ""},
    {"Empty", "", "", "", ""},
    {"OneCharacter", "/", "", "/", ""},
    {"DotInFolderNameOnly", R"(C:\game.v2\readme)", R"(C:\game.v2\)", R"(C:\game)",
     R"(.v2\readme)"},
    {"DotsInFolderAndName", "/srv/my.game/tl/script.backup.rpy", "/srv/my.game/tl/",
     "/srv/my.game/tl/script.backup", ".rpy"},
    // The last character is never tested, so a trailing separator or dot is
    // not the one found.
    {"TrailingSeparator", R"(C:\game\tl\)", R"(C:\game\)", R"(C:\game\tl\)", ""},
    {"TrailingDot", "/game/script.", "/game/", "/game/script.", ""},
    {"DotFileName", "/game/.rpy", "/game/", "/game/", ".rpy"},
    {"UnicodeName", "/juegos/diálogo.rpy", "/juegos/", "/juegos/diálogo", ".rpy"},
};

class SplitFileNameTest : public MainTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitFileNameTest, SplitsAtTheLastSeparatorAndDot) {
  const SplitCase& c = GetParam();
  state.nombrearchivo = c.nombrearchivo;
  // Set to a value the split must not touch.
  state.option = 4;
  // Kept so the dump comparison below shows that the split draws nothing.
  const TextScreen before = io.screen();
  SplitFileName(wb);
  EXPECT_EQ(state.filePath, c.filePath);
  EXPECT_EQ(state.fileBase, c.fileBase);
  EXPECT_EQ(state.fileExt, c.fileExt);
  EXPECT_EQ(state.nombrearchivo, c.nombrearchivo);
  EXPECT_EQ(state.option, 4);
  EXPECT_EQ(io.screen().dump(), before.dump());
}

INSTANTIATE_TEST_SUITE_P(Names, SplitFileNameTest, ::testing::ValuesIn(splitCases),
                         [](const ::testing::TestParamInfo<SplitCase>& info) {
                           // The case name becomes the test's name.
                           return std::string(info.param.name);
                         });

// ---- DropScreen and CombineDropped ----------------------------------------

class DropScreenTest : public MainTest {
 protected:
  DropScreenTest() {
    state.language = 2;
    // Enables drops on the test window, which the scripted user's drop calls need.
    io.acceptDrops();
  }
  // Creates an empty folder in the test folder and returns its path, for a drop that holds a
  // folder.
  std::string folder(std::string_view name) {
    const std::string path = dir.file(name);
    std::filesystem::create_directory(path);
    return path;
  }
};

constexpr const char* FirstFile =
    "translate spanish strings:\r\n"
    "    # TODO: Translation updated at 2024-01-01\r\n"
    "    old \"Hello\"\r\n"
    "\r\n"
    "    new \"\"";  // no line end after the last line
constexpr const char* ThirdFile =
    "    old \"Bye\"\n"
    "## TODO kept: the mark needs its colon\n"
    "    #TODO: not the mark either\n"
    "# TODO:\n"
    "    new \"Adiós\"\n";

TEST_F(DropScreenTest, ThreeFilesWithAFolderSecondAreListedAndCombined) {
  const std::string first = file("a.rpy", FirstFile);
  const std::string second = folder("sub");
  const std::string third = file("c.rpy", ThirdFile);
  Snapshot counted;
  // The screen is taken when the count appears, before the key, because drawing the list
  // afterwards changes the rows.
  user.drop({first, second, third}).whenShows("archivos").call(take(counted)).press("x");

  EXPECT_EQ(DropScreen(wb), Screen::CleanExtractionChain);

  ASSERT_TRUE(counted.taken);
  EXPECT_EQ(trimmed(counted.screen, 2), " Drag the files to this window");
  EXPECT_EQ(trimmed(counted.screen, 3), " 3  archivos");
  // The count row is drawn in colour 15.
  EXPECT_EQ(counted.screen.uniformForeground(3, 1, 12), 15);

  // The list: number in white, three blanks, path in green; the folder shows
  // its number alone and the next number follows on the same row.
  const TextScreen screen = io.screen();
  const int firstLength = static_cast<int>(first.size());
  const int thirdLength = static_cast<int>(third.size());
  EXPECT_EQ(trimmed(screen, 1), " 1   " + first);
  EXPECT_EQ(screen.uniformForeground(1, 1, 5), 15);
  EXPECT_EQ(screen.uniformForeground(1, 6, 5 + firstLength), 2);
  // The folder has no path, so its number 2 stands alone and number 3 follows on the same row.
  EXPECT_EQ(trimmed(screen, 2), " 2    3   " + third);
  EXPECT_EQ(screen.uniformForeground(2, 1, 10), 15);
  EXPECT_EQ(screen.uniformForeground(2, 11, 10 + thirdLength), 2);
  EXPECT_EQ(trimmed(screen, 3), "");

  EXPECT_EQ(readBytes(dir.file("TEXTOS.rpy")),
            "translate spanish strings:\r\n"
            "    old \"Hello\"\r\n"
            "\r\n"
            "    new \"\"\r\n"
            "    old \"Bye\"\r\n"
            "## TODO kept: the mark needs its colon\r\n"
            "    #TODO: not the mark either\r\n"
            "    new \"Adiós\"\r\n");
  // The dropped files are only read.
  EXPECT_EQ(readBytes(first), FirstFile);
  EXPECT_EQ(readBytes(third), ThirdFile);
  EXPECT_EQ(state.nombrearchivo, dir.folder() + "Textos.rpy");
  EXPECT_EQ(state.filePath, dir.folder());
  // Option 2 makes the chain that follows extract the source side.
  EXPECT_EQ(state.option, 2);
  // The drop stays pending for the chain's count; files 1 and 2 are closed.
  EXPECT_EQ(io.droppedCount(), 3);
  // Opening numbers 1 and 2 again succeeds only because combining closed them.
  io.openFile(1, dir.file("probe1"), FileMode::Output);
  io.openFile(2, dir.file("probe2"), FileMode::Output);
}

TEST_F(DropScreenTest, LineEndsOfEveryKindBecomeCrLf) {
  // A lone CR, LF CR and LF each end one line. Byte 26 ends the file's data, so what follows it
  // never reaches the combined file.
  const std::string first = file("a.rpy", "one\rtwo\n\rthree\x1A ignored after byte 26");
  const std::string second = file("b.rpy", "four\nfive");
  user.drop({first, second}).press("x");
  EXPECT_EQ(DropScreen(wb), Screen::CleanExtractionChain);
  EXPECT_EQ(readBytes(dir.file("TEXTOS.rpy")), "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
}

TEST_F(DropScreenTest, OneFileBecomesTheCurrentFileAndFinishesTheDrop) {
  const std::string only = file("script.rpy", "    old \"Hello\"\r\n");
  user.drop({only}).press("x");
  EXPECT_EQ(DropScreen(wb), Screen::CleanExtractionChain);
  // With one file there is no combining: the file itself becomes the current one and the drop is
  // finished, so the count is 0.
  EXPECT_EQ(state.nombrearchivo, only);
  EXPECT_EQ(state.option, 2);
  EXPECT_EQ(io.droppedCount(), 0);
  EXPECT_FALSE(testing::exists(dir.file("TEXTOS.rpy")));
  EXPECT_EQ(trimmed(io.screen(), 1), "");
  // The screen is cleared and left in colour 7.
  EXPECT_EQ(io.screen().foreground(), 7);
}

TEST_F(DropScreenTest, KeyWithNothingDroppedDrawsThePromptAgain) {
  state.option = 5;
  state.nombrearchivo = "unchanged";
  user.after(300).press("x");
  // A key with no drop returns to the drop screen and changes neither option nor file name.
  EXPECT_EQ(DropScreen(wb), Screen::DropScreen);
  EXPECT_EQ(trimmed(io.screen(), 2), " Drag the files to this window");
  EXPECT_EQ(trimmed(io.screen(), 3), "");
  EXPECT_EQ(state.option, 5);
  EXPECT_EQ(state.nombrearchivo, "unchanged");
}

// The count is printed once per drawing; what follows the key reads the
// newest drop.
TEST_F(DropScreenTest, LaterDropReplacesThePendingOneWithoutANewCount) {
  const std::string a = file("a.rpy", "a\r\n");
  const std::string b = file("b.rpy", "b\r\n");
  const std::string c = file("c.rpy", "c\r\n");
  Snapshot beforeKey;
  // The second drop arrives after the count was drawn. No new count appears, but the key acts on
  // the single file c.
  user.drop({a, b, c}).after(300).drop({c}).after(300).call(take(beforeKey)).press("x");
  EXPECT_EQ(DropScreen(wb), Screen::CleanExtractionChain);
  ASSERT_TRUE(beforeKey.taken);
  EXPECT_EQ(trimmed(beforeKey.screen, 3), " 3  archivos");
  EXPECT_EQ(trimmed(beforeKey.screen, 4), "");
  EXPECT_EQ(state.nombrearchivo, c);
  EXPECT_FALSE(testing::exists(dir.file("TEXTOS.rpy")));
}

TEST_F(DropScreenTest, PromptInEachLanguage) {
  const struct {
    int language;
    const char* prompt;
  } cases[] = {
      {1, " Arrastra los archivos hasta esta ventana"},
      {2, " Drag the files to this window"},
      {3, " Arraste os ficheiros para esta janela"},
      {4, " Trascinare i file in questa finestra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    state.language = c.language;
    user.after(200).press("x");
    EXPECT_EQ(DropScreen(wb), Screen::DropScreen);
    EXPECT_EQ(trimmed(io.screen(), 2), c.prompt);
    // The prompt is drawn in colour 15 in every language.
    EXPECT_EQ(
        io.screen().uniformForeground(2, 1, static_cast<int>(std::string_view(c.prompt).size())),
        15);
  }
}

// Numbers 1 and 2 are not closed first: a number still open makes the
// combining fail, to be caught by the recovery.
TEST_F(DropScreenTest, CombiningFailsWhenItsFileNumberIsStillOpen) {
  const std::string a = file("a.rpy", "a\r\n");
  const std::string b = file("b.rpy", "b\r\n");
  for (const int number : {1, 2}) {
    SCOPED_TRACE(number);
    io.openFile(number, dir.file("left-open.txt"), FileMode::Output);
    // The drop goes straight to the input, so CombineDropped runs without the screen.
    ASSERT_TRUE(io.input().drop({a, b}));
    expectFailure(ErrorNumber::FileAlreadyOpen, [&] { CombineDropped(wb); });
    io.closeAllFiles();
  }
  EXPECT_EQ(readBytes(a), "a\r\n");
  EXPECT_EQ(readBytes(b), "b\r\n");
}

// Opening the combined file empties it; when it is itself among the dropped
// files (the merged result of an earlier run), it must not be emptied unread.
TEST_F(DropScreenTest, CombinedFileAmongTheDroppedOnesIsLeftAlone) {
  const std::string a = file("a.rpy", "a\r\n");
  const std::string merged = file("Textos.rpy", "    new \"Hola\"\r\n");
  ASSERT_TRUE(io.input().drop({a, merged}));
  // Opening the combined file for output would empty it, so the step fails instead, and both files
  // keep their bytes.
  expectFailure(ErrorNumber::PathFileAccessError, [&] { CombineDropped(wb); });
  EXPECT_EQ(readBytes(merged), "    new \"Hola\"\r\n");
  EXPECT_EQ(readBytes(a), "a\r\n");
}

// ---- From Main --------------------------------------------------------------

TEST_F(MainTest, KeyOneOfTheMainMenuCombinesTheDroppedFiles) {
  const std::string first = file("a.rpy", FirstFile);
  const std::string third = file("c.rpy", ThirdFile);
  const std::string second = dir.file("sub");
  std::filesystem::create_directory(second);
  // Key 2 on the first menu, key 1 on the menu that shows " 3- Old menu", then the drop, a key
  // once the count shows, and the window is closed 2 seconds later.
  user.whenShows(" 9- Link to tutorial")
      .press("2")
      .whenShows(" 3- Old menu")
      .press("1")
      .whenShows("Drag the files to this window")
      .drop({first, second, third})
      .whenShows(" 3  archivos")
      .press("x")
      .after(2000)
      .close();
  runMain();
  const std::string combined = readBytes(dir.file("TEXTOS.rpy"));
  // The header's 26 characters plus CR LF make 28 bytes.
  EXPECT_EQ(combined.substr(0, 28), "translate spanish strings:\r\n");
  EXPECT_EQ(combined.find("TODO: Translation"), std::string::npos);
  EXPECT_NE(combined.find("    new \"Adiós\"\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lintrove
