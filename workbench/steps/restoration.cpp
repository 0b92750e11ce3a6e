// Markup restoration for one translated line: markers and codes back to their
// markup, blanks a translation put inside a marker removed, lost parentheses
// put back.
#include "workbench/steps/restoration.h"

#include <array>
#include <optional>
#include <set>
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

// A code made of "<", bytes that are neither "<" nor ">", and ">" (every code
// the extraction gives out) can stand in a line only as one of its "<...>"
// stretches: a "<" and the first "<" or ">" after it, when that is a ">".
bool isAngleCode(std::string_view code) {
  return code.size() >= 2 && code.front() == '<' && code.back() == '>' &&
         code.substr(1, code.size() - 2).find_first_of("<>") == std::string_view::npos;
}

// The index of rows 1 to definitionsLoaded, rebuilt when the count or any
// entry of the table may have changed since it was built.
const PlaceholderIndex& currentIndex(State& state) {
  PlaceholderIndex& index = state.placeholderIndex;
  if (index.built && index.rowsIndexed == state.definitionsLoaded &&
      index.tableWrites == state.definitions.writeCount()) {
    return index;
  }
  index = {};
  for (std::int64_t row = 1; row <= state.definitionsLoaded; ++row) {
    const Text& code = state.definitions.get(row, 2);
    if (code.empty()) continue;  // an empty code is never looked for
    if (isAngleCode(code)) {
      index.rowsOfCode[code].push_back(row);
    } else {
      index.irregularRows.push_back(row);
    }
  }
  index.built = true;
  index.rowsIndexed = state.definitionsLoaded;
  index.tableWrites = state.definitions.writeCount();
  return index;
}

// Adds to `rows` the rows after `afterRow` whose code is a "<...>" stretch of
// `line` that begins at a "<" of the 0-based range [from, to).
void addRowsOfStretches(const PlaceholderIndex& index, std::string_view line, std::size_t from,
                        std::size_t to, std::int64_t afterRow, std::set<std::int64_t>& rows) {
  constexpr auto None = std::string_view::npos;
  for (auto open = line.find('<', from); open != None && open < to;
       open = line.find('<', open + 1)) {
    const auto close = line.find_first_of("<>", open + 1);
    if (close == None || line[close] != '>') continue;
    const auto found = index.rowsOfCode.find(Text(line.substr(open, close - open + 1)));
    if (found == index.rowsOfCode.end()) continue;
    for (const auto row : found->second) {
      if (row > afterRow) rows.insert(row);
    }
  }
}

// Puts back, row by row from 1 to definitionsLoaded, the first occurrence of
// each row's code that `line` holds by the time the row comes up. Searching
// the line for every row at every "<" made a large table cost its whole size
// per call, so only rows that can match are tried: those whose code is a
// "<...>" stretch of the line, and the rows with irregular codes (a
// hand-edited table may hold any text), always. They go in row order through
// the same byte search, so a row whose stretch a lower row has since replaced
// just finds nothing. An item can bring a code in, or join with the bytes
// around it into one, so each replacement adds, for the higher rows, the
// stretches that can be new: those that begin within the item or at the last
// "<" before it. True when a code was replaced.
bool restoreCodes(State& state, Text& line) {
  const PlaceholderIndex& index = currentIndex(state);
  std::set<std::int64_t> rowsToTry(index.irregularRows.begin(), index.irregularRows.end());
  addRowsOfStretches(index, line, 0, line.size(), 0, rowsToTry);

  bool replaced = false;
  while (!rowsToTry.empty()) {
    const std::int64_t row = *rowsToTry.begin();
    rowsToTry.erase(rowsToTry.begin());
    const Text& code = state.definitions.get(row, 2);
    const auto found = instr(line, code);
    if (found == 0) continue;
    const Text& item = state.definitions.get(row, 1);
    const auto at = static_cast<std::size_t>(found - 1);
    line.replace(at, code.size(), item);
    replaced = true;
    const auto openBefore = at == 0 ? Text::npos : line.rfind('<', at - 1);
    addRowsOfStretches(index, line, openBefore == Text::npos ? at : openBefore, at + item.size(),
                       row, rowsToTry);
  }
  return replaced;
}

// What stands between the "<" and the ">" of a protection marker ("<z>",
// "<z1>" to "<z5>", "<z9>") or of a DefinitionCode (a letter from "a" to "y"
// and a number).
bool isMarkerOrCodeBody(std::string_view body) {
  if (body == "z" || body == "z9") return true;
  if (body.size() == 2 && body[0] == 'z') return body[1] >= '1' && body[1] <= '5';
  return body.size() >= 2 && body[0] >= 'a' && body[0] <= 'y' &&
         body.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// A marker or code that a translation tool may have spread out with a run of
// blanks after its "<", before its ">", or both ("<  z9>", "< a1   >").
struct SpreadMarker {
  std::size_t length = 0;  // of the whole stretch, from its "<" to its ">"
  Text clean;              // the marker or code without the blanks
};

// The marker or code, spread out or not, whose "<" is at 0-based `open`.
std::optional<SpreadMarker> spreadMarkerAt(std::string_view line, std::size_t open) {
  constexpr auto None = std::string_view::npos;
  if (open >= line.size() || line[open] != '<') return std::nullopt;
  const auto bodyStart = line.find_first_not_of(' ', open + 1);
  if (bodyStart == None) return std::nullopt;
  const auto bodyEnd = line.find_first_of(" <>", bodyStart);
  if (bodyEnd == None) return std::nullopt;
  const auto close = line.find_first_not_of(' ', bodyEnd);
  if (close == None || line[close] != '>') return std::nullopt;
  const auto body = line.substr(bodyStart, bodyEnd - bodyStart);
  if (!isMarkerOrCodeBody(body)) return std::nullopt;
  return SpreadMarker{.length = close - open + 1, .clean = "<" + Text(body) + ">"};
}

// The blanks a translation tool put inside the "<...>" whose "<" is at
// 1-based `at`: a marker or code loses every blank around its body; any
// other text loses at most one blank after its "<" and one before the first
// ">" at or after it.
void mendBlanksAt(Text& line, std::int64_t at) {
  const auto open = static_cast<std::size_t>(at - 1);
  if (const auto spread = spreadMarkerAt(line, open)) {
    line.replace(open, spread->length, spread->clean);
    return;
  }
  if (mid(line, at, 2) == "< ") line.erase(static_cast<std::size_t>(at), 1);
  const auto close = instr(at, line, ">");
  if (close > 1 && charAt(line, close - 1) == " ")
    line.erase(static_cast<std::size_t>(close - 2), 1);
}

// The blank rules of RestorePlaceholders mend only the marker at the "<" being
// looked at, so a spread "<z9>" elsewhere in the line is mended here before a
// tag is handed out.
Text withTagMarkersMended(std::string_view line) {
  Text mended;
  mended.reserve(line.size());
  std::size_t copied = 0;
  for (auto open = line.find('<'); open != std::string_view::npos;
       open = line.find('<', open + 1)) {
    const auto spread = spreadMarkerAt(line, open);
    if (!spread || spread->clean != "<z9>") continue;
    mended.append(line.substr(copied, open - copied)).append(spread->clean);
    copied = open + spread->length;
  }
  return mended.append(line.substr(copied));
}

struct FixedMarker {
  std::string_view marker;
  std::string_view markup;
};

constexpr std::array<FixedMarker, 5> FixedMarkers{{
    {"<z1>", "{i}"},
    {"<z2>", "{/i}"},
    {"<z3>", "{b}"},
    {"<z4>", "{/b}"},
    {"<z>", "\\n"},
}};

}  // namespace

void RestorePlaceholders(State& state, LineRepair& repair) {
  Text& line = repair.line;
  const auto at = repair.loopJ;

  // A translation tool may have spread a marker out into "< z1 >" or "<  z1   >".
  mendBlanksAt(line, at);

  if (instr(line, "<z9>") > 0) {
    // The n-th marker must take the n-th tag, and a damaged one ahead of the
    // first clean one counts: every marker of the line is mended first.
    line = withTagMarkersMended(line);
    const Text tag = nextBraceTag(repair.sourceLine, repair.tagPos);
    replaceFirst(line, "<z9>", tag);
    repair.changed = true;
  }
  for (const auto& fixed : FixedMarkers) {
    if (replaceFirst(line, fixed.marker, fixed.markup)) repair.changed = true;
  }
  if (restoreCodes(state, line)) repair.changed = true;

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
