// The repair of one translated line against its source (the input cut at a
// NUL into the two), with a placeholder table loaded: it ends and never
// reads or writes outside the line.
#include <cstdint>

#include "tests/fuzz/fuzz_support.h"
#include "workbench/steps/correction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lintrove;
  using namespace lintrove::fuzz;
  static HeadlessBackend user;
  static Platform io(user);
  State& state = sharedState();
  static const bool loaded = [&] {
    const char* rows[][2] = {{"[player]", "<a1>"}, {"%(n)s", "<a2>"}, {"voice.ogg", "<a3>"},
                             {"<a1>", "<a4>"},     {"", "<a5>"},      {"[x]", ""}};
    std::int64_t row = 0;
    for (const auto& [item, code] : rows) {
      ++row;
      state.definitions.at(row, 1) = item;
      state.definitions.at(row, 2) = code;
    }
    state.definitionsLoaded = row;
    state.expressionSwitch = "1";
    return true;
  }();
  (void)loaded;
  Workbench wb{io, state};
  const auto [translated, source] = twoTexts(asText(data, size));
  const Text repaired = repairLine(wb, translated, source);
  (void)repaired;
  return 0;
}
