// The screen model's printing rules, as tables of operations and the rows
// and cursor they leave: fitting, wrapping, the pending break at column 75,
// scrolling of rows 1-10, row 11 and the control bytes.
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/failure.h"
#include "tests/support/expect_failure.h"

namespace lintrove {
namespace {

// One operation on the screen.
struct Op {
  // Kind picks which screen call apply makes: Print and PrintLine read only text, Cursor reads
  // only row and column.
  enum class Kind { Print, PrintLine, Cursor } kind = Kind::Print;
  std::string text;
  // Row and column are 1-based screen positions; they stay 0 for the two print kinds, whose calls
  // never read them.
  int row = 0;
  int column = 0;
};

// Each factory fills all four fields in declaration order, as C++ designated initializers require,
// so a table entry reads like a call such as print("ab").
Op print(std::string text) { return {.kind = Op::Kind::Print, .text = std::move(text), .row = 0, .column = 0}; }
Op printLine(std::string text) { return {.kind = Op::Kind::PrintLine, .text = std::move(text), .row = 0, .column = 0}; }
Op cursor(int row, int column) { return {.kind = Op::Kind::Cursor, .text = "", .row = row, .column = column}; }

// A run of count 'x' bytes; xs(75) exactly fills one 75-column row, the width most wrapping cases
// are built around.
std::string xs(int count) { return std::string(static_cast<std::size_t>(count), 'x'); }

// One table row: ops run in order on a cleared screen, then the listed rows and the cursor are
// compared; rows not listed are not checked, and name becomes the test name.
struct LayoutCase {
  std::string name;
  std::vector<Op> ops;
  std::vector<std::pair<int, std::string>> rows;  // row number, text without trailing blanks
  int cursorRow = 0;
  int cursorColumn = 0;
};

// Drops trailing blanks so expectations can leave out a row's padding. On an all-blank row
// find_last_not_of gives npos, npos + 1 wraps to 0 and erase(0) empties the text, which is why
// blank rows are expected as "".
std::string trimmedRow(const TextScreen& screen, int row) {
  std::string text = screen.rowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Runs ops in table order on one screen. The order matters because a break left pending by one
// print is taken or cancelled by the next op, as the pending-break cases show.
void apply(TextScreen& screen, const std::vector<Op>& ops) {
  for (const Op& op : ops) {
    switch (op.kind) {
      case Op::Kind::Print: screen.print(op.text, LineEnd::No); break;
      case Op::Kind::PrintLine: screen.print(op.text, LineEnd::Yes); break;
      case Op::Kind::Cursor: screen.setCursor(op.row, op.column); break;
    }
  }
}

// Prints "1" to "10", each with a line end. The tenth line end falls on row 10 and scrolls, so row
// 1 then holds "2" and the cursor sits at the start of a blank row 10.
std::vector<Op> tenNumberedLines() {
  std::vector<Op> ops;
  for (int n = 1; n <= 10; ++n) ops.push_back(printLine(std::to_string(n)));
  return ops;
}

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, RowsAndCursor) {
  const LayoutCase& c = GetParam();
  TextScreen screen;
  // The cases start from the cleared screen, with the cursor at row 1, column 1, where cases
  // without a Cursor op begin printing.
  screen.clear();
  apply(screen, c.ops);
  for (const auto& [row, text] : c.rows) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(trimmedRow(screen, row), text);
  }
  // After an exact fill the cursor still reads column 75, because the break is only taken by the
  // next character or line end.
  EXPECT_EQ(screen.cursorRow(), c.cursorRow);
  EXPECT_EQ(screen.cursorColumn(), c.cursorColumn);
}

// Rows are 75 columns wide. In wraps_after_column_75, 75 x's fill row 1 and leave the break
// pending; "a" takes it, so "abc" ends at row 2, column 4. The fit rule moves a mid-row print
// whose text would pass column 75: after 72 x's, "abcd" needs columns 73 to 76 and starts row 2,
// while "abc" ends at 75 and stays. A print from column 1 wraps where it is, and the fit counts
// control bytes, so "ab\rc" moves as well.
const LayoutCase LayoutCases[] = {
    // Wrapping and the fit rule.
    {.name = "wraps_after_column_75",
     .ops = {print(xs(75) + "abc")},
     .rows = {{1, xs(75)}, {2, "abc"}},
     .cursorRow = 2, .cursorColumn = 4},
    {.name = "text_not_fitting_starts_on_next_row",
     .ops = {print(xs(72)), print("abcd")},
     .rows = {{1, xs(72)}, {2, "abcd"}},
     .cursorRow = 2, .cursorColumn = 5},
    {.name = "text_fitting_exactly_stays_on_the_row",
     .ops = {print(xs(72)), print("abc")},
     .rows = {{1, xs(72) + "abc"}, {2, ""}},
     .cursorRow = 1, .cursorColumn = 75},
    {.name = "long_text_from_column_1_wraps_in_place",
     .ops = {cursor(3, 1), print(xs(80))},
     .rows = {{3, xs(75)}, {4, xs(5)}},
     .cursorRow = 4, .cursorColumn = 6},
    {.name = "long_text_from_mid_row_moves_then_wraps",
     .ops = {print("ab"), print(xs(80))},
     .rows = {{1, "ab"}, {2, xs(75)}, {3, xs(5)}},
     .cursorRow = 3, .cursorColumn = 6},
    {.name = "fit_counts_control_bytes_of_the_text",
     .ops = {print(xs(72)), print("ab\rc")},
     .rows = {{1, xs(72)}, {2, "ab"}, {3, "c"}},
     .cursorRow = 3, .cursorColumn = 2},
    // The pending break at column 75.
    {.name = "line_end_after_exact_fill_breaks_once",
     .ops = {printLine(xs(75)), print("next")},
     .rows = {{1, xs(75)}, {2, "next"}, {3, ""}},
     .cursorRow = 2, .cursorColumn = 5},
    {.name = "character_after_exact_fill_breaks_once",
     .ops = {print(xs(75)), print("y")},
     .rows = {{1, xs(75)}, {2, "y"}},
     .cursorRow = 2, .cursorColumn = 2},
    {.name = "line_end_inside_text_takes_the_pending_break",
     .ops = {print(xs(75) + "\rb")},
     .rows = {{1, xs(75)}, {2, "b"}, {3, ""}},
     .cursorRow = 2, .cursorColumn = 2},
    {.name = "second_line_end_makes_an_empty_row",
     .ops = {printLine(xs(75)), printLine(""), print("z")},
     .rows = {{1, xs(75)}, {2, ""}, {3, "z"}},
     .cursorRow = 3, .cursorColumn = 2},
    {.name = "set_cursor_cancels_the_pending_break",
     .ops = {cursor(3, 1), print(xs(75)), cursor(3, 75), print("y")},
     .rows = {{3, xs(74) + "y"}, {4, ""}},
     .cursorRow = 3, .cursorColumn = 75},
    {.name = "cursor_move_cancels_the_pending_break",
     .ops = {print(xs(75)), print("\x1d"), print("y")},
     .rows = {{1, xs(73) + "yx"}, {2, ""}},
     .cursorRow = 1, .cursorColumn = 75},
    // Scrolling of rows 1-10.
    {.name = "line_end_on_row_10_scrolls",
     .ops = tenNumberedLines(),
     .rows = {{1, "2"}, {9, "10"}, {10, ""}, {11, ""}},
     .cursorRow = 10, .cursorColumn = 1},
    {.name = "exact_fill_of_row_10_waits_to_scroll",
     .ops = {print("top"), cursor(10, 1), print(xs(75))},
     .rows = {{1, "top"}, {10, xs(75)}},
     .cursorRow = 10, .cursorColumn = 75},
    {.name = "character_after_fill_of_row_10_scrolls",
     .ops = {print("top"), cursor(10, 1), print(xs(75)), print("y")},
     .rows = {{1, ""}, {9, xs(75)}, {10, "y"}},
     .cursorRow = 10, .cursorColumn = 2},
    // Row 11.
    {.name = "row_11_by_set_cursor",
     .ops = {cursor(11, 1), print("bottom")},
     .rows = {{10, ""}, {11, "bottom"}},
     .cursorRow = 11, .cursorColumn = 7},
    {.name = "line_ends_never_reach_row_11",
     .ops = {printLine("1"), printLine("2"), printLine("3"), printLine("4"), printLine("5"), printLine("6"),
             printLine("7"), printLine("8"), printLine("9"), printLine("10"), printLine("11"), print("12")},
     .rows = {{1, "3"}, {10, "12"}, {11, ""}},
     .cursorRow = 10, .cursorColumn = 3},
    {.name = "line_end_on_row_11_scrolls_and_goes_to_row_10",
     .ops = {printLine("top"), print("second"), cursor(11, 1), printLine("bottom"), print("z")},
     .rows = {{1, "second"}, {10, "z"}, {11, "bottom"}},
     .cursorRow = 10, .cursorColumn = 2},
    {.name = "wrap_on_row_11_goes_on_at_row_10",
     .ops = {cursor(11, 1), print(xs(75) + "abc")},
     .rows = {{10, "abc"}, {11, xs(75)}},
     .cursorRow = 10, .cursorColumn = 4},
    // Tabs.
    {.name = "tab_to_column_9",
     .ops = {print("a\tb")},
     .rows = {{1, "a       b"}},
     .cursorRow = 1, .cursorColumn = 10},
    {.name = "tab_on_a_stop_goes_to_the_next",
     .ops = {print("12345678\tx")},
     .rows = {{1, "12345678        x"}},
     .cursorRow = 1, .cursorColumn = 18},
    {.name = "tab_from_column_1",
     .ops = {print("\t\tx")},
     .rows = {{1, std::string(16, ' ') + "x"}},
     .cursorRow = 1, .cursorColumn = 18},
    {.name = "tab_past_the_last_stop_leaves_the_break_pending",
     .ops = {cursor(1, 73), print("\t"), print("y")},
     .rows = {{1, ""}, {2, "y"}},
     .cursorRow = 2, .cursorColumn = 2},
    {.name = "tab_blanks_what_it_passes",
     .ops = {print(xs(10)), cursor(1, 1), print("\t")},
     .rows = {{1, std::string(8, ' ') + "xx"}},
     .cursorRow = 1, .cursorColumn = 9},
    // Line ends, home, clear and bell.
    {.name = "cr_and_lf_end_lines",
     .ops = {print("a\rb\nc")},
     .rows = {{1, "a"}, {2, "b"}, {3, "c"}},
     .cursorRow = 3, .cursorColumn = 2},
    {.name = "home",
     .ops = {printLine("first"), print("abc\x0bX")},
     .rows = {{1, "Xirst"}, {2, "abc"}},
     .cursorRow = 1, .cursorColumn = 2},
    {.name = "clear",
     .ops = {printLine("first"), print("abc\x0cX")},
     .rows = {{1, "X"}, {2, ""}},
     .cursorRow = 1, .cursorColumn = 2},
    {.name = "bell_prints_nothing",
     .ops = {print("a\x07" "b")},
     .rows = {{1, "ab"}},
     .cursorRow = 1, .cursorColumn = 3},
    // Cursor moves.
    {.name = "right", .ops = {print("a\x1c" "b")}, .rows = {{1, "a b"}}, .cursorRow = 1, .cursorColumn = 4},
    {.name = "left", .ops = {print("ab\x1d" "c")}, .rows = {{1, "ac"}}, .cursorRow = 1, .cursorColumn = 3},
    {.name = "up", .ops = {cursor(3, 5), print("\x1e" "X")}, .rows = {{2, "    X"}}, .cursorRow = 2, .cursorColumn = 6},
    {.name = "down", .ops = {print("\x1f" "X")}, .rows = {{1, ""}, {2, "X"}}, .cursorRow = 2, .cursorColumn = 2},
    {.name = "right_stops_at_column_75",
     .ops = {cursor(1, 75), print("\x1c"), print("X")},
     .rows = {{1, std::string(74, ' ') + "X"}, {2, ""}},
     .cursorRow = 1, .cursorColumn = 75},
    {.name = "left_stops_at_column_1", .ops = {print("\x1d" "X")}, .rows = {{1, "X"}}, .cursorRow = 1, .cursorColumn = 2},
    {.name = "up_stops_at_row_1", .ops = {print("\x1e" "X")}, .rows = {{1, "X"}}, .cursorRow = 1, .cursorColumn = 2},
    {.name = "down_stops_at_row_10",
     .ops = {print("top"), cursor(10, 1), print("\x1f" "X")},
     .rows = {{1, "top"}, {10, "X"}, {11, ""}},
     .cursorRow = 10, .cursorColumn = 2},
    {.name = "down_on_row_11_stays",
     .ops = {cursor(11, 1), print("\x1f" "X")},
     .rows = {{10, ""}, {11, "X"}},
     .cursorRow = 11, .cursorColumn = 2},
};

// The lambda names each instance after its case, so every name must be unique and use only
// letters, digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(TextScreen, Layout, ::testing::ValuesIn(LayoutCases),
                         [](const auto& info) { return info.param.name; });

// setCursor accepts rows 1 to 11 and columns 1 to 75; each pair here breaks a bound and must fail
// with IllegalFunctionCall while the cursor stays where setCursor(4, 5) put it.
TEST(TextScreenCursor, OutsideTheScreenFailsAndLeavesTheCursor) {
  const std::pair<int, int> outside[] = {{0, 1}, {12, 1}, {1, 0}, {1, 76}, {-1, -1}, {11, 76}};
  TextScreen screen;
  screen.setCursor(4, 5);
  for (const auto& [row, column] : outside) {
    SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
    testing::expectFailure(ErrorNumber::IllegalFunctionCall, [&] { screen.setCursor(row, column); });
    EXPECT_EQ(screen.cursorRow(), 4);
    EXPECT_EQ(screen.cursorColumn(), 5);
  }
  // The corner cell 11, 75 is accepted, so both upper bounds are inclusive.
  screen.setCursor(11, 75);
  EXPECT_EQ(screen.cursorRow(), 11);
  EXPECT_EQ(screen.cursorColumn(), 75);
}

// Colours run from 0 to 255; -1, 256 and 1000 fail and leave the foreground at 7, and both ends of
// the range are then accepted.
TEST(TextScreenColour, OutsideThePaletteFailsAndLeavesTheColour) {
  TextScreen screen;
  screen.setColor(7);
  for (const int colour : {-1, 256, 1000}) {
    SCOPED_TRACE(colour);
    testing::expectFailure(ErrorNumber::IllegalFunctionCall, [&] { screen.setColor(colour); });
    EXPECT_EQ(screen.foreground(), 7);
  }
  screen.setColor(0);
  EXPECT_EQ(screen.foreground(), 0);
  screen.setColor(255);
  EXPECT_EQ(screen.foreground(), 255);
}

// Each cell keeps the foreground that was current when it was printed. uniformForeground(row,
// first, last) gives the one colour of columns first to last, or -1 if they differ: "green " fills
// columns 1-6 in 2 and "yellow" fills 7-12 in 44, so 1-12 gives -1.
TEST(TextScreenColour, CellsTakeTheColourTheyArePrintedIn) {
  TextScreen screen;
  screen.clear();
  EXPECT_EQ(screen.uniformForeground(1, 1, 75), TextScreen::DefaultForeground);
  screen.setColor(2);
  screen.print("green ", LineEnd::No);
  screen.setColor(44);
  screen.print("yellow", LineEnd::Yes);
  EXPECT_EQ(screen.uniformForeground(1, 1, 6), 2);
  EXPECT_EQ(screen.uniformForeground(1, 7, 12), 44);
  EXPECT_EQ(screen.uniformForeground(1, 1, 12), -1);
  EXPECT_EQ(screen.cell(1, 7).character, 'y');
  // No call here sets a background, so the printed cell keeps 0.
  EXPECT_EQ(screen.cell(1, 7).background, 0);
}

// Blanks made by clear and by a scroll take the colour current at that moment. Clear in 9 blanks
// every row in 9; a line end on row 10 in 7 moves "moved", printed in 2 on row 2, up to row 1 with
// its colour, blanks the new row 10 in 7 and leaves row 11, outside the scroll, in 9.
TEST(TextScreenColour, ClearAndScrollBlankInTheCurrentColours) {
  TextScreen screen;
  screen.setColor(9);
  screen.clear();
  for (int row = 1; row <= TextScreen::Rows; ++row) {
    EXPECT_EQ(screen.uniformForeground(row, 1, 75), 9) << "row " << row;
  }
  screen.setColor(2);
  screen.setCursor(2, 1);
  screen.print("moved", LineEnd::No);
  screen.setColor(7);
  screen.setCursor(10, 1);
  // An empty print with a line end on row 10 scrolls without writing a character.
  screen.print("", LineEnd::Yes);
  EXPECT_EQ(screen.rowText(1).substr(0, 5), "moved");
  EXPECT_EQ(screen.uniformForeground(1, 1, 5), 2);
  EXPECT_EQ(screen.uniformForeground(10, 1, 75), 7);
  EXPECT_EQ(screen.uniformForeground(11, 1, 75), 9);
}

// dump gives each row as UTF-8 text ending in a line feed, while print is given text passed
// through toCp437. "Menú" takes four columns, so 71 blanks pad it to 75 although its UTF-8 form is
// five bytes. From column 1, 73 x's and "abcd" wrap in place, leaving "ab" at the end of row 2 and
// "cd" on row 3.
TEST(TextScreenText, DumpAndShowsReadUtf8Rows) {
  TextScreen screen;
  screen.clear();
  screen.print(toCp437("Menú"), LineEnd::Yes);
  screen.print(xs(73) + "abcd", LineEnd::No);
  const std::string dump = screen.dump();
  EXPECT_EQ(dump.substr(0, dump.find('\n')), "Menú" + std::string(71, ' '));
  // One line feed per row, the last row included.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), TextScreen::Rows);
  EXPECT_TRUE(screen.shows("Menú"));
  EXPECT_TRUE(screen.shows("xab"));
  EXPECT_TRUE(screen.shows("cd"));
  // A text broken over two rows is not shown as one.
  EXPECT_FALSE(screen.shows("abcd"));
  // shows compares the UTF-8 text exactly, so a plain u does not match the accented letter.
  EXPECT_FALSE(screen.shows("Menu"));
}

}  // namespace
}  // namespace lintrove
