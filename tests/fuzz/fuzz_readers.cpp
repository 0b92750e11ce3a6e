// The line and item readers of both reading modes on any bytes: every read
// that the end test allows must succeed, lines never hold their line ends,
// byte reads give the file's bytes, and reading ends.
#include <cstdint>

#include "platform/failure.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_support.h"

namespace lintrove::fuzz {
namespace {

// Each read takes at least one byte, or ends the data, so there are never
// more reads than bytes plus one.
template <typename Read>
void readAll(FileTable& files, std::size_t size, Read read) {
  std::size_t reads = 0;
  while (!files.atEnd(1)) {
    read();
    LINTROVE_FUZZ_CHECK(++reads <= size + 1);
  }
}

}  // namespace
}  // namespace lintrove::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lintrove;
  using namespace lintrove::fuzz;
  const std::string& path = scratchFile("readers");
  writeFile(path, asText(data, size));
  FileTable files;

  files.open(1, path, FileMode::LineInput);
  readAll(files, size, [&] {
    const Text line = files.readLine(1);
    LINTROVE_FUZZ_CHECK(line.find_first_of("\r\n") == Text::npos);
  });
  files.close(1);

  // A quoted item runs to the next quote, line ends and all.
  const bool quoted = asText(data, size).find('"') != std::string_view::npos;
  files.open(1, path, FileMode::LineInput);
  readAll(files, size, [&] {
    const Text item = files.readItem(1);
    LINTROVE_FUZZ_CHECK(quoted || item.find_first_of("\r\n") == Text::npos);
  });
  files.close(1);

  // Byte access sets its end only once a read has met it, so an empty file
  // fails its first read; no other read may fail.
  files.open(1, path, FileMode::ByteAccess);
  try {
    readAll(files, size, [&] {
      const Text line = files.readLine(1);
      LINTROVE_FUZZ_CHECK(line.find('\n') == Text::npos);
    });
  } catch (const Failure& failure) {
    LINTROVE_FUZZ_CHECK(failure.number() == ErrorNumber::InputPastEnd);
    LINTROVE_FUZZ_CHECK(size == 0);
  }
  files.close(1);

  files.open(1, path, FileMode::ByteAccess);
  std::size_t bytes = 0;
  for (;;) {
    const std::uint8_t byte = files.readByte(1);
    if (files.atEnd(1)) break;
    LINTROVE_FUZZ_CHECK(byte == data[bytes]);
    ++bytes;
  }
  LINTROVE_FUZZ_CHECK(bytes == size);
  files.close(1);
  return 0;
}
