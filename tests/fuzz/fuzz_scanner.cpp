// The dialogue scanner with its filters on any script bytes: the scan ends,
// reading past the end of the data is no failure, no two texts recorded read
// as one string in Python, none holds a line end, so each record keeps to its
// lines, and Python refuses none of them.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "platform/failure.h"
#include "scripts/dialogue_scanner.h"
#include "scripts/string_literals.h"
#include "scripts/text_filters.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lintrove;
  using namespace lintrove::fuzz;
  static HeadlessBackend user;
  static Platform io(user);
  State& state = sharedState();
  state.reset();
  Workbench wb{io, state};

  const std::string& script = scratchFile("scripts.txt");
  const std::string& output = scratchFile("NuevosTextos.rpy");
  writeFile(script, asText(data, size));
  io.openFile(1, script, FileMode::ByteAccess);
  io.openFile(2, output, FileMode::Output);
  io.closeFile(2);
  io.openFile(2, output, FileMode::ByteAccess);
  SeenIndex seen(state);
  try {
    ScanScripts(wb, seen);
  } catch (const Failure&) {
    LINTROVE_FUZZ_CHECK(!"the end of the data is no failure");
  }
  io.closeAllFiles();
  LINTROVE_FUZZ_CHECK(state.seenCount <= static_cast<std::int64_t>(size));
  std::unordered_set<std::string> recorded;
  for (std::int64_t row = 1; row <= state.seenCount; ++row) {
    const std::string_view text = state.seenTable.get(row, 1);
    LINTROVE_FUZZ_CHECK(recorded.insert(pythonValue(text)).second);
    LINTROVE_FUZZ_CHECK(text.find('\n') == std::string_view::npos);
    LINTROVE_FUZZ_CHECK(!holdsRefusedEscape(text));
  }
  return 0;
}
