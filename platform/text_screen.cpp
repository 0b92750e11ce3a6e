// The printing rules of the text screen: fitting, wrapping, the pending break
// at column 75, scrolling of the print area and the control bytes.
//
// The cursor never stands past column 75: a character printed there leaves
// the break pending instead, and the next character or line end takes it.
// That is why a text filling a row exactly and then a line end give one
// break, and why filling row 10 does not scroll until something follows.
#include "platform/text_screen.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string>

#include "platform/cp437.h"
#include "platform/failure.h"

namespace lintrove {

namespace {

constexpr std::uint8_t Bell = 7;
constexpr std::uint8_t Tab = 9;
constexpr std::uint8_t LineFeed = 10;
constexpr std::uint8_t Home = 11;
constexpr std::uint8_t FormFeed = 12;
constexpr std::uint8_t CarriageReturn = 13;
constexpr std::uint8_t CursorRight = 28;
constexpr std::uint8_t CursorLeft = 29;
constexpr std::uint8_t CursorUp = 30;
constexpr std::uint8_t CursorDown = 31;

constexpr int TabWidth = 8;

std::size_t indexOf(int row, int column) {
  return static_cast<std::size_t>((row - 1) * TextScreen::Columns + (column - 1));
}

}  // namespace

void TextScreen::clear() {
  const Cell blank{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  cells_.fill(blank);
  row_ = 1;
  column_ = 1;
  breakPending_ = false;
}

void TextScreen::setCursor(int row, int column) {
  if (row < 1 || row > Rows || column < 1 || column > Columns) {
    throw Failure(ErrorNumber::IllegalFunctionCall,
                  "cursor " + std::to_string(row) + "," + std::to_string(column));
  }
  row_ = row;
  column_ = column;
  breakPending_ = false;
}

void TextScreen::setColor(int foreground) {
  if (foreground < 0 || foreground > 255) {
    throw Failure(ErrorNumber::IllegalFunctionCall, "colour " + std::to_string(foreground));
  }
  foreground_ = foreground;
}

void TextScreen::print(std::string_view bytes, LineEnd end) {
  // The fit test measures the whole text as given, control bytes included:
  // the screens print plain texts, and a text that mixes in line ends is
  // simply moved as one piece.
  const auto length = static_cast<std::int64_t>(bytes.size());
  const bool fits = length <= Columns - column_ + 1;
  if (!breakPending_ && column_ > 1 && !fits) lineEnd();

  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    switch (byte) {
      case Bell:
        break;
      case Tab:
        // Blanks up to the next stop (9, 17, 25, ...); past the last stop of
        // the row the blanks run to column 75 and leave the break pending.
        do {
          putCharacter(' ');
        } while (!breakPending_ && (column_ - 1) % TabWidth != 0);
        break;
      case LineFeed:
      case CarriageReturn:
        lineEnd();
        break;
      case Home:
        row_ = 1;
        column_ = 1;
        breakPending_ = false;
        break;
      case FormFeed:
        clear();
        break;
      case CursorRight:
        column_ = std::min(column_ + 1, Columns);
        breakPending_ = false;
        break;
      case CursorLeft:
        column_ = std::max(column_ - 1, 1);
        breakPending_ = false;
        break;
      case CursorUp:
        row_ = std::max(row_ - 1, 1);
        breakPending_ = false;
        break;
      case CursorDown:
        // Down stays within the print area; row 11 keeps its row.
        if (row_ < PrintRows) ++row_;
        breakPending_ = false;
        break;
      default:
        putCharacter(byte);
        break;
    }
  }
  if (end == LineEnd::Yes) lineEnd();
}

const TextScreen::Cell& TextScreen::cell(int row, int column) const {
  assert(row >= 1 && row <= Rows && column >= 1 && column <= Columns && "cell outside the screen");
  return cells_[indexOf(row, column)];
}

std::string TextScreen::rowText(int row) const {
  assert(row >= 1 && row <= Rows && "row outside the screen");
  std::string bytes(Columns, ' ');
  for (int column = 1; column <= Columns; ++column) {
    bytes[static_cast<std::size_t>(column - 1)] = static_cast<char>(cell(row, column).character);
  }
  return cp437ToUtf8(bytes);
}

std::string TextScreen::dump() const {
  std::string out;
  for (int row = 1; row <= Rows; ++row) {
    out += rowText(row);
    out += '\n';
  }
  return out;
}

int TextScreen::uniformForeground(int row, int firstColumn, int lastColumn) const {
  const int colour = cell(row, firstColumn).foreground;
  for (int column = firstColumn + 1; column <= lastColumn; ++column) {
    if (cell(row, column).foreground != colour) return -1;
  }
  return colour;
}

bool TextScreen::shows(std::string_view utf8) const {
  for (int row = 1; row <= Rows; ++row) {
    if (rowText(row).find(utf8) != std::string::npos) return true;
  }
  return false;
}

void TextScreen::putCharacter(std::uint8_t character) {
  if (breakPending_) lineEnd();
  cells_[indexOf(row_, column_)] = Cell{character, static_cast<std::uint8_t>(foreground_),
                                        static_cast<std::uint8_t>(background_)};
  if (column_ == Columns) {
    breakPending_ = true;
    return;
  }
  ++column_;
}

void TextScreen::lineEnd() {
  // A line end on row 10 scrolls the print area. Row 11 lies below it, so a
  // line end there (or a wrap) scrolls too and goes on at row 10, as the old
  // BASIC screens did with their bottom line; row 11 itself is left alone.
  breakPending_ = false;
  column_ = 1;
  if (row_ < PrintRows) {
    ++row_;
    return;
  }
  scrollPrintArea();
  row_ = PrintRows;
}

void TextScreen::scrollPrintArea() {
  const auto rowCells = static_cast<std::ptrdiff_t>(Columns);
  const auto first = cells_.begin();
  std::copy(first + rowCells, first + rowCells * PrintRows, first);
  const Cell blank{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
  std::fill(first + rowCells * (PrintRows - 1), first + rowCells * PrintRows, blank);
}

}  // namespace lintrove
