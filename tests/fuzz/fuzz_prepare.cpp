// The line rewrite of preparation on any line: it ends, and no percent sign
// is left in what it gives (each becomes "~").
#include <cstdint>

#include "tests/fuzz/fuzz_support.h"
#include "workbench/steps/preparation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lintrove;
  using namespace lintrove::fuzz;
  static const NameIndex names = [] {
    TextTable table(20'000, 2);
    const char* rows[][2] = {{"[player]", "<a1>"}, {"[x]", "<a2>"}, {"[%]", "<a3>"},
                             {"[[a]", "<a4>"},     {"[]", "<a5>"},  {"[{i}]", "<a6>"}};
    std::int64_t row = 0;
    for (const auto& [item, code] : rows) {
      ++row;
      table.at(row, 1) = item;
      table.at(row, 2) = code;
    }
    return NameIndex(table, row);
  }();
  const Text line = protectMarkup(asText(data, size), names);
  LINTROVE_FUZZ_CHECK(line.find('%') == Text::npos);
  return 0;
}
