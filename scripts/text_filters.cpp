// The drop rules, the duplicate test and the records of "NuevosTextos.rpy".
#include "scripts/text_filters.h"

#include <array>

#include "workbench/flow.h"

namespace lintrove {

SeenIndex::SeenIndex(const State& state) {
  texts_.reserve(static_cast<std::size_t>(state.seenCount) + 1024);
  for (std::int64_t row = 1; row <= state.seenCount; ++row) {
    texts_.insert(state.seenTable.get(row, 1));
  }
}

bool SkipMarkers(std::string_view text) {
  static constexpr std::array<std::string_view, 12> fragments = {
      ".png", ".jpg", ".mp3", ".webp", ".webm", ".ogg", ".ttf", ".wav",
      "fonts/", "return True", "return False", "renpy",
  };
  if (text.empty() || text == " " || text.front() == '#') return true;
  for (const auto fragment : fragments) {
    if (text.find(fragment) != std::string_view::npos) return true;
  }
  return false;
}

namespace {
void writeBytes(Platform& io, std::string_view bytes) {
  for (const char byte : bytes) io.writeByte(2, static_cast<std::uint8_t>(byte));
}
}  // namespace

void KeepText(Workbench& wb, const Text& line, SeenIndex& seen) {
  if (SkipMarkers(line) || seen.contains(line)) return;
  State& s = wb.state;
  Text& row = s.seenTable.at(s.seenCount + 1, 1);  // past the last row: the recovery
  ++s.seenCount;
  row = line;
  seen.add(row);
  writeBytes(wb.io, "\n    old \"" + line + "\"\n");
  writeBytes(wb.io, "    new _p(\"\"\"\"\"\")\n");
  wb.io.setCursor(2, 14);
  printNumber(wb.io, s.seenCount, LineEnd::Yes);
}

}  // namespace lintrove
