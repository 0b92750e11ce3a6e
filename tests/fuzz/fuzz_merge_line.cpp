// The rebuilding of one translation line around a translated text (the input
// cut at a NUL into the line and the text), for every line the merge can
// select: it ends and keeps the line's beginning up to its opening quote.
#include <cstdint>

#include "platform/text.h"
#include "tests/fuzz/fuzz_support.h"
#include "workbench/steps/merge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lintrove;
  using namespace lintrove::fuzz;
  const auto [line, translated] = twoTexts(asText(data, size));
  // The merge selects only these lines, without line ends (it reads them
  // with readLine); escaped quotes are left out so every quote is bare.
  const bool tripleQuoted = line.find("    new _p(\"\"\"") != std::string_view::npos;
  if (!tripleQuoted && countOf(line, "\"") < 2) return 0;
  if (line.find("\\\"") != std::string_view::npos) return 0;
  if (line.find('\n') != std::string_view::npos || translated.find_first_of("\r\n") != std::string_view::npos) return 0;
  const Text merged = MergeLine(line, translated);
  if (!tripleQuoted) {
    // Everything before the first quote of the line is kept as it stands.
    const auto firstQuote = line.find('"');
    LINTROVE_FUZZ_CHECK(std::string_view(merged).substr(0, firstQuote) == line.substr(0, firstQuote));
  }
  return 0;
}
