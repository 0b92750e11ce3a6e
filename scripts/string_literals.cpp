// Python's and Ren'Py's readings of a quoted text, byte by byte.
#include "scripts/string_literals.h"

#include <cstdint>
#include <optional>

#include "platform/cp437.h"

namespace lintrove {

namespace {

std::optional<std::uint32_t> hexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  return std::nullopt;
}

// The number that `count` hex digits from `at` spell, when they all are.
std::optional<std::uint32_t> hexNumber(std::string_view text, std::size_t at, std::size_t count) {
  if (text.size() - at < count) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const auto digit = hexDigit(text[i]);
    if (!digit) return std::nullopt;
    value = value * 16 + *digit;
  }
  return value;
}

// How many hex digits, at most `most`, follow from `at`.
std::size_t hexRun(std::string_view text, std::size_t at, std::size_t most) {
  std::size_t run = 0;
  while (run < most && at + run < text.size() && hexDigit(text[at + run])) ++run;
  return run;
}

constexpr std::uint32_t LastCodePoint = 0x10FFFF;

// Whether Python's str.isspace counts the character.
constexpr bool isWhiteSpace(char32_t c) {
  return (c >= 9 && c <= 13) || (c >= 28 && c <= 32) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The length of the white-space character at `at`, or 0. Only the shortest
// UTF-8 form of a character counts, as a decoder that refuses overlong forms
// reads it.
std::size_t whiteSpaceAt(std::string_view text, std::size_t at) {
  std::size_t next = at;
  const char32_t c = cp437::decodeUtf8(text, next);
  const std::size_t shortest = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
  return isWhiteSpace(c) && next - at == shortest ? shortest : 0;
}

Text collapseWhiteSpace(std::string_view text) {
  Text out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t space = whiteSpaceAt(text, at);
    if (space == 0) {
      out += text[at++];
      continue;
    }
    while (space != 0) {
      at += space;
      space = at < text.size() ? whiteSpaceAt(text, at) : 0;
    }
    out += ' ';
  }
  return out;
}

}  // namespace

bool holdsRefusedEscape(std::string_view text) {
  for (std::size_t at = text.find('\\'); at != std::string_view::npos;
       at = text.find('\\', at + 2)) {
    if (at + 1 == text.size()) return true;
    switch (text[at + 1]) {
      case 'x':
        if (!hexNumber(text, at + 2, 2)) return true;
        break;
      case 'u':
        if (!hexNumber(text, at + 2, 4)) return true;
        break;
      case 'U': {
        const auto codePoint = hexNumber(text, at + 2, 8);
        if (!codePoint || *codePoint > LastCodePoint) return true;
        break;
      }
      case 'N':
        if (at + 2 == text.size() || text[at + 2] != '{') return true;
        break;
      default:
        break;
    }
  }
  return false;
}

Text renpyReading(std::string_view text) {
  const Text collapsed = collapseWhiteSpace(text);
  Text out;
  out.reserve(collapsed.size() + 8);
  for (std::size_t at = 0; at < collapsed.size();) {
    const char c = collapsed[at];
    if (c != '\\') {
      out += c;
      ++at;
      continue;
    }
    if (at + 1 == collapsed.size()) break;  // a backslash at the end: dropped
    const char escaped = collapsed[at + 1];
    at += 2;
    switch (escaped) {
      case '{':
      case '[':
      case '%':
        out += escaped;
        out += escaped;
        break;
      case '\\':
      case '"':
      case '\'':
      case 'n':
        out += '\\';
        out += escaped;
        break;
      case 'u': {
        const std::size_t digits = hexRun(collapsed, at, 4);
        if (digits == 0) break;  // "\u" alone is dropped
        out += "\\u";
        out.append(4 - digits, '0');
        out.append(collapsed, at, digits);
        at += digits;
        break;
      }
      default:
        out += escaped;
        break;
    }
  }
  return out;
}

Text pythonValue(std::string_view text) {
  if (text.find('\\') == std::string_view::npos) return Text(text);
  Text out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c != '\\' || at + 1 == text.size()) {
      out += c;
      ++at;
      continue;
    }
    const char escaped = text[at + 1];
    if (escaped == 'x' || escaped == 'u' || escaped == 'U') {
      const std::size_t digits = escaped == 'x' ? 2 : escaped == 'u' ? 4 : 8;
      const auto codePoint = hexNumber(text, at + 2, digits);
      if (codePoint && *codePoint <= LastCodePoint) {
        cp437::appendUtf8(out, *codePoint);
        at += 2 + digits;
      } else {  // Python refuses it, so no record holds it; kept as written
        out += '\\';
        ++at;
      }
      continue;
    }
    if (escaped >= '0' && escaped <= '7') {
      std::uint32_t value = 0;
      std::size_t end = at + 1;
      for (; end < at + 4 && end < text.size() && text[end] >= '0' && text[end] <= '7'; ++end) {
        value = value * 8 + static_cast<std::uint32_t>(text[end] - '0');
      }
      cp437::appendUtf8(out, value);
      at = end;
      continue;
    }
    static constexpr std::string_view Escapes = "\\'\"abfnrtv";
    static constexpr std::string_view Values = "\\'\"\a\b\f\n\r\t\v";
    if (const auto index = Escapes.find(escaped); index != std::string_view::npos) {
      out += Values[index];
      at += 2;
    } else if (escaped == '\n') {
      at += 2;  // a backslash before a line end joins the lines
    } else {
      // Not an escape: the backslash stays, and the next byte is read as any
      // other (\N{...} stays as written).
      out += '\\';
      ++at;
    }
  }
  return out;
}

}  // namespace lintrove
