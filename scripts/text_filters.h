// What direct script extraction keeps of the texts its scanner cuts, and
// how it writes them into the new translation file "NuevosTextos.rpy".
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "workbench/state.h"

namespace lintrove {

// The texts already recorded in seenTable (column 1), for the duplicate test.
// It views the table's own entries, which stay in place while a run adds rows.
// A run looks up every text it cuts, so the views sit in one flat array
// (open addressing) rather than in a node per text: a look-up touches one
// slot and the text, and there are no nodes to allocate and free.
class SeenIndex {
 public:
  // Indexes column 1 of rows 1 to seenCount as they stand.
  explicit SeenIndex(const State& state);
  bool contains(std::string_view text) const;
  // Adds a text; one already there stays as it is.
  void add(std::string_view text);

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
};

// True for the texts that are never written: file names, font paths, code,
// comments, a single blank and the empty text.
bool SkipMarkers(std::string_view text);

// Takes the text in `line`: unless a drop rule or the duplicate test throws it
// out, records it in seenTable, writes its record (a line feed, the "old"
// line and an empty "new" line) to file 2 and shows the count at row 2. A
// line end inside the text (LF, or CR LF) is recorded and written as the two
// bytes \n, so every record keeps to its lines.
void KeepText(Workbench& wb, const Text& line, SeenIndex& seen);

}  // namespace lintrove
