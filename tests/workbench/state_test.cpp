// The program-wide state: table bounds, and the restart that empties every
// entry, rows written above the count in use included.
#include "workbench/state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/expect_failure.h"
#include "tests/support/workbench_fixture.h"
#include "tests/workbench/main_runner.h"

namespace lintrove {
namespace {

using testing::allEmpty;
using testing::expectFailure;
using testing::sharedState;

struct TableCase {
  const char* name;
  TextTable State::*table;
  std::int64_t maxRow;
  int maxColumn;
};

const TableCase tableCases[] = {
    {"ScriptLines", &State::scriptLines, 1'800'000, 0},
    {"Definitions", &State::definitions, 20'000, 2},
    {"Expressions", &State::expressions, 20'000, 2},
    {"SeenTable", &State::seenTable, 1'800'000, 2},
};

// Each table must accept its last row and column and reject one step past either end, or below
// zero, in both `at` and `get`; ScriptLines has maxColumn 0, so 1,800,001 rows of a single column.
TEST(StateTest, TablesTakeExactlyTheirBounds) {
  State& state = sharedState();
  // The state is shared between tests, so it is reset first so that entries left by another test
  // do not count here.
  state.reset();
  for (const TableCase& c : tableCases) {
    SCOPED_TRACE(c.name);
    TextTable& table = state.*c.table;
    EXPECT_EQ(table.maxRow(), c.maxRow);
    EXPECT_EQ(table.maxColumn(), c.maxColumn);
    // The last cell is written before row 0 so the check below also shows that the write at (0, 0)
    // leaves the far corner alone.
    table.at(c.maxRow, c.maxColumn) = "last";
    table.at(0, 0) = "first";
    EXPECT_EQ(table.get(c.maxRow, c.maxColumn), "last");
    expectFailure(ErrorNumber::SubscriptOutOfRange, [&] { table.at(c.maxRow + 1, 0); });
    expectFailure(ErrorNumber::SubscriptOutOfRange, [&] { table.at(-1, 0); });
    expectFailure(ErrorNumber::SubscriptOutOfRange, [&] { table.at(1, c.maxColumn + 1); });
    expectFailure(ErrorNumber::SubscriptOutOfRange, [&] { table.at(1, -1); });
    expectFailure(ErrorNumber::SubscriptOutOfRange, [&] { (void)table.get(c.maxRow + 1, 0); });
  }
  // Resetting again keeps these corner writes from reaching the next test that uses the shared
  // state.
  state.reset();
}

// The ways rows get written above what a count says is in use: the
// preparation sets seenCount to 0 without clearing, the expression path
// writes column 2, a shorter load leaves higher rows, and an extraction that
// failed near a table's end leaves its last rows.
TEST(StateTest, ResetEmptiesEveryEntryIncludingRowsAboveTheCount) {
  State& state = sharedState();
  state.reset();
  // Every count below is lower than the highest row written, for example definitionCount 3 against
  // row 900, so a reset that cleared only up to each count would leave those rows filled.
  state.seenTable.at(1, 1) = "seen";
  state.seenTable.at(40, 2) = "expression written in column 2";
  state.seenCount = 0;
  state.definitions.at(900, 1) = "[name]";
  state.definitions.at(900, 2) = "<a1>";
  state.definitions.at(3, 2) = "<a3>";
  state.definitionCount = 3;
  state.definitionsLoaded = 1;
  state.expressions.at(20'000, 1) = "*x*";
  state.expressionCount = 0;
  state.scriptLines.at(1'800'000) = "the last line";
  state.scriptLines.at(0) = "row zero";
  state.lineCount = 2;

  state.reset();

  for (const TableCase& c : tableCases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(allEmpty(state.*c.table));
    // A result of -1 means no row holds text, which is different from 0, where row zero alone is
    // filled.
    EXPECT_EQ((state.*c.table).highestUsedRow(), -1);
  }
}

// Every field is given a value away from its start, so a field that reset skipped would fail its
// own check below.
TEST(StateTest, ResetPutsEveryValueBackToItsStart) {
  State& state = sharedState();
  state.language = 2;
  state.menuChoice = 3;
  state.option = 6;
  state.nombrearchivo = "C:\\game\\script.rpy";
  state.filePath = "C:\\game\\";
  state.fileBase = "C:\\game\\script";
  state.fileExt = ".rpy";
  state.droppedFiles = {"C:\\game\\script.rpy", "C:\\game\\other.rpy"};
  state.lineNo = 10;
  state.definitionCount = 4;
  state.definitionsLoaded = 4;
  state.codeNumber = 5;
  state.codeLetter = 2;
  state.codeOffset = 10;
  state.expressionSwitch = "1";
  state.expressionCount = 1;
  state.seenCount = 8;
  state.lineCount = 9;
  state.inByte = 34;
  state.outByte = 10;
  state.scriptsDrop = 3;

  state.reset();

  EXPECT_EQ(state.language, 0);
  EXPECT_EQ(state.menuChoice, 0);
  EXPECT_EQ(state.option, 0);
  EXPECT_EQ(state.nombrearchivo, "");
  EXPECT_EQ(state.filePath, "");
  EXPECT_EQ(state.fileBase, "");
  EXPECT_EQ(state.fileExt, "");
  EXPECT_TRUE(state.droppedFiles.empty());
  EXPECT_EQ(state.lineNo, 0);
  EXPECT_EQ(state.definitionCount, 0);
  EXPECT_EQ(state.definitionsLoaded, 0);
  EXPECT_EQ(state.codeNumber, 0);
  EXPECT_EQ(state.codeLetter, 0);
  EXPECT_EQ(state.codeOffset, 0);
  EXPECT_EQ(state.expressionSwitch, "");
  EXPECT_EQ(state.expressionCount, 0);
  EXPECT_EQ(state.seenCount, 0);
  EXPECT_EQ(state.lineCount, 0);
  EXPECT_EQ(state.inByte, 0);
  EXPECT_EQ(state.outByte, 0);
  // scriptsDrop is compared with 0u because it is unsigned.
  EXPECT_EQ(state.scriptsDrop, 0u);
}

}  // namespace
}  // namespace lintrove
