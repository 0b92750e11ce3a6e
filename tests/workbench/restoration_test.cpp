// Markup restoration, one call at a time: what a single RestorePlaceholders
// call replaces and how it moves loopJ and the brace-tag walk, and where the
// parenthesis routines act.
#include "workbench/steps/restoration.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/workbench_fixture.h"

namespace lintrove {
namespace {

// The placeholder table every case sees: a plain row, a row with an empty
// item, a row with an empty code, a second row with the first row's code,
// and a row past definitionsLoaded.
void loadTable(State& state) {
  const char* rows[][2] = {
      {"[player]", "<a1>"}, {"", "<a2>"}, {"[ghost]", ""}, {"[second]", "<a1>"}, {"[late]", "<a5>"},
  };
  std::int64_t row = 0;
  for (const auto& [item, code] : rows) {
    ++row;
    state.definitions.at(row, 1) = item;
    state.definitions.at(row, 2) = code;
  }
  state.definitionsLoaded = 4;
}

struct PlaceholderCall {
  const char* name;
  std::string line;
  std::string source{};
  std::int64_t loopJ;
  std::int64_t tagPos = 0;
  bool changedBefore = false;  // an earlier call of this pass replaced something
  std::string expectedLine;
  std::int64_t expectedLoopJ;
  bool expectedChanged;
  std::int64_t expectedTagPos = 0;
};

const PlaceholderCall placeholderCalls[] = {
    {.name = "SpreadMarkerMendedInOneCall",
     .line = "< z1 >",
     .loopJ = 1,
     .expectedLine = "{i}",
     .expectedLoopJ = 1,
     .expectedChanged = true},
    {.name = "BlanksGoInsideAnyAngleBrackets",
     .line = "x < y >",
     .loopJ = 3,
     .expectedLine = "x <y>",
     .expectedLoopJ = 4,
     .expectedChanged = false},
    {.name = "OnlyTheCloseAfterLoopJ",
     .line = "a > <b >",
     .loopJ = 5,
     .expectedLine = "a > <b>",
     .expectedLoopJ = 6,
     .expectedChanged = false},
    {.name = "DoubledOpenStepsOver",
     .line = "<< z1>",
     .loopJ = 1,
     .expectedLine = "<< z1>",
     .expectedLoopJ = 2,
     .expectedChanged = false},
    {.name = "NoStepAfterAnEarlierReplacement",
     .line = "<< z1>",
     .loopJ = 1,
     .changedBefore = true,
     .expectedLine = "<< z1>",
     .expectedLoopJ = 1,
     .expectedChanged = true},
    {.name = "FirstOfEachMarkerWherever",
     .line = "ab<z1><z1><z2><z3><z4><z><z>",
     .loopJ = 3,
     .expectedLine = "ab{i}<z1>{/i}{b}{/b}\\n<z>",
     .expectedLoopJ = 3,
     .expectedChanged = true},
    {.name = "BackslashNIsTwoCharacters",
     .line = "a<z>b",
     .loopJ = 2,
     .expectedLine = "a\\nb",
     .expectedLoopJ = 2,
     .expectedChanged = true},
    {.name = "TagSkipsTheFourWithMarkers",
     .line = "<z9>",
     .source = "{i}a{/i}{w=1}b",
     .loopJ = 1,
     .expectedLine = "{w=1}",
     .expectedLoopJ = 1,
     .expectedChanged = true,
     .expectedTagPos = 13},
    {.name = "TagAfterTagPosWithoutClose",
     .line = "<z9>",
     .source = "{i}a{/i}{w=1}b",
     .loopJ = 1,
     .tagPos = 13,
     .expectedLine = "{b",
     .expectedLoopJ = 1,
     .expectedChanged = true,
     .expectedTagPos = 15},
    {.name = "TagWithNothingLeftToWalk",
     .line = "<z9>",
     .source = "{w}",
     .loopJ = 1,
     .tagPos = 3,
     .expectedLine = "{",
     .expectedLoopJ = 1,
     .expectedChanged = true,
     .expectedTagPos = 4},
    {.name = "TagFromFirstByteWhenSourceHasNone",
     .line = "<z9>",
     .source = "ab}c",
     .loopJ = 1,
     .expectedLine = "{ab}",
     .expectedLoopJ = 1,
     .expectedChanged = true,
     .expectedTagPos = 3},
    {.name = "DoubledBraceStartsAtTheSecond",
     .line = "{<z9>",
     .source = "{{not a tag}",
     .loopJ = 2,
     .expectedLine = "{{not a tag}",
     .expectedLoopJ = 2,
     .expectedChanged = true,
     .expectedTagPos = 12},
    {.name = "OneTagPerCall",
     .line = "<z9><z9>",
     .source = "{a}{b}",
     .loopJ = 1,
     .expectedLine = "{a}<z9>",
     .expectedLoopJ = 1,
     .expectedChanged = true,
     .expectedTagPos = 3},
    {.name = "SameCodeTakesRowsInOrder",
     .line = "<a1> and <a1>",
     .loopJ = 1,
     .expectedLine = "[player] and [second]",
     .expectedLoopJ = 1,
     .expectedChanged = true},
    {.name = "EmptyItemRemovesTheCode",
     .line = "x<a2>y",
     .loopJ = 2,
     .expectedLine = "xy",
     .expectedLoopJ = 2,
     .expectedChanged = true},
    // Row 3 has an empty code, which must not count as found.
    {.name = "UnloadedRowStays",
     .line = "<a5>",
     .loopJ = 1,
     .expectedLine = "<a5>",
     .expectedLoopJ = 2,
     .expectedChanged = false},
};

void PrintTo(const PlaceholderCall& c, std::ostream* out) {
  *out << c.name;
}

class RestorePlaceholdersTest : public testing::WorkbenchTest,
                                public ::testing::WithParamInterface<PlaceholderCall> {};

TEST_P(RestorePlaceholdersTest, OneCall) {
  const PlaceholderCall& c = GetParam();
  loadTable(state);
  LineRepair repair;
  repair.line = c.line;
  repair.sourceLine = c.source;
  repair.loopJ = c.loopJ;
  repair.tagPos = c.tagPos;
  repair.changed = c.changedBefore;

  RestorePlaceholders(state, repair);

  EXPECT_EQ(repair.line, c.expectedLine);
  EXPECT_EQ(repair.loopJ, c.expectedLoopJ);
  EXPECT_EQ(repair.changed, c.expectedChanged);
  EXPECT_EQ(repair.tagPos, c.expectedTagPos);
  EXPECT_EQ(repair.sourceLine, c.source);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestorePlaceholdersTest, ::testing::ValuesIn(placeholderCalls),
                         [](const auto& info) { return std::string(info.param.name); });

class BraceTagWalkTest : public testing::WorkbenchTest {};

// The n-th "<z9>" takes the n-th tag that is none of the four; once the tags
// are used up the rest of the source follows, then bare braces.
TEST_F(BraceTagWalkTest, SuccessiveCallsTakeSuccessiveTags) {
  LineRepair repair;
  repair.line = "<z9><z9><z9><z9><z9>";
  repair.sourceLine = "{b}x{a}{/b}{c} y}z";
  const std::string expected[] = {
      "{a}<z9><z9><z9><z9>", "{a}{c}<z9><z9><z9>", "{a}{c}{ y}<z9><z9>",
      "{a}{c}{ y}{z<z9>",    "{a}{c}{ y}{z{",
  };
  for (const auto& line : expected) {
    repair.loopJ = 1;
    RestorePlaceholders(state, repair);
    EXPECT_EQ(repair.line, line);
  }
}

enum class Routine { Open, Close };

struct ParenCall {
  const char* name;
  Routine routine;
  std::string source{};
  std::string line;
  std::int64_t loopJ;
  std::string expected;
};

const ParenCall parenCalls[] = {
    {"OpenAtPositionOne", Routine::Open, "(Sighs).", "Sigh.", 1, "(Sigh."},
    {"OpenNotElsewhere", Routine::Open, "a (b)", "a b", 3, "a b"},
    {"OpenNotTwice", Routine::Open, "(x)", "(y", 1, "(y"},
    {"CloseWhenSecondToLast", Routine::Close, "(Sighs).", "Sigh.", 7, "Sigh.)"},
    {"CloseNotWhenLast", Routine::Close, "(Sighs)", "Sigh", 7, "Sigh"},
    {"CloseOnlyTheFirstCounts", Routine::Close, "(a) and (b).", "a y b.", 11, "a y b."},
    {"CloseNotWhenLineHoldsOne", Routine::Close, "Hi (x).", ") x.", 6, ") x."},
};

void PrintTo(const ParenCall& c, std::ostream* out) {
  *out << c.name;
}

class ParenTest : public ::testing::TestWithParam<ParenCall> {};

TEST_P(ParenTest, OneCall) {
  const ParenCall& c = GetParam();
  LineRepair repair;
  repair.line = c.line;
  repair.sourceLine = c.source;
  repair.loopJ = c.loopJ;
  if (c.routine == Routine::Open) {
    RestoreOpenParen(repair);
  } else {
    RestoreCloseParen(repair);
  }
  EXPECT_EQ(repair.line, c.expected);
  EXPECT_EQ(repair.loopJ, c.loopJ);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParenTest, ::testing::ValuesIn(parenCalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lintrove
