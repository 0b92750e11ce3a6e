// The program-wide state: bounded tables and the start values.
#include "workbench/state.h"

#include <string>

namespace lintrove {

// Rows and columns both start at 0, so a {20'000, 2} table holds 20,001 × 3 = 60,003 entries, all
// allocated here at once.
TextTable::TextTable(std::int64_t maxRow, int maxColumn)
    : maxRow_(maxRow),
      maxColumn_(maxColumn),
      cells_(static_cast<std::size_t>((maxRow + 1) * (maxColumn + 1))) {}

void TextTable::check(std::int64_t row, int column) const {
  if (row < 0 || row > maxRow_ || column < 0 || column > maxColumn_) {
    throw Failure(ErrorNumber::SubscriptOutOfRange,
                  "row " + std::to_string(row) + ", column " + std::to_string(column));
  }
}

Text& TextTable::at(std::int64_t row, int column) {
  check(row, column);
  // Every call counts, whether or not the caller then changes the entry, so a lookup built beside
  // the table is treated as stale after any use of at.
  ++writeCount_;
  if (row > highestUsed_) highestUsed_ = row;
  // Row-major: row 2, column 1 of a table with maxColumn 2 sits at 2 × 3 + 1 = 7.
  return cells_[static_cast<std::size_t>(row * (maxColumn_ + 1) + column)];
}

const Text& TextTable::get(std::int64_t row, int column) const {
  check(row, column);
  return cells_[static_cast<std::size_t>(row * (maxColumn_ + 1) + column)];
}

void TextTable::clear() {
  // Only rows 0..highestUsed_ are emptied; with no row used, used is 0 and nothing is touched.
  const auto used = static_cast<std::size_t>((highestUsed_ + 1) * (maxColumn_ + 1));
  for (std::size_t i = 0; i < used; ++i) {
    // Give the memory back: a restart after a huge script leaves no residue.
    Text().swap(cells_[i]);
  }
  highestUsed_ = -1;
  ++writeCount_;
}

State::State() = default;

void State::reset() {
  scriptLines.clear();
  definitions.clear();
  expressions.clear();
  seenTable.clear();
  // The default indices have rowsIndexed 0, matching definitionCount 0, and a PlaceholderIndex
  // that is not yet built.
  definitionIndex = {};
  placeholderIndex = {};
  language = 0;
  menuChoice = 0;
  option = 0;
  nombrearchivo.clear();
  filePath.clear();
  fileBase.clear();
  fileExt.clear();
  droppedFiles.clear();
  lineNo = 0;
  definitionCount = 0;
  definitionsLoaded = 0;
  codeNumber = 0;
  codeLetter = 0;
  codeOffset = 0;
  expressionSwitch.clear();
  expressionCount = 0;
  seenCount = 0;
  lineCount = 0;
  inByte = 0;
  outByte = 0;
  scriptsDrop = 0;
}

}  // namespace lintrove
