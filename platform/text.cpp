// Text helpers: see text.h for the 1-based rules.
#include "platform/text.h"

#include <algorithm>

namespace lintrove {

// When start is below 1, length loses the positions before 1. mid("abcdef", -1, 4) becomes start
// 1, length 2, giving "ab". The length is then clipped at the end of the text: mid("abc", 2, 10)
// gives "bc".
Text mid(std::string_view text, std::int64_t start, std::int64_t length) {
  if (start < 1) {
    length -= 1 - start;
    start = 1;
  }
  const auto size = static_cast<std::int64_t>(text.size());
  if (length <= 0 || start > size) return {};
  length = std::min(length, size - start + 1);
  return Text(text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

Text mid(std::string_view text, std::int64_t start) {
  // A length of size + 1 always reaches the end, even after a start of 0 takes one position off
  // it.
  return mid(text, start, static_cast<std::int64_t>(text.size()) + 1);
}

Text left(std::string_view text, std::int64_t count) {
  if (count <= 0) return {};
  return Text(text.substr(0, static_cast<std::size_t>(count)));
}

// The count is capped at the size, so right("abc", 5) gives "abc".
Text right(std::string_view text, std::int64_t count) {
  if (count <= 0) return {};
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(count), text.size());
  return Text(text.substr(text.size() - n));
}

// Returns a 1-based position, or 0 when nothing is found. instr(3, "abcabc", "a") searches from
// index 2, finds index 3 and returns 4. An empty text gives 0 even for an empty pattern.
std::int64_t instr(std::int64_t start, std::string_view text, std::string_view pattern) {
  if (start < 1) start = 1;
  const auto size = static_cast<std::int64_t>(text.size());
  if (text.empty() || start > size) return 0;
  const auto found = text.find(pattern, static_cast<std::size_t>(start - 1));
  return found == std::string_view::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

std::int64_t instr(std::string_view text, std::string_view pattern) {
  return instr(1, text, pattern);
}

// Finds the last match that begins at or before position start. instrRev(4, "abcabc", "a")
// searches from index 3 and returns 4.
std::int64_t instrRev(std::int64_t start, std::string_view text, std::string_view pattern) {
  if (text.empty() || start < 1) return 0;
  const auto from = static_cast<std::size_t>(std::min<std::int64_t>(start - 1, static_cast<std::int64_t>(text.size())));
  const auto found = text.rfind(pattern, from);
  return found == std::string_view::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

Text charAt(std::string_view text, std::int64_t position) {
  return mid(text, position, 1);
}

// An empty pattern returns the text unchanged. Matches are replaced left to right without overlap,
// so "aaa" with pattern "aa" changes only the first two bytes.
Text replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
  if (pattern.empty()) return Text(text);
  Text out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (;;) {
    const auto found = text.find(pattern, from);
    if (found == std::string_view::npos) break;
    out.append(text.substr(from, found - from));
    out.append(replacement);
    from = found + pattern.size();
  }
  out.append(text.substr(from));
  return out;
}

// Counts matches without overlap: "aaaa" with "aa" gives 2.
std::int64_t countOf(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return 0;
  std::int64_t count = 0;
  for (auto found = text.find(pattern); found != std::string_view::npos;
       found = text.find(pattern, found + pattern.size())) {
    ++count;
  }
  return count;
}

Text numberText(std::int64_t value) {
  // A number that is not negative gets a space where the minus sign would go: 5 gives " 5", -5
  // gives "-5".
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

int keyValue(std::string_view key) {
  // Only a single digit counts; every other key gives 0, the same as "0".
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
  return 0;
}

// Always adds at least one space, then pads to the next multiple of 14. A line of length 3 becomes
// 14, and one of length 14 becomes 28.
void padToZone(Text& line) {
  constexpr std::size_t zoneWidth = 14;
  line.push_back(' ');
  while (line.size() % zoneWidth != 0) line.push_back(' ');
}

Text asciiLower(std::string_view text) {
  Text out(text);
  for (auto& c : out) {
    // Only ASCII A to Z change; bytes 128 and above stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace lintrove
