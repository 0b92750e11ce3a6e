// Whole runs of direct script extraction, from the drop to the return.
#include "scripts/direct_extraction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/workbench_fixture.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::readBytes;
using testing::writeBytes;

constexpr std::string_view Head = "translate spanish strings:\n\n";

std::string record(std::string_view text) {
  return "\n    old \"" + std::string(text) + "\"\n    new _p(\"\"\"\"\"\")\n";
}

class DirectExtractionTest : public testing::WorkbenchTest {
 protected:
  DirectExtractionTest() {
    state.language = 2;
    io.acceptDrops();
  }
  // Drops `paths`, presses a key, and a second one once the run has finished.
  void dropAndRun(std::vector<Text> paths) {
    user.drop(std::move(paths)).press("x").whenShows("FINISHED").press("y");
    ExtractFromScripts(wb);
  }
};

TEST_F(DirectExtractionTest, CopiesListsScansAndWritesTheNewFile) {
  writeBytes(dir.file("a.rpy"), "    e \"One\"\n");
  writeBytes(dir.file("b.rpy"), "    e \"Two\"\r\n    e \"One\"");
  writeBytes(dir.file("c.rpy"), "    \"Three\"\n");
  bool countChecked = false;
  user.drop({dir.file("a.rpy"), dir.file("b.rpy"), dir.file("c.rpy")})
      .after(200)
      .call([&] {
        EXPECT_EQ(row(4).substr(0, 13), "  3  archivos");
        EXPECT_EQ(io.screen().uniformForeground(4, 2, 13), 44);
        countChecked = true;
      })
      .press("x")
      .whenShows("FINISHED")
      .call([&] {
        EXPECT_EQ(row(4).substr(0, 9), " FINISHED");
        EXPECT_EQ(row(6), std::string(" Remember to change your language in the ") +
                              std::string(34, ' '));
      })
      .press("y");
  ExtractFromScripts(wb);
  EXPECT_TRUE(countChecked);
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")),
            std::string(Head) + record("One") + record("Two") + record("Three"));
  EXPECT_FALSE(exists(dir.file("NuevosTextos.txt")));
  EXPECT_EQ(state.nombrearchivo, dir.file("a.rpy"));
  EXPECT_EQ(state.seenCount, 3);
  EXPECT_EQ(io.droppedCount(), 3) << "the drop stays pending for the main menu";
}

TEST_F(DirectExtractionTest, AKeyWithNothingDroppedRestarts) {
  user.press("x");
  EXPECT_THROW(ExtractFromScripts(wb), RestartRequested);
}

// A text left open at the end of one script runs on into the next: what lies
// between them shows how the copy joined them.
TEST_F(DirectExtractionTest, JoinsTheScriptsWithOneLineFeedAndSkipsFolders) {
  std::filesystem::create_directory(dir.file("folder"));
  writeBytes(dir.file("a.rpy"), "    \"A");
  writeBytes(dir.file("b.rpy"), "B\r\n\"\n");
  dropAndRun({dir.file("a.rpy"), dir.file("folder"), dir.file("b.rpy")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), std::string(Head) + record("A\nB\r\n"));
}

TEST_F(DirectExtractionTest, OnlyFoldersEndTheRunAfterTheEmptyMessage) {
  std::filesystem::create_directory(dir.file("one"));
  std::filesystem::create_directory(dir.file("two"));
  user.drop({dir.file("one"), dir.file("two")})
      .press("x")
      .whenShows("Press any key to continue")
      .call([&] {
        EXPECT_EQ(row(1).substr(0, 13), "Archivo vacio");
        EXPECT_EQ(io.screen().uniformForeground(1, 1, 13), 15);
      })
      .press("z");
  EXPECT_THROW(ExtractFromScripts(wb), RunEnded);
  EXPECT_TRUE(exists(dir.file("NuevosTextos.txt")));
  EXPECT_FALSE(exists(dir.file("NuevosTextos.rpy")));
}

TEST_F(DirectExtractionTest, OneEmptyScriptGivesTheHeadAlone) {
  writeBytes(dir.file("empty.rpy"), "");
  dropAndRun({dir.file("empty.rpy")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), Head);
}

TEST_F(DirectExtractionTest, ALongerEarlierOutputIsReplaced) {
  writeBytes(dir.file("NuevosTextos.rpy"), std::string(5000, 'x'));
  writeBytes(dir.file("NuevosTextos.txt"), "    \"Left over\"\n");
  writeBytes(dir.file("a.rpy"), "    \"Fresh\"\n");
  dropAndRun({dir.file("a.rpy")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), std::string(Head) + record("Fresh"));
}

TEST_F(DirectExtractionTest, TheConcatenationItselfIsLeftOutOfTheCopy) {
  writeBytes(dir.file("a.rpy"), "    \"A\"\n");
  writeBytes(dir.file("NuevosTextos.txt"), "    \"Stale\"\n");
  dropAndRun({dir.file("a.rpy"), dir.file("NuevosTextos.txt")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), std::string(Head) + record("A"));
}

// Dropped first, it is the file the run has just emptied: it copies as an
// empty script (one line feed), so the run goes on to the head alone rather
// than ending on "Archivo vacio".
TEST_F(DirectExtractionTest, TheConcatenationDroppedAloneCopiesAsAnEmptyScript) {
  writeBytes(dir.file("NuevosTextos.txt"), "    \"Stale\"\n");
  dropAndRun({dir.file("NuevosTextos.txt")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), Head);
  EXPECT_FALSE(exists(dir.file("NuevosTextos.txt")));
}

// A drop made before the run (while the main menu waited) shows at the first
// pass; the prompt keeps the caller's colour; the one key typed ahead is
// taken away, so it does not end the wait with its restart.
TEST_F(DirectExtractionTest, WaitScreenShowsAnEarlierDropAtOnceAndDropsOneTypedKey) {
  writeBytes(dir.file("a.rpy"), "    \"A\"\n");
  io.setColor(7);
  io.input().drop({dir.file("a.rpy")});
  io.input().keyDown("k");
  bool checked = false;
  user.call([&] {
        EXPECT_EQ(row(2).substr(0, 31), "  Drag the files to this window");
        EXPECT_EQ(io.screen().uniformForeground(2, 2, 31), 7);
        EXPECT_EQ(row(4).substr(0, 13), "  1  archivos");
        EXPECT_EQ(io.screen().uniformForeground(4, 2, 13), 44);
        checked = true;
      })
      .press("x")
      .whenShows("FINISHED")
      .press("y");
  ExtractFromScripts(wb);
  EXPECT_TRUE(checked);
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), std::string(Head) + record("A"));
}

TEST_F(DirectExtractionTest, AFileNumberLeftOpenFailsTheFirstOpening) {
  writeBytes(dir.file("a.rpy"), "    \"A\"\n");
  writeBytes(dir.file("open.txt"), "x");
  io.openFile(1, dir.file("open.txt"), FileMode::LineInput);
  user.drop({dir.file("a.rpy")}).press("x");
  try {
    ExtractFromScripts(wb);
    FAIL() << "the opening of number 1 should fail";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.number(), ErrorNumber::FileAlreadyOpen);
  }
}

TEST_F(DirectExtractionTest, ItalianReminderScrollsThePrintArea) {
  state.language = 4;
  writeBytes(dir.file("a.rpy"), "    \"A\"\n");
  user.drop({dir.file("a.rpy")})
      .press("x")
      .whenShows("FINITO")
      .call([&] {
        // The 76-byte third line wraps, the fourth line's end scrolls: the
        // reading label has left the top row.
        EXPECT_EQ(row(1).substr(0, 12), " Salvataggio");
        const std::string third =
            " Per impostazione predefinita è impostato su spagnolo, ma deve corrispondere";
        EXPECT_EQ(row(7), third.substr(0, third.size() - 1));
        EXPECT_EQ(row(8).substr(0, 2), "e ");
      })
      .press("y");
  ExtractFromScripts(wb);
}

TEST_F(DirectExtractionTest, TheQuestionsScriptsGiveItsDialogueOnce) {
  const std::string game = std::string(LINTROVE_TEST_DATA) + "/thequestion/game/";
  std::filesystem::copy_file(game + "script.rpy", dir.file("script.rpy"));
  std::filesystem::copy_file(game + "options.rpy", dir.file("options.rpy"));
  const std::string original = readBytes(dir.file("script.rpy"));
  dropAndRun({dir.file("script.rpy"), dir.file("options.rpy")});
  const std::string out = readBytes(dir.file("NuevosTextos.rpy"));
  for (const std::string text : {
           "It's only when I hear the sounds of shuffling feet and supplies being put away that I "
           "realize that the lecture's over.",
           "Hi there! How was class?",
           "Sure, but what's a \\\"visual novel?\\\"",
           "Sylvie",
       }) {
    SCOPED_TRACE(text);
    const std::string line = "    old \"" + text + "\"\n";
    const auto first = out.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(out.find(line, first + 1), std::string::npos) << "written once";
  }
  std::size_t start = 0;
  while (start < out.size()) {
    const auto end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    EXPECT_EQ(line.find(".png"), std::string::npos) << line;
    EXPECT_EQ(line.find(".ogg"), std::string::npos) << line;
    EXPECT_EQ(line.find("renpy"), std::string::npos) << line;
    start = end + 1;
  }
  EXPECT_EQ(readBytes(dir.file("script.rpy")), original);
}

}  // namespace
}  // namespace lintrove
