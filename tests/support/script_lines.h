// Lines of a translation file and of the merged script "S", for the tests that
// run a whole translation and compare "S" with the script line by line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lintrove::testing {

// Lines of `bytes` ended by `end`: "\r\n" as "S" ends them, or "\n" as a
// script may, with a CR right before it dropped too.
inline std::vector<std::string> linesOf(std::string_view bytes, std::string_view end) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const auto at = bytes.find(end);
    std::string line(bytes.substr(0, at));
    if (end == "\n" && line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
    if (at == std::string_view::npos) break;
    bytes.remove_prefix(at + end.size());
  }
  return lines;
}

// The line of "S" for script line `line` below `above` when every text comes
// back as its source text with `textPrefix` in front: a dialogue line
// mirrors the quoted comment above it (speaker and clauses included), a
// "new" line its "old" line; every other line stays as it is.
inline std::string mergedLineFor(std::string_view above, std::string_view line,
                                 std::string_view textPrefix = "") {
  std::string merged;
  if (above.starts_with("    # ") && above.find('"') != std::string_view::npos) {
    merged = "    " + std::string(above.substr(6));
  } else if (above.starts_with("    old ")) {
    merged = "    new " + std::string(above.substr(8));
  } else {
    return std::string(line);
  }
  merged.insert(merged.find('"') + 1, textPrefix);
  return merged;
}

}  // namespace lintrove::testing
