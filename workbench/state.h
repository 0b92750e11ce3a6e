// The program-wide state that both subsystems share: the four tables and the
// values that carry from one step, screen or run of a step to another.
//
// Tables are allocated once, at full size, and a restart only empties the
// rows that were used (the highest row reached since the last restart), so it
// costs time in proportion to the work done. Indices outside a table's bounds
// throw Failure(SubscriptOutOfRange), which ends in the recovery.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace lintrove {

// A table of texts with rows 0..maxRow and columns 0..maxColumn.
class TextTable {
 public:
  TextTable(std::int64_t maxRow, int maxColumn);

  // Writable entry; marks the row as used. Out of bounds -> SubscriptOutOfRange.
  Text& at(std::int64_t row, int column = 0);
  const Text& get(std::int64_t row, int column = 0) const;
  std::int64_t maxRow() const { return maxRow_; }
  int maxColumn() const { return maxColumn_; }
  // The highest row reached through `at` since the last clear (-1: none).
  std::int64_t highestUsedRow() const { return highestUsed_; }
  // Empties every entry of the used rows; afterwards every entry is "".
  void clear();
  // Counts the calls of `at` and `clear`, the only ways to change an entry: a
  // lookup built from the table is current while this count is unchanged.
  std::uint64_t writeCount() const { return writeCount_; }

 private:
  void check(std::int64_t row, int column) const;

  std::int64_t maxRow_;
  int maxColumn_;
  std::vector<Text> cells_;
  std::int64_t highestUsed_ = -1;
  std::uint64_t writeCount_ = 0;
};

// Where the items and codes of `definitions` stand, so that the extraction
// passes find an item, or a code already given, without a scan of the table.
// Kept by workbench/steps/definitions.cpp, which rebuilds it whenever
// `rowsIndexed` differs from `definitionCount`.
struct DefinitionIndex {
  std::unordered_map<Text, std::int64_t> rowOfItem;  // item -> first row holding it
  std::unordered_set<Text> codes;                    // codes of rows 1..rowsIndexed
  std::int64_t rowsIndexed = 0;
};

// Which rows of `definitions` carry each code, so that the correction step
// tries only the codes that a line holds instead of every row at every "<".
// Kept by workbench/steps/restoration.cpp, which rebuilds it whenever
// `definitionsLoaded` or the table's writeCount differs from what it was
// built from.
struct PlaceholderIndex {
  // Codes of the form "<...>" with no "<" or ">" inside -> their rows, ascending.
  std::unordered_map<Text, std::vector<std::int64_t>> rowsOfCode;
  // Rows with any other non-empty code (a hand-edited table), ascending.
  std::vector<std::int64_t> irregularRows;
  bool built = false;
  std::int64_t rowsIndexed = 0;
  std::uint64_t tableWrites = 0;
};

struct State {
  State();

  // Puts every value back to its start value and empties every table entry.
  void reset();

  // Tables.
  TextTable scriptLines{1'800'000, 0};  // lines of the current script, from 1
  TextTable definitions{20'000, 2};     // column 1 item, column 2 its code
  TextTable expressions{20'000, 2};     // expression pairs
  TextTable seenTable{1'800'000, 2};    // texts already seen
  DefinitionIndex definitionIndex;      // lookup index beside `definitions`
  PlaceholderIndex placeholderIndex;    // code lookup beside `definitions`

  // Values that pass between steps. Counters are integers.
  int language = 0;    // 0 none yet, 1 Spanish, 2 English, 3 Portuguese, 4 Italian
  int menuChoice = 0;  // last key taken by a menu; 1 while the chain runs
  int option = 0;      // step selector: old-menu key, 2 or 6 in the chain
  Text nombrearchivo;  // the current file
  Text filePath;       // its folder, with the trailing separator
  Text fileBase;       // the path without the extension
  Text fileExt;        // the extension with its dot
  // The files dropped for the current file, kept after the drop is finished
  // or replaced: no step writes, empties or deletes a work file that is one
  // of them.
  std::vector<Text> droppedFiles;
  std::int64_t lineNo = 0;
  std::int64_t definitionCount = 0;
  std::int64_t definitionsLoaded = 0;
  std::int64_t codeNumber = 0;
  std::int64_t codeLetter = 0;
  std::int64_t codeOffset = 0;
  Text expressionSwitch;  // "1" once a preparation step has run since the start
  std::int64_t expressionCount = 0;
  std::int64_t seenCount = 0;
  std::int64_t lineCount = 0;

  // Byte buffers of direct script extraction.
  std::uint8_t inByte = 0;
  std::uint8_t outByte = 0;
  // The number of the drop that direct extraction took its files from.
  std::uint64_t scriptsDrop = 0;
};

// What every screen and step works with: the platform and the shared state.
struct Workbench {
  Platform& io;
  State& state;
};

}  // namespace lintrove
