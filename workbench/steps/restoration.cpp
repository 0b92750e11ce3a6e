// Markup restoration for one translated line: markers and codes back to their
// markup, blanks a translation put inside a marker removed, lost parentheses
// put back.
#include "workbench/steps/restoration.h"

#include <array>
#include <string_view>

namespace lintrove {
namespace {

// Puts `replacement` in the place of the first `pattern` of `line`; false
// when `line` does not hold it.
bool replaceFirst(Text& line, std::string_view pattern, std::string_view replacement) {
  const auto found = instr(line, pattern);
  if (found == 0) return false;
  line.replace(static_cast<std::size_t>(found - 1), pattern.size(), replacement);
  return true;
}

bool isOwnMarkerTag(std::string_view tag) {
  return tag == "{i}" || tag == "{/i}" || tag == "{b}" || tag == "{/b}";
}

// The next brace tag of the source for a "<z9>", moving `repair.tagPos` past
// it. The four tags that have markers of their own are passed over. A "{"
// inside a tag starts the tag again there, so "{{x}" gives "{x}". When the
// source has no tag left the result is "{" and the bytes after `tagPos` up to
// the next "}" or the end: nothing can tell which tag was meant.
Text nextBraceTag(const Text& source, std::int64_t& tagPos) {
  const auto length = static_cast<std::int64_t>(source.size());
  for (;;) {
    const auto brace = instr(tagPos, source, "{");
    if (brace > 0) tagPos = brace;

    Text markup = "{";
    std::int64_t stop = 0;  // the position of the closing "}", 0 when none
    for (std::int64_t at = tagPos + 1; at <= length; ++at) {
      const char byte = source[static_cast<std::size_t>(at - 1)];
      if (byte == '{') {
        tagPos = at;
        markup = "{";
        continue;
      }
      markup += byte;
      if (byte == '}') {
        stop = at;
        break;
      }
    }

    if (stop > 0 && isOwnMarkerTag(markup)) {
      tagPos = stop;
      continue;
    }
    tagPos = stop > 0 ? stop : (tagPos < length ? length + 1 : tagPos + 1);
    return markup;
  }
}

struct FixedMarker {
  std::string_view marker;
  std::string_view markup;
};

constexpr std::array<FixedMarker, 5> fixedMarkers{{
    {"<z1>", "{i}"},
    {"<z2>", "{/i}"},
    {"<z3>", "{b}"},
    {"<z4>", "{/b}"},
    {"<z>", "\\n"},
}};

}  // namespace

void RestorePlaceholders(const State& state, LineRepair& repair) {
  Text& line = repair.line;
  const auto at = repair.loopJ;

  // A translation tool may have spread a marker out into "< z1 >".
  if (mid(line, at, 2) == "< ") line.erase(static_cast<std::size_t>(at), 1);
  const auto close = instr(at, line, ">");
  if (close > 1 && charAt(line, close - 1) == " ")
    line.erase(static_cast<std::size_t>(close - 2), 1);

  if (instr(line, "<z9>") > 0) {
    const Text tag = nextBraceTag(repair.sourceLine, repair.tagPos);
    replaceFirst(line, "<z9>", tag);
    repair.changed = true;
  }
  for (const auto& fixed : fixedMarkers) {
    if (replaceFirst(line, fixed.marker, fixed.markup)) repair.changed = true;
  }
  for (std::int64_t row = 1; row <= state.definitionsLoaded; ++row) {
    const Text& code = state.definitions.get(row, 2);
    if (code.empty()) continue;
    if (replaceFirst(line, code, state.definitions.get(row, 1))) repair.changed = true;
  }

  if (!repair.changed) ++repair.loopJ;
}

void RestoreOpenParen(LineRepair& repair) {
  if (repair.loopJ != 1) return;
  if (left(repair.line, 1) == "(") return;
  repair.line.insert(0, "(");
}

void RestoreCloseParen(LineRepair& repair) {
  const auto inSource = instr(repair.sourceLine, ")");
  const auto inLine = instr(repair.line, ")");
  const auto sourceLength = static_cast<std::int64_t>(repair.sourceLine.size());
  if (inSource > 0 && inSource == sourceLength - 1 && inLine == 0) repair.line += ")";
}

}  // namespace lintrove
