// Run-time conversions to and from code page 437.
#include "platform/cp437.h"

namespace lintrove {

std::string toCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    // decodeUtf8 advances `at`; a character for which byteFor gives a negative value becomes '?'.
    const int byte = cp437::byteFor(cp437::decodeUtf8(utf8, at));
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

std::string cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Each byte's glyph character is encoded as UTF-8, so the output may be longer than the input.
  for (const char c : bytes) cp437::appendUtf8(out, cp437::glyphs[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace lintrove
