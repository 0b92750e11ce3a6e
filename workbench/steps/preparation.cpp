// The preparation step and its line rewrite.
//
// The brace and name stages scan the line as it is being rewritten: the part
// already scanned is kept in `out`, the rest in `source` from index `next`,
// so position j of the rewritten line is out.size() + 1. A replacement is put
// into `source` at `next`, where the scan goes on over it, which keeps each
// line's rewrite linear in its length however many tags and names it holds.
#include "workbench/steps/preparation.h"

#include <algorithm>
#include <array>

#include "workbench/flow.h"
#include "workbench/messages/preparation.h"
#include "workbench/steps/definitions_file.h"
#include "workbench/steps/file_intake.h"

namespace lintrove {

NameIndex::NameIndex(const TextTable& definitions, std::int64_t rowCount) {
  for (std::int64_t row = 1; row <= rowCount; ++row) {
    const Text& code = definitions.get(row, 2);
    if (code.empty()) continue;
    // emplace keeps an existing entry: the first row that holds a name wins.
    codes_.emplace(definitions.get(row, 1), code);
  }
}

const Text* NameIndex::find(std::string_view name) const {
  const auto found = codes_.find(Text(name));
  return found == codes_.end() ? nullptr : &found->second;
}

namespace {

struct FixedReplacement {
  std::string_view pattern;
  std::string_view marker;
};

// In this order: each pattern is looked for in a line where the earlier ones
// are all replaced already.
constexpr std::array<FixedReplacement, 6> FixedReplacements{{
    {"%", "~"},
    {"\\n", "<z>"},
    {"{i}", "<z1>"},
    {"{/i}", "<z2>"},
    {"{b}", "<z3>"},
    {"{/b}", "<z4>"},
}};

// Stage 1. Searching again from the line's start after each replacement finds
// what a left-to-right pass finds: no marker holds its pattern, and no marker
// can join the bytes around it into a new match (markers begin with "<" or "~"
// and end with ">" or "~", which no pattern ends or begins with).
Text replaceFixedTags(std::string_view line) {
  Text text(line);
  for (const auto& [pattern, marker] : FixedReplacements) {
    text = replaceAll(text, pattern, marker);
  }
  return text;
}

// Stage 2: every "{" whose next brace is a "}" becomes "<z9>" with its tag.
Text replaceOtherTags(const Text& source) {
  const std::size_t stageLength = source.size();
  Text out;
  out.reserve(source.size());
  std::size_t next = 0;
  while (next < source.size() && out.size() < stageLength) {
    if (source[next] == '{') {
      const std::size_t brace = source.find_first_of("{}", next + 1);
      if (brace != Text::npos && source[brace] == '}') {
        // The scan passes over "<z9>", which holds no "{".
        out += "<z9>";
        next = brace + 1;
        continue;
      }
    }
    out += source[next++];
  }
  out.append(source, next);
  return out;
}

// Puts `replacement` in the place of source[next, end) so that the scan meets
// it next. A replacement no longer than what it replaces is written over the
// end of that range, which moves nothing.
void replaceAhead(Text& source, std::size_t& next, std::size_t end, std::string_view replacement) {
  if (replacement.size() <= end - next) {
    next = end - replacement.size();
    std::copy(replacement.begin(), replacement.end(),
              source.begin() + static_cast<std::ptrdiff_t>(next));
    return;
  }
  source.replace(next, end - next, replacement);
}

// Stage 3: bracketed names to their codes.
Text replaceNames(Text source, const NameIndex& names) {
  const std::size_t stageLength = source.size();
  Text out;
  out.reserve(source.size());
  std::size_t next = 0;
  while (next < source.size() && out.size() < stageLength) {
    // Both brackets of "[[" are passed over.
    const bool bracketBefore = !out.empty() && out.back() == '[';
    const bool bracketAfter = next + 1 < source.size() && source[next + 1] == '[';
    if (source[next] != '[' || bracketBefore || bracketAfter) {
      out += source[next++];
      continue;
    }
    // Up to the first "]" after the "[" (any "[" inside is an ordinary byte),
    // or up to the end of the line, which then gets the "]" it lacked.
    const std::size_t close = source.find(']', next + 1);
    const std::size_t nameEnd = close == Text::npos ? source.size() : close;
    const Text name = source.substr(next, nameEnd - next) + "]";
    const Text* code = names.find(name);
    const std::size_t replacedEnd = close == Text::npos ? source.size() : close + 1;
    replaceAhead(source, next, replacedEnd, code != nullptr ? std::string_view(*code) : name);
    // The scan goes on at the position after the "[", inside the replacement.
    if (next < source.size()) out += source[next++];
  }
  out.append(source, next);
  return out;
}

}  // namespace

Text protectMarkup(std::string_view line, const NameIndex& names) {
  return replaceNames(replaceOtherTags(replaceFixedTags(line)), names);
}

void PrepareText(Workbench& wb) {
  constexpr int Prepared = 1;  // "EE", written
  constexpr int Source = 2;    // "E", read
  Platform& io = wb.io;
  State& state = wb.state;

  SplitFileName(wb);
  closeFilesOneToFive(io);
  io.clearScreen();
  io.readKey();  // one waiting key is dropped
  // Set before anything can end the step: the correction step then leaves
  // the expression files alone.
  state.expressionSwitch = "1";
  io.setColor(7);
  io.clearScreen();

  const Text sourceName = state.nombrearchivo + "E";
  const Text preparedName = state.nombrearchivo + "EE";
  if (!io.fileExists(sourceName)) {
    io.printText(messages::PreparationNoWorkFile, LineEnd::Yes);
    io.waitKey();
    return;
  }
  RefuseWorkFilesOver(
      state, {sourceName, preparedName, state.nombrearchivo + "E2", state.nombrearchivo + "EXP"});
  for (const std::string_view suffix : {"EE", "E2", "EXP"}) {
    const Text name = state.nombrearchivo + Text(suffix);
    if (io.fileExists(name)) io.deleteFiles(name);
  }
  io.openFile(Prepared, preparedName, FileMode::Output);
  io.openFile(Source, sourceName, FileMode::ByteAccess);
  if (io.fileLength(Source) == 0) {
    // Both numbers stay open; the next step that closes 1 to 5 closes them.
    io.printText(messages::PreparationEmptyFile, LineEnd::Yes);
    io.waitKey();
    return;
  }

  LoadDefinitions(wb);
  const NameIndex names(state.definitions, state.definitionsLoaded);
  state.seenCount = 0;
  state.lineNo = 0;

  io.setColor(2);
  io.setCursor(1, 1);
  printMessage(wb, messages::Preparing, LineEnd::Yes);
  io.setColor(7);
  while (!io.atEnd(Source)) {
    const Text line = protectMarkup(io.readLine(Source), names);
    ++state.lineNo;
    io.writeLine(Prepared, line);
    io.setCursor(1, 16);
    printNumber(io, state.lineNo, LineEnd::Yes);
  }
  io.closeFile(Prepared);
  io.closeFile(Source);
  io.deleteFiles(sourceName);
  io.renameFile(preparedName, sourceName);

  if (state.menuChoice == 1) return;
  showFinishedWord(wb);
}

}  // namespace lintrove
