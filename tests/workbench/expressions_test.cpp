// Expressions between asterisks: the reading of "Expresiones.txt" and of the
// work file "EXP", the putting back of "<z5>" in a corrected line, and an
// unreadable "Expresiones.txt" met by the correction step from the old menu.
#include "workbench/steps/expressions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/expect_failure.h"
#include "tests/workbench/main_runner.h"
#include "workbench/steps/correction.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::expectFailure;
using testing::readBytes;
using testing::Snapshot;
using testing::CurrentFolder;
using testing::trimmed;
using testing::writeBytes;

// "Expresiones.txt" is read from the current working folder: each test works
// in its own folder (CurrentFolder) and goes back to the old one afterwards.

class ExpressionTest : public testing::MainTest {
 protected:
  ExpressionTest() { state.nombrearchivo = script; }

  void writePairs(std::string_view bytes) { writeBytes(dir.file("Expresiones.txt"), bytes); }

  const std::string script = dir.file("game.rpy");
  const std::string exp = script + "EXP";
  CurrentFolder inTestFolder{dir.path()};
};

// ---- One corrected line ---------------------------------------------------

struct LineCase {
  const char* name;
  bool switchOn;                        // a preparation has run since the start
  std::optional<std::string> pairs;     // "Expresiones.txt", or none
  std::optional<std::string> expLines;  // "EXP", or none
  std::string translated;               // the line of "E"
  std::string source;                   // the line of "E1"
  std::string expected;
};

const LineCase lineCases[] = {
    {"ExpressionBackWithTheSwitchOff", false, std::nullopt, std::nullopt, "<z5> x", "*a* x",
     "*a* x"},
    {"OnlyStarsWithTheSwitchOn", true, "a,b\r\n", std::nullopt, "<z5> x", "*a* x", "** x"},
    // "a" is one expression; the "*" right after its closing one is skipped
    // like it; the last "*" opens an empty one; "b" is never taken.
    {"StarRightAfterAnExpressionIsSkipped", false, std::nullopt, std::nullopt, "<z5> <z5> <z5>",
     "*a**b*", "*a* ** <z5>"},
    {"UnclosedExpressionTakesTheRestOfTheLine", false, std::nullopt, std::nullopt, "x <z5>",
     "x *abc", "x *abc*"},
    {"PairsChain", false, "a,b\r\nb,c\r\n", std::nullopt, "<z5> y <z5>", "*a* y *b*", "*c* y *c*"},
    {"PairsAreCaseSensitive", false, "A,b\r\n", std::nullopt, "<z5>", "*a*", "*a*"},
    {"OneStarPutsBackOneMarker", false, std::nullopt, std::nullopt, "<z5> <z5>", "x *a",
     "*a* <z5>"},
    {"MarkerMovedByTheTranslation", false, "hey,hola\r\n", std::nullopt, "dijo <z5>.",
     "*hey* he said.", "dijo *hola*."},
    // With "EXP" read and column 1 of the seen table empty, an empty
    // expression matches row 1 and takes the first line of "EXP".
    {"EmptyExpressionTakesTheFirstExpLine", false, std::nullopt, "first\r\nsecond\r\n", "<z5>!",
     "**!", "*first*!"},
    {"SwitchOnLeavesTheExpFileUnused", true, std::nullopt, "first\r\n", "<z5>", "**", "**"},
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

class RestoreExpressionTest : public ExpressionTest,
                              public ::testing::WithParamInterface<LineCase> {};

TEST_P(RestoreExpressionTest, PutsBackTheMarker) {
  const LineCase& c = GetParam();
  if (c.pairs) writePairs(*c.pairs);
  if (c.expLines) writeBytes(exp, *c.expLines);
  state.expressionSwitch = c.switchOn ? "1" : "";
  if (!c.switchOn) LoadExpressionPairs(wb);
  EXPECT_EQ(repairLine(wb, c.translated, c.source), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoreExpressionTest, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The seen table is looked at only when the pairs left the expression as it
// was: «b» becomes «c» by its pair, and row 2 of the table («c») is not used.
TEST_F(ExpressionTest, SeenTableFallbackOnlyWhenNoPairChangedTheExpression) {
  state.seenTable.at(1, 1) = "x";
  state.seenTable.at(1, 2) = "from seen";
  state.seenTable.at(2, 1) = "c";
  state.seenTable.at(2, 2) = "never";
  state.seenCount = 2;
  writePairs("b,c\r\n");
  LoadExpressionPairs(wb);
  EXPECT_EQ(repairLine(wb, "<z5> <z5>", "*x* *b*"), "*from seen* *c*");
}

TEST_F(ExpressionTest, MarkerFoundPastSixteenBitPositions) {
  const std::string far(40'000, 'a');
  writePairs("e,E\r\n");
  LoadExpressionPairs(wb);
  EXPECT_EQ(repairLine(wb, far + "<z5>" + far, "*e*"), far + "*E*" + far);
}

// ---- Reading "Expresiones.txt" ----------------------------------------------

struct PairsCase {
  const char* name;
  std::string file;
  std::vector<std::pair<std::string, std::string>> rows;  // rows 1.. as read
};

const PairsCase pairsCases[] = {
    {"OnePairALine", "a,b\r\nb,c\r\n", {{"a", "b"}, {"b", "c"}}},
    {"LastLineWithoutLineEnd", "a,b\r\nb,c", {{"a", "b"}, {"b", "c"}}},
    {"ItemsTrimmedAndQuoted", "  a  ,\t\"x, y\" dropped\nq,r\n", {{"a", "x, y"}, {"q", "r"}}},
    // The empty line takes a row with its replacement not read.
    {"EmptyLineEndsTheReading", "a,b\r\n\r\nc,d\r\n", {{"a", "b"}, {"", "stale"}}},
    {"LineBeginningWithACommaEndsTheReading", ",x\r\nc,d\r\n", {{"", "stale"}}},
};

class LoadPairsTest : public ExpressionTest, public ::testing::WithParamInterface<PairsCase> {};

TEST_P(LoadPairsTest, ReadsPairsUpToTheEndOrAnEmptyExpression) {
  const PairsCase& c = GetParam();
  for (std::int64_t row = 1; row <= 4; ++row) state.expressions.at(row, 2) = "stale";
  writePairs(c.file);
  LoadExpressionPairs(wb);
  ASSERT_EQ(state.expressionCount, static_cast<std::int64_t>(c.rows.size()));
  for (std::size_t index = 0; index < c.rows.size(); ++index) {
    SCOPED_TRACE("row " + std::to_string(index + 1));
    const auto row = static_cast<std::int64_t>(index + 1);
    EXPECT_EQ(state.expressions.get(row, 1), c.rows[index].first);
    EXPECT_EQ(state.expressions.get(row, 2), c.rows[index].second);
  }
  // Rows after the one that ended the reading are not read.
  EXPECT_EQ(state.expressions.get(state.expressionCount + 1, 1), "");
  // The file is closed again.
  io.openFile(6, dir.file("probe"), FileMode::Output);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadPairsTest, ::testing::ValuesIn(pairsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExpressionTest, UnreadablePairsFail) {
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"Empty", ""},
      {"ReplacementMissingAtTheEnd", "a,b\r\nc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    io.closeAllFiles();
    writePairs(c.file);
    expectFailure(ErrorNumber::InputPastEnd, [&] { LoadExpressionPairs(wb); });
  }
}

TEST_F(ExpressionTest, WithoutEitherFileNothingChanges) {
  state.expressions.at(1, 1) = "kept";
  state.expressionCount = 1;
  state.seenTable.at(1, 2) = "kept too";
  state.seenCount = 1;
  LoadExpressionPairs(wb);
  EXPECT_EQ(state.expressionCount, 1);
  EXPECT_EQ(state.expressions.get(1, 1), "kept");
  EXPECT_EQ(state.seenCount, 1);
  EXPECT_EQ(state.seenTable.get(1, 2), "kept too");
  EXPECT_FALSE(exists(exp));
}

// ---- Reading and rewriting "EXP" ------------------------------------------------

TEST_F(ExpressionTest, ExpReadTwiceGivesTheSameEntries) {
  const struct {
    const char* name;
    std::string file;
    std::vector<std::string> entries;
    std::string rewritten;
  } cases[] = {
      {"TwoLines", "p\r\nq\r\n", {"p", "q"}, "p\r\nq\r\n"},
      {"BlanksAndCommasKept", "  a, b  \nq", {"  a, b  ", "q"}, "  a, b  \r\nq\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(exp, c.file);
    for (const int reading : {1, 2}) {
      SCOPED_TRACE("reading " + std::to_string(reading));
      LoadExpressionPairs(wb);
      ASSERT_EQ(state.seenCount, static_cast<std::int64_t>(c.entries.size()));
      for (std::size_t index = 0; index < c.entries.size(); ++index) {
        EXPECT_EQ(state.seenTable.get(static_cast<std::int64_t>(index + 1), 2), c.entries[index]);
      }
      EXPECT_EQ(readBytes(exp), c.rewritten);
    }
  }
}

TEST_F(ExpressionTest, ExpWithoutLinesIsDeleted) {
  state.seenTable.at(1, 2) = "earlier";
  state.seenCount = 1;
  writeBytes(exp, "");
  LoadExpressionPairs(wb);
  EXPECT_EQ(state.seenCount, 0);
  EXPECT_FALSE(exists(exp));
  io.openFile(7, dir.file("probe"), FileMode::Output);  // closed again
}

// ---- From the old menu --------------------------------------------------------

// Key 8 right after the start takes the expression path; an empty
// "Expresiones.txt" fails before any line is written, and the recovery
// restarts the program with "E" untouched.
TEST_F(ExpressionTest, EmptyPairsFileEndsTheCorrectionInTheRecovery) {
  writeBytes(script, "    old \"Hi\"\r\n");
  writeBytes(script + "E", "Hola <z5>\r\n");
  writeBytes(script + "E1", "Hi *there*\r\n");
  writePairs("");
  state.nombrearchivo.clear();
  Snapshot message;
  bool menuAgain = false;
  user.whenShows(" 9- Link to tutorial")
      .press("2")
      .whenShows(" 3- Old menu")
      .drop({script})
      .press("3")
      .whenShows(script)
      .press("8")
      .whenShows("It can not be done")
      .call(take(message))
      .whenShows(" 9- Link to tutorial")
      .call([&] { menuAgain = true; })
      .close();
  runMain();

  ASSERT_TRUE(message.taken);
  EXPECT_TRUE(menuAgain);
  EXPECT_EQ(readBytes(script + "E"), "Hola <z5>\r\n");
  EXPECT_EQ(readBytes(script + "EE"), "");
}

}  // namespace
}  // namespace lintrove
