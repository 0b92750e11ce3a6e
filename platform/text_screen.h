// The text screen as a pure model: 75 x 11 cells of a code page 437 byte and
// two palette indices, the cursor and the printing rules. It knows no display;
// the window backend only reads it, and tests compare its text dump.
//
// Rows 1 to 10 are the print area: a line end on row 10 scrolls rows 1 to 10
// up one row. Row 11 is reached only by placing the cursor there; a line end
// or a wrap on row 11 scrolls rows 1 to 10 and goes on at row 10, column 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lintrove {

enum class LineEnd { No, Yes };

class TextScreen {
 public:
  static constexpr int Columns = 75;
  static constexpr int Rows = 11;
  static constexpr int PrintRows = 10;
  static constexpr int DefaultForeground = 15;

  struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t foreground = DefaultForeground;
    std::uint8_t background = 0;
    bool operator==(const Cell&) const = default;
  };

  // Blanks every cell in the current colours; the cursor goes to row 1, column 1.
  void clear();
  // Rows 1-11, columns 1-75; anything else throws Failure(IllegalFunctionCall).
  // Placing the cursor cancels a line break left pending at column 75.
  void setCursor(int row, int column);
  // Palette index 0-255; anything else throws Failure(IllegalFunctionCall).
  void setColor(int foreground);
  // Prints code page 437 bytes at the cursor with the rules of the tool's
  // screens: a text that does not fit in the rest of the row starts on the
  // next row unless the cursor is in column 1; text wraps after column 75; a
  // text ending exactly in column 75 leaves the break pending, so a following
  // line end makes one break, not two. Control bytes: 9 tab (to columns 9, 17,
  // 25, ...), 10 and 13 line end, 11 home, 12 clear, 28-31 cursor right, left,
  // up, down. Byte 7 prints nothing here; the platform turns it into a pause.
  void print(std::string_view bytes, LineEnd end);

  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  // 1-based; out-of-range indices are a bug.
  const Cell& cell(int row, int column) const;

  // One row as UTF-8 (code page 437 decoded), 75 characters, blanks included.
  std::string rowText(int row) const;
  // All 11 rows, each ended by '\n'.
  std::string dump() const;
  // The foreground colour shared by every cell of a row's column range, or -1
  // when they differ.
  int uniformForeground(int row, int firstColumn, int lastColumn) const;
  // Whether the screen shows `utf8` within one row.
  bool shows(std::string_view utf8) const;

 private:
  void putCharacter(std::uint8_t character);
  void lineEnd();
  void scrollPrintArea();

  std::array<Cell, Columns * Rows> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool breakPending_ = false;
  int foreground_ = DefaultForeground;
  int background_ = 0;
};

}  // namespace lintrove
