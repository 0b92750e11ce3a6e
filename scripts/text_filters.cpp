// The drop rules, the duplicate test and the records of "NuevosTextos.rpy".
#include "scripts/text_filters.h"

#include <array>
#include <functional>

#include "scripts/string_literals.h"
#include "workbench/flow.h"

namespace lintrove {

namespace {
constexpr std::size_t FirstSlots = 4096;
// A slot without an address is free; an empty view may have none, so it
// is held with this one.
constexpr char EmptyText[] = "";
}  // namespace

SeenIndex::SeenIndex(const State& state) : slots_(FirstSlots) {
  for (std::int64_t row = 1; row <= state.seenCount; ++row) {
    add(state.seenTable.get(row, 1));
  }
}

std::size_t SeenIndex::slotOf(std::string_view text, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
    const Slot& slot = slots_[index];
    if (slot.data == nullptr) return index;
    if (slot.hash == hash && std::string_view(slot.data, slot.size) == text) return index;
  }
}

bool SeenIndex::contains(std::string_view written) const {
  if (written.find('\\') == std::string_view::npos) return containsValue(written);
  return containsValue(pythonValue(written));
}

void SeenIndex::add(std::string_view written) {
  // A text without a backslash is its own value: the rows of an earlier run
  // are indexed without a copy.
  if (written.find('\\') == std::string_view::npos) return add(written, written);
  add(written, pythonValue(written));
}

bool SeenIndex::containsValue(std::string_view value) const {
  return slots_[slotOf(value, std::hash<std::string_view>{}(value))].data != nullptr;
}

void SeenIndex::add(std::string_view written, std::string_view value) {
  // At most three quarters full, so probes stay short and always end.
  if ((count_ + 1) * 4 > slots_.size() * 3) grow();
  const std::size_t hash = std::hash<std::string_view>{}(value);
  Slot& slot = slots_[slotOf(value, hash)];
  if (slot.data != nullptr) return;
  const std::string_view kept = value == written ? written : values_.emplace_back(value);
  slot = {kept.data() != nullptr ? kept.data() : EmptyText, kept.size(), hash};
  ++count_;
}

void SeenIndex::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.data == nullptr) continue;
    std::size_t index = slot.hash & mask;
    while (slots_[index].data != nullptr) index = (index + 1) & mask;
    slots_[index] = slot;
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

// A text over several lines would make its "old" line run over them, and
// Ren'Py refuses the whole file for one such record. Each line end (LF, or
// CR LF) is written as the escape \n instead, as Ren'Py writes a text over
// several lines (a triple-quoted interface string) in its own translation
// files.
Text onOneLine(std::string_view text) {
  return replaceAll(replaceAll(text, "\r\n", "\n"), "\n", "\\n");
}
}  // namespace

Text recordedText(std::string_view text, Opening opening) {
  const bool overLines = text.find('\n') != std::string_view::npos;
  // Ren'Py reads a say statement's text over several lines with each line
  // end made a blank, a key the \n form never reaches; and a record Python
  // cannot read makes Ren'Py refuse the whole file.
  if ((overLines && opening == Opening::Quote) || holdsRefusedEscape(text)) {
    return renpyReading(text);
  }
  return overLines ? onOneLine(text) : Text(text);
}

void KeepText(Workbench& wb, const Text& line, SeenIndex& seen, Opening opening) {
  if (SkipMarkers(line)) return;
  // Most texts hold neither a line end nor a backslash: written as cut, they
  // are their own value and cost no copy.
  const bool plain = line.find('\n') == Text::npos && line.find('\\') == Text::npos;
  Text rewritten;
  Text readValue;
  const Text& written = plain ? line : (rewritten = recordedText(line, opening));
  const std::string_view value = plain ? line : (readValue = pythonValue(written));
  if (seen.containsValue(value)) return;
  State& s = wb.state;
  Text& row = s.seenTable.at(s.seenCount + 1, 1);  // past the last row: the recovery
  ++s.seenCount;
  row = written;
  seen.add(row, value);
  writeBytes(wb.io, "\n    old \"");
  writeBytes(wb.io, written);
  writeBytes(wb.io, "\"\n");
  writeBytes(wb.io, "    new _p(\"\"\"\"\"\")\n");
  wb.io.setCursor(2, 14);
  printNumber(wb.io, s.seenCount, LineEnd::Yes);
}

}  // namespace lintrove
