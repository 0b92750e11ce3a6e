// The split of "E" into parts of 5000 lines and the join of the parts back
// into "E", on real files in a fresh folder.
#include "workbench/steps/parts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/expect_failure.h"
#include "tests/support/workbench_fixture.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::expectFailure;
using testing::readBytes;
using testing::writeBytes;

// Lines "1", "2", ... `count`, each ended by CR LF, starting at `first`.
std::string numberedLines(int first, int count) {
  std::string text;
  // For example numberedLines(5000, 2) is "5000\r\n5001\r\n", the exact bytes part 2 of a
  // 5001-line split must hold.
  for (int i = first; i < first + count; ++i) text += std::to_string(i) + "\r\n";
  return text;
}

// Each test starts with "game.rpy" in the fixture's fresh folder as the current file and that
// folder as the step's folder, so the work file and its parts lie side by side.
class PartsTest : public testing::WorkbenchTest {
 protected:
  PartsTest() {
    state.nombrearchivo = script;
    state.filePath = dir.folder();
  }

  // The work file is the script's full path plus "E", so ".../game.rpy" gives ".../game.rpyE".
  std::string workFile() const { return script + "E"; }
  // Part names are full paths in the fixture folder, numbered from 1 with no padding: part(12)
  // ends in "Texto 12.txt".
  std::string part(int number) const {
    return dir.file("Texto " + std::to_string(number) + ".txt");
  }

  // The names printed, one a row from row 1, up to the first blank row.
  std::vector<std::string> printedNames() const {
    std::vector<std::string> names;
    for (int r = 1; r <= 10; ++r) {
      std::string text = row(r);
      // Screen rows come back padded with blanks; on an all-blank row find_last_not_of gives npos,
      // npos + 1 wraps to 0 and the whole text is erased, which ends the scan.
      text.erase(text.find_last_not_of(' ') + 1);
      if (text.empty()) break;
      names.push_back(text);
    }
    return names;
  }

  const std::string script = dir.file("game.rpy");
};

TEST_F(PartsTest, SplitCutsEveryFiveThousandLines) {
  struct Case {
    const char* name;
    int lines;
    std::vector<int> partLines;
  };
  const Case cases[] = {
      {"OneLine", 1, {1}},
      {"ExactlyOnePart", 5000, {5000}},
      {"OneLineMore", 5001, {5000, 1}},
      {"ExactlyTwoParts", 10000, {5000, 5000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    io.clearScreen();
    writeBytes(workFile(), numberedLines(1, c.lines));

    SplitText(wb);

    std::vector<std::string> expectedNames;
    // first walks the line numbers across parts: for {5000, 1} part 1 starts at 1 and part 2 at
    // 5001.
    int first = 1;
    for (std::size_t i = 0; i < c.partLines.size(); ++i) {
      const int number = static_cast<int>(i + 1);
      EXPECT_EQ(readBytes(part(number)), numberedLines(first, c.partLines[i])) << "part " << number;
      first += c.partLines[i];
      expectedNames.push_back(part(number));
    }
    // The part after the last expected one must not exist, so no empty trailing part is made.
    EXPECT_FALSE(exists(part(static_cast<int>(c.partLines.size()) + 1)));
    EXPECT_EQ(printedNames(), expectedNames);
    EXPECT_EQ(readBytes(workFile()), numberedLines(1, c.lines));
    // Both numbers are closed again.
    io.openFile(1, dir.file("other"), FileMode::Output);
    io.openFile(2, dir.file("other2"), FileMode::Output);
    // Freed again before the next case, since a split that finds number 1 open fails, as
    // SplitFailsOnNumberStillOpen shows.
    io.closeFile(1);
    io.closeFile(2);
  }
}

TEST_F(PartsTest, SplitWithoutWorkFileWritesNothingAndClosesNumbers) {
  writeBytes(part(1), "translated\r\n");
  writeBytes(part(2), "translated too\r\n");
  // Numbers held open here do not stop a split without a work file, unlike in
  // SplitFailsOnNumberStillOpen; the reopening below passes only if the step closed them.
  io.openFile(1, dir.file("held1"), FileMode::Output);
  io.openFile(2, dir.file("held2"), FileMode::Output);

  SplitText(wb);

  EXPECT_TRUE(printedNames().empty());
  // The user's translated parts stay.
  EXPECT_EQ(readBytes(part(1)), "translated\r\n");
  EXPECT_EQ(readBytes(part(2)), "translated too\r\n");
  io.openFile(1, dir.file("other"), FileMode::Output);
  io.openFile(2, dir.file("other2"), FileMode::Output);
}

TEST_F(PartsTest, SplitOfEmptyWorkFileCreatesEmptyPartThenFails) {
  // An empty work file still gets an empty part 1, and its name is printed before reading past the
  // end fails.
  writeBytes(workFile(), "");
  writeBytes(part(2), "older\r\n");
  expectFailure(ErrorNumber::InputPastEnd, [&] { SplitText(wb); });
  EXPECT_EQ(readBytes(part(1)), "");
  EXPECT_EQ(printedNames(), std::vector<std::string>{part(1)});
  // Nothing was written, so nothing older is deleted either.
  EXPECT_TRUE(exists(part(2)));
}

TEST_F(PartsTest, SplitFailsOnNumberStillOpen) {
  writeBytes(workFile(), "a\r\n");
  io.openFile(1, dir.file("held"), FileMode::Output);
  expectFailure(ErrorNumber::FileAlreadyOpen, [&] { SplitText(wb); });
}

TEST_F(PartsTest, JoinTakesConsecutivePartsFromOne) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> parts;
    std::string expected;
    std::vector<int> printed;
  };
  // The join reads parts 1, 2, ... until one is missing, so part 4 after the gap at 3 is never
  // read. Each line is written with CR LF whatever it ended with, a last line with no end gets
  // one, and a trailing empty line is kept.
  const Case cases[] = {
      {"PartsOneTwoAndFour",
       {{1, "a\r\nb\r\n"}, {2, "c\r\n"}, {4, "never\r\n"}},
       "a\r\nb\r\nc\r\n",
       {1, 2}},
      {"TrailingEmptyLine", {{1, "a\r\nb\r\n\r\n"}}, "a\r\nb\r\n\r\n", {1}},
      {"LastLineWithoutEnd", {{1, "a\r\nb"}, {2, "c"}}, "a\r\nb\r\nc\r\n", {1, 2}},
      {"LineFeedEnds", {{1, "a\nb\n"}, {2, "c\n"}}, "a\r\nb\r\nc\r\n", {1, 2}},
      {"CarriageReturnEnds", {{1, "a\rb\r"}, {2, "c\r"}}, "a\r\nb\r\nc\r\n", {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parts from the previous case are removed first, or a leftover part could extend this case's
    // join.
    for (int number = 1; number <= 4; ++number) {
      if (exists(part(number))) std::filesystem::remove(part(number));
    }
    io.clearScreen();
    // A work file with other text shows that the join replaces it rather than appending to it.
    writeBytes(workFile(), "untranslated\r\n");
    for (const auto& [number, bytes] : c.parts) writeBytes(part(number), bytes);

    JoinParts(wb);

    EXPECT_EQ(readBytes(workFile()), c.expected);
    std::vector<std::string> expectedNames;
    for (const int number : c.printed) expectedNames.push_back(part(number));
    EXPECT_EQ(printedNames(), expectedNames);
    // The parts stay.
    for (const auto& [number, bytes] : c.parts) EXPECT_EQ(readBytes(part(number)), bytes);
  }
}

TEST_F(PartsTest, JoinWithoutPartOneChangesNothing) {
  writeBytes(workFile(), "untranslated\r\n");
  writeBytes(part(2), "b\r\n");

  JoinParts(wb);

  EXPECT_EQ(readBytes(workFile()), "untranslated\r\n");
  EXPECT_TRUE(printedNames().empty());
}

TEST_F(PartsTest, JoinWithoutWorkFileFailsBeforeWriting) {
  writeBytes(part(1), "a\r\n");
  // The work file must already exist; the join fails before writing it or printing any name.
  expectFailure(ErrorNumber::FileNotFound, [&] { JoinParts(wb); });
  EXPECT_FALSE(exists(workFile()));
  EXPECT_TRUE(printedNames().empty());
}

TEST_F(PartsTest, JoinOfEmptyPartFailsAfterEarlierParts) {
  writeBytes(workFile(), "untranslated\r\n");
  writeBytes(part(1), "a\r\n");
  writeBytes(part(2), "");
  expectFailure(ErrorNumber::InputPastEnd, [&] { JoinParts(wb); });
  // The failure leaves numbers open, the work file's among them; they are closed before its bytes
  // are read back.
  io.closeAllFiles();
  EXPECT_EQ(readBytes(workFile()), "a\r\n");
  EXPECT_EQ(printedNames(), (std::vector<std::string>{part(1), part(2)}));
}

TEST_F(PartsTest, SplitThenJoinOfUntouchedPartsGivesWorkFileBack) {
  // 12345 numbered lines plus three more make 12348, split into 5000, 5000 and 2348; the empty
  // line, the blanks and the non-ASCII bytes must survive the trip.
  const std::string original =
      numberedLines(1, 12'345) + "\r\n" + "  blanks kept  \r\n" + "ü UTF-8\r\n";
  writeBytes(workFile(), original);

  SplitText(wb);
  JoinParts(wb);

  EXPECT_EQ(readBytes(workFile()), original);
}

TEST_F(PartsTest, ShorterSplitLeavesNoStalePartForJoin) {
  writeBytes(workFile(), numberedLines(1, 12'000));
  SplitText(wb);
  ASSERT_TRUE(exists(part(3)));
  // A user's unrelated file with a gap before it is none of the split's.
  writeBytes(part(5), "unrelated\r\n");

  writeBytes(workFile(), numberedLines(1, 3));
  SplitText(wb);
  // The 3-line split removes the older parts 2 and 3, so the join below cannot pick them up, but
  // it leaves part 5.
  EXPECT_FALSE(exists(part(2)));
  EXPECT_FALSE(exists(part(3)));
  EXPECT_TRUE(exists(part(5)));

  JoinParts(wb);
  EXPECT_EQ(readBytes(workFile()), numberedLines(1, 3));
}

// With no folder set since the start, both steps work beside the current
// file; a current file named without a folder is in the working folder.
TEST_F(PartsTest, EmptyFolderTakesTheCurrentFilesFolder) {
  const testing::TempDir working;
  const testing::CurrentFolder inWorking(working.path());
  struct Case {
    const char* name;
    std::string current;
    std::string partsFolder;  // where the parts must land, with its separator
    std::string otherFolder;  // where they must not
    std::string printed;      // the name printed for part 1
  };
  // FullPath puts the parts beside the script in the fixture folder and prints full names;
  // BareName puts them in the working folder and prints the bare "Texto 1.txt".
  const Case cases[] = {
      {"FullPath", script, dir.folder(), working.folder(), part(1)},
      {"BareName", "game.rpy", working.folder(), dir.folder(), "Texto 1.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.nombrearchivo = c.current;
    state.filePath.clear();
    writeBytes(c.partsFolder + "game.rpyE", "a\r\n");
    io.clearScreen();
    SplitText(wb);
    EXPECT_EQ(readBytes(c.partsFolder + "Texto 1.txt"), "a\r\n");
    EXPECT_FALSE(exists(c.otherFolder + "Texto 1.txt"));
    EXPECT_EQ(printedNames(), std::vector<std::string>{c.printed});

    writeBytes(c.partsFolder + "Texto 1.txt", "b\r\n");
    // Cleared again so the join also starts with no folder, whatever the split stored in it.
    state.filePath.clear();
    JoinParts(wb);
    EXPECT_EQ(readBytes(c.partsFolder + "game.rpyE"), "b\r\n");
    // Removed so that the next case, whose other folder may be this one, finds no "Texto 1.txt"
    // left here.
    std::filesystem::remove(c.partsFolder + "Texto 1.txt");
    std::filesystem::remove(c.partsFolder + "game.rpyE");
  }
}

}  // namespace
}  // namespace lintrove
