// What direct script extraction keeps of the texts its scanner cuts, and
// how it writes them into the new translation file "NuevosTextos.rpy".
#pragma once

#include <string_view>
#include <unordered_set>

#include "workbench/state.h"

namespace lintrove {

// The texts already recorded in seenTable (column 1), for the duplicate test.
// It views the table's own entries, which stay in place while a run adds rows.
class SeenIndex {
 public:
  // Indexes column 1 of rows 1 to seenCount as they stand.
  explicit SeenIndex(const State& state);
  bool contains(std::string_view text) const { return texts_.contains(text); }
  void add(std::string_view text) { texts_.insert(text); }

 private:
  std::unordered_set<std::string_view> texts_;
};

// True for the texts that are never written: file names, font paths, code,
// comments, a single blank and the empty text.
bool SkipMarkers(std::string_view text);

// Takes the text in `line`: unless a drop rule or the duplicate test throws it
// out, records it in seenTable, writes its record (a line feed, the "old"
// line and an empty "new" line) to file 2 and shows the count at row 2.
void KeepText(Workbench& wb, const Text& line, SeenIndex& seen);

}  // namespace lintrove
