// Markup restoration, one call at a time: what a single RestorePlaceholders
// call replaces and how it moves loopJ and the brace-tag walk, and where the
// parenthesis routines act; the brace tags handed out in the order of their
// markers, clean or spread out by blanks, over a whole line, and spread codes;
// then the indexed code search held, byte for byte, to a plain search of every
// row over random lines and tables, and random spread lines to their clean
// forms.
#include "workbench/steps/restoration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/workbench_fixture.h"
#include "workbench/steps/correction.h"

namespace lintrove {
namespace {

struct TableRow {
  const char* item;
  const char* code;
};

// Puts `rows` in the table from row 1 and loads the first `loaded` of them.
void fillRows(State& state, std::span<const TableRow> rows, std::int64_t loaded) {
  std::int64_t row = 0;
  for (const auto& [item, code] : rows) {
    ++row;
    state.definitions.at(row, 1) = item;
    state.definitions.at(row, 2) = code;
  }
  state.definitionsLoaded = loaded;
}

// The placeholder table every case sees: a plain row, a row with an empty
// item, a row with an empty code, a second row with the first row's code,
// and a row past definitionsLoaded.
void loadTable(State& state) {
  static const TableRow rows[] = {
      {"[player]", "<a1>"}, {"", "<a2>"}, {"[ghost]", ""}, {"[second]", "<a1>"}, {"[late]", "<a5>"},
  };
  fillRows(state, rows, 4);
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
    // The damaged marker is mended too, so the first tag goes to it.
    {.name = "DamagedTagMarkerAheadTakesTheFirstTag",
     .line = "<z1>< z9><z9>",
     .source = "{a}{b}",
     .loopJ = 1,
     .expectedLine = "{i}{a}<z9>",
     .expectedLoopJ = 1,
     .expectedChanged = true,
     .expectedTagPos = 3},
    {.name = "RunsOfBlanksMendedInOneCall",
     .line = "<   z1  >",
     .loopJ = 1,
     .expectedLine = "{i}",
     .expectedLoopJ = 1,
     .expectedChanged = true},
    {.name = "RunsOfBlanksAroundACode",
     .line = "x<  a1   >",
     .loopJ = 2,
     .expectedLine = "x[player]",
     .expectedLoopJ = 2,
     .expectedChanged = true},
    // An unloaded code is mended like a loaded one, and stays.
    {.name = "RunsOfBlanksAroundAnUnloadedCode",
     .line = "<  a5  >",
     .loopJ = 1,
     .expectedLine = "<a5>",
     .expectedLoopJ = 2,
     .expectedChanged = false},
    // The expression marker, put back later at an asterisk of the source.
    {.name = "RunsOfBlanksAroundTheExpressionMarker",
     .line = "<  z5   >",
     .loopJ = 1,
     .expectedLine = "<z5>",
     .expectedLoopJ = 2,
     .expectedChanged = false},
    // Only a marker or a code loses a whole run; other text loses one blank
    // on each side, as with single blanks.
    {.name = "RunsOfBlanksStayAroundOtherText",
     .line = "x <  y  >",
     .loopJ = 3,
     .expectedLine = "x < y >",
     .expectedLoopJ = 4,
     .expectedChanged = false},
    {.name = "RunsOfBlanksAroundABlankInside",
     .line = "<  z 1  >",
     .loopJ = 1,
     .expectedLine = "< z 1 >",
     .expectedLoopJ = 2,
     .expectedChanged = false},
    {.name = "SpreadTagMarkerAheadTakesTheFirstTag",
     .line = "<z1><   z9  ><z9>",
     .source = "{a}{b}",
     .loopJ = 1,
     .expectedLine = "{i}{a}<z9>",
     .expectedLoopJ = 1,
     .expectedChanged = true,
     .expectedTagPos = 3},
    {.name = "SameCodeTakesRowsInOrder",
     .line = "<a1> and <a1>",
     .loopJ = 1,
     .expectedLine = "[player] and [second]",
     .expectedLoopJ = 1,
     .expectedChanged = true},
    // Taking out "<a2>" joins the bytes around it into "<a1>", which row 1
    // (already tried) does not take but row 4 does.
    {.name = "CodeJoinedByAReplacementTakesALaterRow",
     .line = "<a<a2>1>",
     .loopJ = 1,
     .expectedLine = "[second]",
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

// ---- Brace tags in the order of their markers, over a whole line ---------

// The source's "<z9>" stand for "{size=30}", "{/size}" and "{w=0.5}", with a
// "{i}" pair, a "{b}" pair and "\n" markers around them: markers before a
// damaged "<z9>" make calls that hand out tags while it is still damaged.
constexpr const char* TagSource = R"({i}Oh{/i}\n{size=30}big\n{b}now{/b}{/size} and{w=0.5}\ngo)";
constexpr const char* TagRepaired = R"({i}Oh{/i}\n{size=30}grande\n{b}ya{/b}{/size} y{w=0.5}\nva)";

struct TagOrderCase {
  const char* name;
  std::string translated;
  std::string source = TagSource;
  std::string expected = TagRepaired;
};

const TagOrderCase tagOrderCases[] = {
    {"AllClean", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9> y<z9><z>va"},
    {"OpenBlankBefore", "<z1>Oh<z2><z>< z9>grande<z><z3>ya<z4><z9> y<z9><z>va"},
    {"CloseBlankBefore", "<z1>Oh<z2><z><z9 >grande<z><z3>ya<z4><z9> y<z9><z>va"},
    {"BothBlanksBefore", "<z1>Oh<z2><z>< z9 >grande<z><z3>ya<z4><z9> y<z9><z>va"},
    {"OpenBlankBetween", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4>< z9> y<z9><z>va"},
    {"CloseBlankBetween", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9 > y<z9><z>va"},
    {"BothBlanksBetween", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4>< z9 > y<z9><z>va"},
    {"OpenBlankAfter", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9> y< z9><z>va"},
    {"CloseBlankAfter", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9> y<z9 ><z>va"},
    {"BothBlanksAfter", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9> y< z9 ><z>va"},
    {"TwoDamagedUnlikeBeforeAClean", "<z1>Oh<z2><z>< z9>grande<z><z3>ya<z4><z9 > y<z9><z>va"},
    {"AllOpenBlanks", "<z1>Oh<z2><z>< z9>grande<z><z3>ya<z4>< z9> y< z9><z>va"},
    {"AllCloseBlanks", "<z1>Oh<z2><z><z9 >grande<z><z3>ya<z4><z9 > y<z9 ><z>va"},
    {"AllBothBlanks", "<z1>Oh<z2><z>< z9 >grande<z><z3>ya<z4>< z9 > y< z9 ><z>va"},
    // Runs of two and three blanks, as machine translators leave them.
    {"TwoOpenBlanksBefore", "<z1>Oh<z2><z><  z9>grande<z><z3>ya<z4><z9> y<z9><z>va"},
    {"ThreeCloseBlanksBefore", "<z1>Oh<z2><z><z9   >grande<z><z3>ya<z4><z9> y<z9><z>va"},
    {"RunsOnBothSidesBefore", "<z1>Oh<z2><z><  z9   >grande<z><z3>ya<z4><z9> y<z9><z>va"},
    {"ThreeOpenBlanksBetween", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><   z9> y<z9><z>va"},
    {"TwoCloseBlanksBetween", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9  > y<z9><z>va"},
    {"RunsOnBothSidesBetween", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><   z9  > y<z9><z>va"},
    {"TwoOpenBlanksAfter", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9> y<  z9><z>va"},
    {"ThreeCloseBlanksAfter", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9> y<z9   ><z>va"},
    {"RunsOnBothSidesAfter", "<z1>Oh<z2><z><z9>grande<z><z3>ya<z4><z9> y<   z9   ><z>va"},
    {"RunsOfEveryLengthBeforeAClean", "<z1>Oh<z2><z>< z9>grande<z><z3>ya<z4><z9   > y<z9><z>va"},
    {"AllRunsOfBlanks", "<z1>Oh<z2><z><  z9>grande<z><z3>ya<z4><z9   > y<   z9  ><z>va"},
    // The "{i}", "{b}" and "\n" markers beside them spread out as well.
    {"EveryMarkerSpread",
     "<  z1>Oh<z2   ><   z  ><  z9>grande<z  ><   z3 >ya< z4   ><z9> y<z9  ><  z>va"},
    // The line seen on shipped translation files.
    {"BoldBeforeASpreadMarker", "<z3>Hola<z4> < z9>grande<z9>", "{b}Hello{/b} {size=30}big{/size}",
     "{b}Hola{/b} {size=30}grande{/size}"},
    {"ItalicBeforeARunOfBlanks", "<z1>Oh<z2> <  z9>rojo<z9>", "{i}Oh{/i} {color=#f00}red{/color}",
     "{i}Oh{/i} {color=#f00}rojo{/color}"},
    {"AloneWithTwoOpenBlanks", "<  z9>", "{color=#f00}", "{color=#f00}"},
    {"AloneWithThreeCloseBlanks", "<z9   >", "{color=#f00}", "{color=#f00}"},
    {"AloneWithRunsOnBothSides", "<   z9  >", "{color=#f00}", "{color=#f00}"},
    {"AloneItalicWithRuns", "<  z1   >", "{i}", "{i}"},
};

void PrintTo(const TagOrderCase& c, std::ostream* out) {
  *out << c.name;
}

class TagOrderTest : public testing::WorkbenchTest,
                     public ::testing::WithParamInterface<TagOrderCase> {
 protected:
  TagOrderTest() { state.expressionSwitch = "1"; }
};

TEST_P(TagOrderTest, NthMarkerTakesNthTag) {
  const TagOrderCase& c = GetParam();
  EXPECT_EQ(repairLine(wb, c.translated, c.source), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TagOrderTest, ::testing::ValuesIn(tagOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Codes spread out by runs of blanks go back to their items like clean ones.
struct SpreadCodeCase {
  const char* name;
  std::string translated;
  std::string expected;
};

const SpreadCodeCase spreadCodeCases[] = {
    {"TwoOpenBlanks", "<  a1> gana", "[player] gana"},
    {"ThreeCloseBlanks", "<a1   > gana", "[player] gana"},
    {"RunsOnBothSides", "gana <   a1  >", "gana [player]"},
    {"BeforeAClean", "<  a1> y <a1>", "[player] y [second]"},
    {"BetweenCleanOnes", "<a1>,<a2   > y <a1>", "[player], y [second]"},
    {"AfterAClean", "<a1> y<   a2  >", "[player] y"},
    {"BesideMarkers", "<z1><  a1   ><z2> <z3>x<z4   >", "{i}[player]{/i} {b}x{/b}"},
    {"EmptyItem", "x<   a2  >y", "xy"},
    {"UnloadedCode", "<  a5   >", "<a5>"},
    {"NotACode", "5 <  10  > 3", "5 < 10 > 3"},
};

void PrintTo(const SpreadCodeCase& c, std::ostream* out) {
  *out << c.name;
}

class SpreadCodeTest : public testing::WorkbenchTest,
                       public ::testing::WithParamInterface<SpreadCodeCase> {
 protected:
  SpreadCodeTest() {
    state.expressionSwitch = "1";
    loadTable(state);
  }
};

TEST_P(SpreadCodeTest, RepairsLikeACleanCode) {
  const SpreadCodeCase& c = GetParam();
  EXPECT_EQ(repairLine(wb, c.translated, ""), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpreadCodeTest, ::testing::ValuesIn(spreadCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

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

// ---- The indexed code search against the plain one ------------------------

// The placeholder restoration written straight from its rules, with every
// table row tried at every call by a search of the whole line: slow, but
// plainly right. The indexed version must give the same bytes.
namespace plain {

bool replaceFirst(Text& line, const Text& pattern, const Text& replacement) {
  const auto found = line.find(pattern);
  if (found == Text::npos) return false;
  line.replace(found, pattern.size(), replacement);
  return true;
}

bool hasOwnMarker(const Text& tag) {
  return tag == "{i}" || tag == "{/i}" || tag == "{b}" || tag == "{/b}";
}

Text nextBraceTag(const Text& source, std::int64_t& tagPos) {
  const auto length = static_cast<std::int64_t>(source.size());
  for (;;) {
    const auto start = static_cast<std::size_t>(tagPos > 0 ? tagPos - 1 : 0);
    if (const auto brace = source.find('{', start); brace != Text::npos) {
      tagPos = static_cast<std::int64_t>(brace) + 1;
    }
    Text markup = "{";
    std::int64_t itemPos = tagPos + 1;
    bool closed = false;
    for (; itemPos <= length; ++itemPos) {
      const char byte = source[static_cast<std::size_t>(itemPos - 1)];
      if (byte == '{') {
        tagPos = itemPos;
        markup = "{";
        continue;
      }
      markup += byte;
      if (byte == '}') {
        closed = true;
        break;
      }
    }
    if (closed && hasOwnMarker(markup)) {
      tagPos = itemPos;
      continue;
    }
    tagPos = closed ? itemPos : (tagPos < length ? length + 1 : tagPos + 1);
    return markup;
  }
}

// A marker ("<z>", "<z1>" to "<z5>", "<z9>") or a code with any run of
// blanks after its "<" and before its ">", from the "<" at line[open]: its
// clean form and the length of the stretch.
std::optional<std::pair<Text, std::size_t>> spreadMarker(const Text& line, std::size_t open) {
  std::size_t at = open + 1;
  while (at < line.size() && line[at] == ' ') ++at;
  Text body;
  while (at < line.size() && line[at] != ' ' && line[at] != '<' && line[at] != '>') {
    body += line[at++];
  }
  while (at < line.size() && line[at] == ' ') ++at;
  if (at >= line.size() || line[at] != '>') return std::nullopt;
  static const std::set<Text> markers = {"z", "z1", "z2", "z3", "z4", "z5", "z9"};
  const bool code =
      body.size() >= 2 && body[0] >= 'a' && body[0] <= 'y' &&
      std::all_of(body.begin() + 1, body.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!markers.contains(body) && !code) return std::nullopt;
  return std::pair{"<" + body + ">", at - open + 1};
}

void restorePlaceholders(const State& state, LineRepair& repair) {
  Text& line = repair.line;
  const auto at = static_cast<std::size_t>(repair.loopJ);
  if (const auto spread = spreadMarker(line, at - 1)) {
    line.replace(at - 1, spread->second, spread->first);
  } else {
    if (line.compare(at - 1, 2, "< ") == 0) line.erase(at, 1);
    if (const auto close = line.find('>', at - 1);
        close != Text::npos && close > 0 && line[close - 1] == ' ') {
      line.erase(close - 1, 1);
    }
  }
  if (line.find("<z9>") != Text::npos) {
    // Every damaged "<z9>" of the line counts among the markers.
    for (std::size_t open = 0; open < line.size(); ++open) {
      if (line[open] != '<') continue;
      if (const auto spread = spreadMarker(line, open); spread && spread->first == "<z9>") {
        line.replace(open, spread->second, spread->first);
      }
    }
    replaceFirst(line, "<z9>", nextBraceTag(repair.sourceLine, repair.tagPos));
    repair.changed = true;
  }
  static const std::pair<Text, Text> markers[] = {
      {"<z1>", "{i}"}, {"<z2>", "{/i}"}, {"<z3>", "{b}"}, {"<z4>", "{/b}"}, {"<z>", "\\n"}};
  for (const auto& [marker, markup] : markers) {
    if (replaceFirst(line, marker, markup)) repair.changed = true;
  }
  for (std::int64_t row = 1; row <= state.definitionsLoaded; ++row) {
    const Text& code = state.definitions.get(row, 2);
    if (!code.empty() && replaceFirst(line, code, state.definitions.get(row, 1))) {
      repair.changed = true;
    }
  }
  if (!repair.changed) ++repair.loopJ;
}

// The restoration passes of one line's repair, with the same bound on passes.
Text restoreLine(const State& state, const Text& translated, const Text& source) {
  LineRepair repair;
  repair.line = translated;
  repair.sourceLine = source;
  const auto maxPasses = countOf(translated, "<") + 1;
  for (std::int64_t pass = 1; pass <= maxPasses; ++pass) {
    repair.changed = false;
    const auto last = static_cast<std::int64_t>(repair.line.size());
    for (repair.loopJ = 1; repair.loopJ <= last; ++repair.loopJ) {
      if (charAt(repair.line, repair.loopJ) == "<") restorePlaceholders(state, repair);
    }
    if (!repair.changed) break;
  }
  return repair.line;
}

}  // namespace plain

// Random lines and tables built from pieces that meet the awkward paths:
// codes that are not "<...>" (even "<", ">" or blanks), duplicate codes,
// empty codes and items, items holding codes or markers or half of one, and
// bytes that join with an item into a new code.
class RandomRepairs {
 public:
  explicit RandomRepairs(std::uint32_t seed) : random_(seed), blanks_(seed + 1) {}

  // At most one row has an item holding "<": such an item can bring codes
  // back faster than the passes use them up, and a line then grows with
  // every pass.
  void fillTable(State& state) {
    static const std::vector<std::string> codes = {
        "<a1>",  "<a1>",  "<a2>",  "<b7>", "<c>", "<>", "",  "",     "a1", "<a1", "a1>",
        "<<a1>", "<a1>>", "< a1>", "x",    "<",   ">",  " ", "<z1>", "z>", "<a"};
    static const std::vector<std::string> items = {"",   "",    "[p]", "[q r]", ">", "a1>",
                                                   "1>", "{w}", " ",   "z",     "2>"};
    static const std::vector<std::string> itemsWithCodes = {
        "<a1>", "<a2>x", "x<a1>", "<", "<a", "<z1>", "<z9>", "<b7><c>", "<a1", "x<"};
    const auto rows = number(0, 10);
    const auto rowWithCode = number(1, 2 * rows + 1);  // past the rows half the time
    for (std::int64_t row = 1; row <= rows; ++row) {
      state.definitions.at(row, 1) = pick(row == rowWithCode ? itemsWithCodes : items);
      state.definitions.at(row, 2) = pick(codes);
    }
    state.definitionsLoaded = number(0, rows + 1);
  }

  std::string translatedLine() {
    static const std::vector<std::string> pieces = {
        "<",    ">",    " ",    "< ",  " >",    "a",   "1",    "2",     "<z1>",  "<z2>",
        "<z3>", "<z4>", "<z9>", "<z>", "<z",    "z1>", "<a1>", "<a2>",  "<b7>",  "<c>",
        "<>",   "<a",   "1>",   "a1>", "<<a1>", "x",   "{",    "< z9>", "<z9 >", "< z9 >"};
    // An item that holds codes can multiply them at every pass, and the
    // passes are bounded by the line's "<" count: a few keep lines short.
    for (;;) {
      std::string line = joined(pieces, number(0, 8));
      if (countOf(line, "<") <= 4) return widened(line);
    }
  }

  // Each blank of the line stays one half the time and otherwise becomes a
  // run of two or three, so "< z9>" also comes as "<   z9>". The runs are
  // drawn by an engine of their own: the lines, sources and tables stay the
  // ones the pieces give.
  std::string widened(const std::string& line) {
    std::string wide;
    for (const char byte : line) {
      wide += byte;
      if (byte != ' ') continue;
      const auto extra = std::uniform_int_distribution<int>(-1, 2)(blanks_);
      if (extra > 0) wide.append(static_cast<std::size_t>(extra), ' ');
    }
    return wide;
  }

  std::string sourceLine() {
    static const std::vector<std::string> pieces = {"{i}", "{/i}", "{b}", "{/b}", "{w}", "{w=0.5}",
                                                    "{{",  "{",    "}",   "x",    " "};
    return joined(pieces, number(0, 6));
  }

  std::int64_t number(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
  }

 private:
  const std::string& pick(std::span<const std::string> from) {
    return from[static_cast<std::size_t>(number(0, static_cast<std::int64_t>(from.size()) - 1))];
  }

  std::string joined(std::span<const std::string> pieces, std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) text += pick(pieces);
    return text;
  }

  std::mt19937 random_;
  std::mt19937 blanks_;
};

class IndexedCodesTest : public testing::WorkbenchTest {};

// One call at a random "<" (every field the routine moves), then the whole
// line's passes as the correction step runs them, against the plain version.
// Lines hold no "~" and sources no "(", ")" or "*", so the rest of the repair
// leaves them alone.
TEST_F(IndexedCodesTest, SameBytesAsTryingEveryRow) {
  state.expressionSwitch = "1";
  RandomRepairs random(20240611);
  for (int round = 0; round < 20000; ++round) {
    random.fillTable(state);
    const std::string translated = random.translatedLine();
    const std::string source = random.sourceLine();
    SCOPED_TRACE("round " + std::to_string(round) + ": \"" + translated + "\" from \"" + source +
                 "\", rows loaded " + std::to_string(state.definitionsLoaded));

    std::vector<std::int64_t> opens;
    for (std::int64_t at = 1; at <= static_cast<std::int64_t>(translated.size()); ++at) {
      if (charAt(translated, at) == "<") opens.push_back(at);
    }
    if (!opens.empty()) {
      LineRepair fast;
      fast.line = translated;
      fast.sourceLine = source;
      fast.loopJ = opens[static_cast<std::size_t>(random.number(0, std::ssize(opens) - 1))];
      fast.tagPos = random.number(0, std::ssize(source) + 1);
      fast.changed = random.number(0, 1) == 1;
      LineRepair slow = fast;
      RestorePlaceholders(state, fast);
      plain::restorePlaceholders(state, slow);
      EXPECT_EQ(fast.line, slow.line);
      EXPECT_EQ(fast.loopJ, slow.loopJ);
      EXPECT_EQ(fast.tagPos, slow.tagPos);
      EXPECT_EQ(fast.changed, slow.changed);
    }

    ASSERT_EQ(repairLine(wb, translated, source), plain::restoreLine(state, translated, source));
  }
}

// ---- Spread markers against their clean forms ------------------------------

// A line of clean markers, codes and text, and the same line with a random
// run of zero to three blanks after each "<" and before each ">" of its
// markers and codes: both must repair to the same bytes. The text holds no
// "<", since a "<" right before a marker makes the walk step over it, and no
// two rows share a code, since then a code's row depends on when it is
// mended (as with single blanks).
class SpreadMarkersTest : public testing::WorkbenchTest {};

TEST_F(SpreadMarkersTest, RepairLikeTheirCleanForms) {
  state.expressionSwitch = "1";
  static const TableRow rows[] = {
      {"[p]", "<a1>"}, {"", "<a2>"}, {"{w}", "<b7>"}, {"[q r]", "<c11>"}};
  fillRows(state, rows, std::ssize(rows));

  static const std::vector<std::string> markers = {"<z1>", "<z2>", "<z3>", "<z4>", "<z9>",  "<z9>",
                                                   "<z>",  "<a1>", "<a2>", "<b7>", "<c11>", "<d4>"};
  static const std::vector<std::string> texts = {"a", " ", "Hola", ">", "{", "}", "~", "x y"};
  RandomRepairs random(20261216);
  std::mt19937 blanks(7);
  const auto run = [&] {
    return std::string(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 3)(blanks)),
                       ' ');
  };
  for (int round = 0; round < 5000; ++round) {
    std::string clean;
    std::string spread;
    const auto pieces = random.number(1, 8);
    for (std::int64_t piece = 0; piece < pieces; ++piece) {
      const bool marker = random.number(0, 1) == 1;
      const auto& from = marker ? markers : texts;
      const std::string& text =
          from[static_cast<std::size_t>(random.number(0, std::ssize(from) - 1))];
      clean += text;
      spread += marker ? "<" + run() + text.substr(1, text.size() - 2) + run() + ">" : text;
    }
    const std::string source = random.sourceLine();
    SCOPED_TRACE("round " + std::to_string(round) + ": \"" + spread + "\" from \"" + source + "\"");
    ASSERT_EQ(repairLine(wb, spread, source), repairLine(wb, clean, source));
  }
}

}  // namespace
}  // namespace lintrove
