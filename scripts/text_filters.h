// What direct script extraction keeps of the texts its scanner cuts, and
// how it writes them into the new translation file "NuevosTextos.rpy".
#pragma once

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "workbench/state.h"

namespace lintrove {

// The texts already recorded in seenTable (column 1), for the duplicate test,
// each by the string Python reads from its record (pythonValue): Ren'Py
// refuses a file that translates one string twice, however it is spelled.
// A text without a backslash is its own value, and the index views the
// table's entry, which stays in place while a run adds rows; the few other
// values are kept here. A run looks up every text it cuts, so the views sit
// in one flat array (open addressing) rather than in a node per text: a
// look-up touches one slot and the text, and there are no nodes to allocate
// and free.
class SeenIndex {
 public:
  // Indexes column 1 of rows 1 to seenCount as they stand.
  explicit SeenIndex(const State& state);
  // Whether a text recorded so far reads as the same string as `written`.
  bool contains(std::string_view written) const;
  // Adds a text as written; one that reads as a text already there changes
  // nothing. `written` must stay in place while the index lives.
  void add(std::string_view written);
  // As contains and add, with the string Python reads from the text at hand.
  bool containsValue(std::string_view value) const;
  void add(std::string_view written, std::string_view value);

 private:
  struct Slot {
    const char* data = nullptr;  // nullptr: free
    std::size_t size = 0;
    std::size_t hash = 0;
  };
  // The slot holding `text`, or the free slot where it belongs.
  std::size_t slotOf(std::string_view text, std::size_t hash) const;
  void grow();

  std::vector<Slot> slots_;  // a power of two of them
  std::size_t count_ = 0;
  std::deque<Text> values_;  // the values that differ from their texts
};

// True for the texts that are never written: file names, font paths, code,
// comments, a single blank and the empty text.
bool SkipMarkers(std::string_view text);

// Where a cut text's opening quote stands: a text after two quotes is the
// body of a triple-quoted string («_("""...""")»).
enum class Opening { Quote, AfterTwoQuotes };

// The text as its record's "old" line holds it. A text that runs over
// several lines (not triple-quoted) or holds an escape Python refuses is
// written as Ren'Py reads it (renpyReading): the key its line is looked up
// by, in a form Python reads. A triple-quoted text keeps its line ends as the
// two bytes \n (LF or CR LF each), as Ren'Py writes them itself. Any other
// text is written as cut.
Text recordedText(std::string_view text, Opening opening);

// Takes the text in `line`: unless a drop rule or the duplicate test throws it
// out, records it in seenTable as recordedText gives it, writes its record (a
// line feed, the "old" line and an empty "new" line) to file 2 and shows the
// count at row 2. Every record keeps to its lines.
void KeepText(Workbench& wb, const Text& line, SeenIndex& seen, Opening opening = Opening::Quote);

}  // namespace lintrove
