// The preparation step: the line rewrite as a table of cases, then the step's
// frame on real files (early ends, the lines it counts, the finished word) and
// the loading of "Definiciones.txt".
#include "workbench/steps/preparation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/expect_failure.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/steps/definitions_file.h"

namespace lintrove {
namespace {

using testing::expectFailure;
using testing::readBytes;
using testing::writeBytes;
using Rows = std::vector<std::pair<Text, Text>>;

// A table holding `rows` from row 1, and the index of its first `rows.size()`.
NameIndex indexOf(const Rows& rows) {
  // Twenty rows of two columns: the item in column 1 and its code in column 2, so at most 20 rows
  // fit.
  TextTable table(20, 2);
  std::int64_t row = 0;
  for (const auto& [item, code] : rows) {
    ++row;
    table.at(row, 1) = item;
    table.at(row, 2) = code;
  }
  // The index covers only the rows filled, so an empty Rows gives an index over zero rows.
  return NameIndex(table, row);
}

// Most cases need only this row, which maps "[player]" to "<a1>".
const Rows PlayerRow{{"[player]", "<a1>"}};

struct RewriteCase {
  const char* name;
  Text line;
  Text expected;
  // Cases with names of their own replace this row; ".rows = {}" leaves the index empty.
  Rows rows = PlayerRow;
};

// For bracketed names: "Hello [player" is closed and looked up as "[player]", so it becomes "Hello
// <a1>", while "Hello [nobody", which has no row, only gets its "]". In "[a[player]" the whole
// "[a[player]" has no row, so the inner "[player]" is replaced, giving "[a<a1>".
class ProtectMarkupTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(ProtectMarkupTest, RewritesLine) {
  const RewriteCase& c = GetParam();
  // Each stage looks only as far as the line's first length: in "{}{}" (4 bytes) the first tag
  // becomes "<z9>", the second then starts at byte 5 and stays; "[a][a][b]" (9 bytes) becomes
  // "<a11><a11>[b]", with "[b]" starting at byte 11.
  EXPECT_EQ(protectMarkup(c.line, indexOf(c.rows)), c.expected);
}

// A brace tag runs from the last "{" before a "}": "{x{y}" gives "{x<z9>", and in "{{not a tag}"
// the first brace stays. A "{" with no "}" after it, as in "{{" or "{unclosed", is left as it is.
// A doubled backslash before n gives a backslash and "<z>", because the \n replacement takes the
// second backslash.
const RewriteCase RewriteCases[] = {
    // Stage 1: fixed replacements.
    {.name = "PercentSign", .line = "50% off", .expected = "50~ off"},
    {.name = "DoublePercentAndItalic", .line = "100%% {i}", .expected = "100~~ <z1>"},
    {.name = "BackslashN", .line = R"(Line one\nLine two)", .expected = "Line one<z>Line two"},
    {.name = "EscapedBackslashBeforeN", .line = R"(\\n)", .expected = R"(\<z>)"},
    {.name = "FourFixedTags",
     .line = "{i}Hi{/i} {b}there{/b}",
     .expected = "<z1>Hi<z2> <z3>there<z4>"},
    {.name = "PercentItemKeepsItsText", .line = "%(count)s left", .expected = "~(count)s left"},
    // Stage 2: other brace tags.
    {.name = "OtherTags", .line = "{color=#f00}Red{/color}", .expected = "<z9>Red<z9>"},
    {.name = "DoubleBraceOpensNothing", .line = "{{not a tag}", .expected = "{<z9>"},
    {.name = "DoubleBraceAlone", .line = "{{", .expected = "{{"},
    {.name = "Unclosed", .line = "{unclosed", .expected = "{unclosed"},
    {.name = "BraceMeetsBrace", .line = "{x{y", .expected = "{x{y"},
    {.name = "InnerTagClosed", .line = "{x{y}", .expected = "{x<z9>"},
    {.name = "UpperCaseIsOtherTag", .line = "{I}", .expected = "<z9>"},
    {.name = "BlankInsideIsOtherTag", .line = "{ i}", .expected = "<z9>"},
    {.name = "ScanEndsAtFirstLength", .line = "{}{}", .expected = "<z9>{}"},
    {.name = "ShorterTagsLetScanReachAll", .line = "{color=red}a{}", .expected = "<z9>a<z9>"},
    {.name = "TagBeforeEscapedQuoteKeepsBoth",
     .line = R"({fast}\"Go\")",
     .expected = R"(<z9>\"Go\")"},
    // Stage 3: bracketed names.
    {.name = "NameWithRow", .line = "[player] wins", .expected = "<a1> wins"},
    {.name = "DoubleBracketsAreNoName", .line = "[[player]]", .expected = "[[player]]"},
    {.name = "UnclosedNameWithRow", .line = "Hello [player", .expected = "Hello <a1>"},
    {.name = "NameWithoutRow", .line = "[nobody] wins", .expected = "[nobody] wins"},
    {.name = "UnclosedNameWithoutRowGetsBracket",
     .line = "Hello [nobody",
     .expected = "Hello [nobody]"},
    {.name = "EmptyTable", .line = "[player] wins", .expected = "[player] wins", .rows = {}},
    {.name = "BracketInsideNameIsOrdinary",
     .line = "[a[b] x",
     .expected = "<c1> x",
     .rows = {{"[a[b]", "<c1>"}}},
    {.name = "InnerNameAfterOuterMisses", .line = "[a[player]", .expected = "[a<a1>"},
    {.name = "NamesSideBySide", .line = "[player][player]", .expected = "<a1><a1>"},
    {.name = "FirstEqualRowWins",
     .line = "[player]",
     .expected = "<a1>",
     .rows = {{"[player]", "<a1>"}, {"[player]", "<b7>"}}},
    // A row without a code (a table file cut short) is no row.
    {.name = "RowWithoutCodeLeavesTheName",
     .line = "[hero] wins, Hello [hero",
     .expected = "[hero] wins, Hello [hero]",
     .rows = {{"[hero]", ""}}},
    {.name = "RowWithoutCodeLetsALaterRowHoldTheName",
     .line = "[hero] wins",
     .expected = "<b2> wins",
     .rows = {{"[hero]", ""}, {"[hero]", "<b2>"}}},
    {.name = "LongerCodesPushLastNamePastScan",
     .line = "[a][a][b]",
     .expected = "<a11><a11>[b]",
     .rows = {{"[a]", "<a11>"}, {"[b]", "<b11>"}}},
    // All stages together, and text that looks like markers already.
    {.name = "AllStages",
     .line = "{i}[player]{/i} has 5% {w=1}",
     .expected = "<z1><a1><z2> has 5~ <z9>"},
    {.name = "MarkersPassUnchanged",
     .line = "~ <z1> <z> <z9> <a1>",
     .expected = "~ <z1> <z> <z9> <a1>"},
    {.name = "EmptyLine", .line = "", .expected = ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProtectMarkupTest, ::testing::ValuesIn(RewriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProtectMarkupLongLine, MarkupBeyond32767BytesIsProtected) {
  // The markup sits after byte 40000, beyond 32767, so the rewrite must reach positions past that
  // bound; the closing "{" has no "}" and stays.
  const Text filler(40'000, 'x');
  const Text line = filler + "50% {i}{w=2}[player]" + filler + R"(\n{)";
  const Text expected = filler + "50~ <z1><z9><a1>" + filler + R"(<z>{)";
  EXPECT_EQ(protectMarkup(line, indexOf(PlayerRow)), expected);
}

// The step on files: "game.rpy" in a fresh folder, its work files beside it.
class PrepareTextTest : public testing::WorkbenchTest {
 protected:
  // Language 2 and menu choice 3, the old-menu side, unless a test sets them otherwise.
  PrepareTextTest() {
    state.nombrearchivo = script;
    state.language = 2;
    state.menuChoice = 3;
  }

  // work("EE") is the script's full path plus "EE", e.g. ".../game.rpyEE".
  std::string work(std::string_view suffix) const { return script + std::string(suffix); }

  const std::string script = dir.file("game.rpy");
};

TEST_F(PrepareTextTest, PreparesWorkFileAndEndsByMenuSide) {
  struct Case {
    const char* name;
    int menuChoice;
    bool finishedWord;
  };
  for (const Case c : {Case{"OldMenu", 3, true}, Case{"Chain", 1, false}}) {
    SCOPED_TRACE(c.name);
    // Reset between cases so nothing the first run left, such as lineNo or the loaded rows,
    // carries over; the fields the step needs are then set again.
    state.reset();
    state.nombrearchivo = script;
    state.language = 2;
    state.menuChoice = c.menuChoice;
    // A non-zero count shows that the step resets it to 0.
    state.seenCount = 9;
    // Three lines, the middle one empty, rewritten in place: "[player]" becomes "<a1>", "5%" "5~",
    // "{i}" and "{/i}" "<z1>" and "<z2>", the backslash-n "<z>", "{b}" "<z3>" and "{w}" "<z9>".
    writeBytes(work("E"), "[player] has 5% {i}luck{/i}\r\n\r\nLine\\nTwo {b}{w}\r\n");
    // E1 must survive untouched, while EE, E2 and EXP are expected to be gone after the run.
    writeBytes(work("E1"), "untouched\r\n");
    writeBytes(work("EE"), "stale\r\n");
    writeBytes(work("E2"), "stale\r\n");
    writeBytes(work("EXP"), "stale\r\n");
    // Written in the padded layout the extraction saves, which the step's load must read back.
    writeBytes(dir.file("Definiciones.txt"), "[player]      ,          <a1>\r\n");
    // Only the old-menu side waits for a key: the chain side would wait in
    // vain until the user closes the window.
    if (c.finishedWord) user.press("x");

    PrepareText(wb);

    EXPECT_EQ(readBytes(work("E")), "<a1> has 5~ <z1>luck<z2>\r\n\r\nLine<z>Two <z3><z9>\r\n");
    EXPECT_EQ(readBytes(work("E1")), "untouched\r\n");
    EXPECT_FALSE(testing::exists(work("EE")));
    EXPECT_FALSE(testing::exists(work("E2")));
    EXPECT_FALSE(testing::exists(work("EXP")));
    // All three lines are counted, the empty one too.
    EXPECT_EQ(state.lineNo, 3);
    EXPECT_EQ(state.seenCount, 0);
    EXPECT_EQ(state.expressionSwitch, "1");
    EXPECT_EQ(state.definitionsLoaded, 1);
    EXPECT_EQ(state.filePath, dir.folder());
    // Row 1 shows the line count; columns 1 to 14 are in colour 2 and the count in colour 7.
    EXPECT_EQ(row(1).substr(0, 19), "Preparing ....  3  ");
    EXPECT_EQ(io.screen().uniformForeground(1, 1, 14), 2);
    EXPECT_EQ(io.screen().uniformForeground(1, 16, 18), 7);
    if (c.finishedWord) {
      EXPECT_EQ(row(4).substr(0, 9), "FINISHED ");
      EXPECT_EQ(io.screen().uniformForeground(4, 1, 8), 2);
      EXPECT_EQ(io.screen().foreground(), 2);
    } else {
      // On the chain side row 4 stays blank across its 75 columns and the colour returns to 7.
      EXPECT_EQ(row(4), std::string(75, ' '));
      EXPECT_EQ(io.screen().foreground(), 7);
    }
  }
}

TEST_F(PrepareTextTest, NoWorkFileTouchesNothing) {
  writeBytes(work("EE"), "kept\r\n");
  // Preset values the step must leave alone when there is no work file; it does not load
  // Definiciones.txt either.
  state.lineNo = 77;
  state.definitionsLoaded = 4;
  writeBytes(dir.file("Definiciones.txt"), "[a]           ,          <a1>\r\n");
  // A key already waiting is taken out at the start; the one pressed during
  // the wait stays in the buffer.
  io.input().keyDown("a");
  user.press("b");

  PrepareText(wb);

  EXPECT_EQ(row(1).substr(0, 14), "No existe ... ");
  EXPECT_EQ(io.screen().uniformForeground(1, 1, 13), 7);
  EXPECT_EQ(readBytes(work("EE")), "kept\r\n");
  EXPECT_FALSE(testing::exists(work("E")));
  EXPECT_EQ(state.lineNo, 77);
  EXPECT_EQ(state.definitionsLoaded, 4);
  EXPECT_EQ(state.expressionSwitch, "1");
  EXPECT_EQ(io.readKey(), "b");
  EXPECT_EQ(io.readKey(), "");
}

TEST_F(PrepareTextTest, EmptyWorkFileLeavesEmptyPreparedFileAndNumbersOpen) {
  writeBytes(work("E"), "");
  writeBytes(work("EE"), "stale\r\n");
  writeBytes(work("E2"), "stale\r\n");
  writeBytes(dir.file("Definiciones.txt"), "[a]           ,          <a1>\r\n");
  // Preset to show that the count stays at 77 for an empty file.
  state.lineNo = 77;
  user.press("x");

  PrepareText(wb);

  EXPECT_EQ(row(1).substr(0, 14), "Archivo vacio ");
  // EE is created and left empty, while the stale E2 is still removed.
  EXPECT_EQ(readBytes(work("EE")), "");
  EXPECT_FALSE(testing::exists(work("E2")));
  EXPECT_EQ(state.lineNo, 77);
  // Zero, even though Definiciones.txt holds a row.
  EXPECT_EQ(state.definitionsLoaded, 0);
  EXPECT_EQ(state.expressionSwitch, "1");
  // Numbers 1 ("EE") and 2 ("E") are still open, number 3 is free.
  expectFailure(ErrorNumber::FileAlreadyOpen,
                [&] { io.openFile(1, dir.file("other"), FileMode::Output); });
  expectFailure(ErrorNumber::FileAlreadyOpen,
                [&] { io.openFile(2, dir.file("other"), FileMode::Output); });
  io.openFile(3, dir.file("other"), FileMode::Output);
}

TEST_F(PrepareTextTest, ShortTailAfterLastLineFeedIsALineUnlessItEndsLines) {
  struct Case {
    const char* name;
    std::string tail;
    std::string expected;
    std::int64_t lines;
  };
  // After "a\r\nb\n" the tail decides the count: ")" or "No" becomes a third line with CR LF
  // added, a CR LF tail is an empty last line that is neither counted nor written, a byte 26 is
  // dropped, and "xyz" is a line; the LF-only end of "b" comes back as CR LF.
  const Case cases[] = {
      {"OneByte", ")", "a\r\nb\r\n)\r\n", 3},
      {"TwoBytes", "No", "a\r\nb\r\nNo\r\n", 3},
      {"EmptyLastLine", "\r\n", "a\r\nb\r\n", 2},
      {"Byte26", "\x1a", "a\r\nb\r\n", 2},
      {"ThreeBytesAreALine", "xyz", "a\r\nb\r\nxyz\r\n", 3},
  };
  // The chain side, so no key is needed to end any of the runs.
  state.menuChoice = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(work("E"), "a\r\nb\n" + c.tail);
    PrepareText(wb);
    EXPECT_EQ(readBytes(work("E")), c.expected);
    EXPECT_EQ(state.lineNo, c.lines);
  }
}

// Loading "Definiciones.txt" as both the preparation and correction steps do.
class LoadDefinitionsTest : public testing::WorkbenchTest {
 protected:
  // Definiciones.txt is looked for in the step's folder, here the fixture folder.
  LoadDefinitionsTest() { state.filePath = dir.folder(); }
};

TEST_F(LoadDefinitionsTest, ReadsRowsAsExtractionSavedThem) {
  // The name and code are stored without the blanks around them; the 14-byte name "[fourteen....]"
  // reads back whole.
  writeBytes(dir.file("Definiciones.txt"),
             "[name]        ,          <a1>\r\n"
             "%(n)s         ,          <a2>\r\n"
             "[fourteen....]              ,          <a3>\r\n");
  // A row past those the file holds, to show that loading does not clear it.
  state.definitions.at(4, 1) = "[older]";

  LoadDefinitions(wb);

  EXPECT_EQ(state.definitionsLoaded, 3);
  const Rows expected{{"[name]", "<a1>"}, {"%(n)s", "<a2>"}, {"[fourteen....]", "<a3>"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(state.definitions.get(static_cast<std::int64_t>(i + 1), 1), expected[i].first);
    EXPECT_EQ(state.definitions.get(static_cast<std::int64_t>(i + 1), 2), expected[i].second);
  }
  // Rows past the loaded ones keep what they held; number 8 is closed.
  EXPECT_EQ(state.definitions.get(4, 1), "[older]");
  io.openFile(8, dir.file("other"), FileMode::Output);
}

// Each line is one row, whatever another line lacks or holds: a line without
// a code gives a row with an empty code (never a stale one, never the next
// line's items), and items after a row's code are dropped.
TEST_F(LoadDefinitionsTest, EachLineIsOneRow) {
  // Three rows in the layout the tool writes; each case breaks one of them.
  const std::string a = "[a]           ,          <a1>";
  const std::string b = "[b]           ,          <a2>";
  const std::string c = "[c]           ,          <a3>";
  const Rows all{{"[a]", "<a1>"}, {"[b]", "<a2>"}, {"[c]", "<a3>"}};
  struct Case {
    const char* name;
    std::string bytes;
    Rows rows;
  };
  // A line with no comma gives its name and an empty code; CR alone, LF alone and LF CR each end
  // one line, so "\n\r" adds no empty row. A quoted item keeps the CR LF inside it, the quoted
  // "q,\r\nr" after "<a1>" is dropped with the rest of its row, and after byte 26 nothing more is
  // read.
  const Case cases[] = {
      {"as the tool writes it", a + "\r\n" + b + "\r\n" + c + "\r\n", all},
      {"first line without a comma",
       "[a]\r\n" + b + "\r\n" + c + "\r\n",
       {{"[a]", ""}, {"[b]", "<a2>"}, {"[c]", "<a3>"}}},
      {"middle line without a comma",
       a + "\r\n[b]\r\n" + c + "\r\n",
       {{"[a]", "<a1>"}, {"[b]", ""}, {"[c]", "<a3>"}}},
      {"last line without a comma",
       a + "\r\n" + b + "\r\n[c]\r\n",
       {{"[a]", "<a1>"}, {"[b]", "<a2>"}, {"[c]", ""}}},
      {"file ending after a name",
       a + "\r\n" + b + "\r\n[c]",
       {{"[a]", "<a1>"}, {"[b]", "<a2>"}, {"[c]", ""}}},
      {"file ending after a comma",
       a + "\r\n" + b + "\r\n[c]    ,",
       {{"[a]", "<a1>"}, {"[b]", "<a2>"}, {"[c]", ""}}},
      {"comma without a code",
       a + "\r\n[b]   ,   \r\n" + c + "\r\n",
       {{"[a]", "<a1>"}, {"[b]", ""}, {"[c]", "<a3>"}}},
      {"empty line", a + "\r\n\r\n" + b + "\r\n", {{"[a]", "<a1>"}, {"", ""}, {"[b]", "<a2>"}}},
      {"line of blanks", "  \t \r\n" + a + "\r\n", {{"", ""}, {"[a]", "<a1>"}}},
      {"CR line ends", a + "\r[b]\r" + c + "\r", {{"[a]", "<a1>"}, {"[b]", ""}, {"[c]", "<a3>"}}},
      {"LF and LF CR line ends",
       a + "\n[b]\n\r" + c + "\n\r",
       {{"[a]", "<a1>"}, {"[b]", ""}, {"[c]", "<a3>"}}},
      {"items after the code",
       a + ", <x9>, \"q,\r\nr\"\r\n" + b + "\r\n",
       {{"[a]", "<a1>"}, {"[b]", "<a2>"}}},
      {"quoted name over a line end",
       "\"x\r\ny\"     ,          <a1>\r\n" + b + "\r\n",
       {{"x\r\ny", "<a1>"}, {"[b]", "<a2>"}}},
      {"byte 26 ends the data", a + "\r\n[b]\x1a" + c + "\r\n", {{"[a]", "<a1>"}, {"[b]", ""}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    writeBytes(dir.file("Definiciones.txt"), t.bytes);
    // The codes of rows 1 to 4 are set to "<old>", so a row read without a code shows as empty
    // rather than keeping the stale one.
    for (std::int64_t row = 1; row <= 4; ++row) state.definitions.at(row, 2) = "<old>";

    LoadDefinitions(wb);

    // ASSERT, not EXPECT, so a wrong count stops before the rows are compared.
    ASSERT_EQ(state.definitionsLoaded, static_cast<std::int64_t>(t.rows.size()));
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i + 1));
      const auto row = static_cast<std::int64_t>(i + 1);
      EXPECT_EQ(state.definitions.get(row, 1), t.rows[i].first);
      EXPECT_EQ(state.definitions.get(row, 2), t.rows[i].second);
    }
  }
}

TEST_F(LoadDefinitionsTest, MissingFileKeepsTableAndCount) {
  // A row and count from an earlier load must survive a missing file.
  state.definitions.at(1, 1) = "[kept]";
  state.definitions.at(1, 2) = "<a1>";
  state.definitionsLoaded = 1;

  LoadDefinitions(wb);

  EXPECT_EQ(state.definitionsLoaded, 1);
  EXPECT_EQ(state.definitions.get(1, 1), "[kept]");
  // Opening number 8 succeeds only if nothing was left open on it.
  io.openFile(8, dir.file("other"), FileMode::Output);
}

TEST_F(LoadDefinitionsTest, RowPastTableBoundFails) {
  std::string rows;
  // i runs from 0 to 20000 inclusive, writing 20001 rows, enough to pass the table's bound.
  for (int i = 0; i <= 20'000; ++i) rows += "[n]           ,          <a1>\r\n";
  writeBytes(dir.file("Definiciones.txt"), rows);
  expectFailure(ErrorNumber::SubscriptOutOfRange, [&] { LoadDefinitions(wb); });
}

}  // namespace
}  // namespace lintrove
