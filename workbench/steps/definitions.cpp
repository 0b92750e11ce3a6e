// The placeholder table: lookup through the index, the three passes that
// record items, the code sequence and the writing of "Definiciones.txt".
#include "workbench/steps/definitions.h"

#include <string>

namespace lintrove {

namespace {

constexpr int DefinitionsFile = 8;
constexpr std::int64_t LettersPerCycle = 25;  // "a" to "y": no code holds "z"
constexpr std::string_view CodeSeparator = ",          ";

void ensureIndexed(State& state) {
  if (state.definitionIndex.rowsIndexed != state.definitionCount) rebuildDefinitionIndex(state);
}

// The code of `item`, appending the item with a new code when no row in use
// holds it. A 20,001st row fails on the table's bound.
Text codeOf(Workbench& wb, std::string_view item) {
  State& state = wb.state;
  ensureIndexed(state);
  DefinitionIndex& index = state.definitionIndex;
  const Text key(item);
  if (const auto found = index.rowOfItem.find(key); found != index.rowOfItem.end()) {
    return state.definitions.get(found->second, 2);
  }
  const std::int64_t row = state.definitionCount + 1;
  state.definitions.at(row, 1) = key;
  const Text code = NextDefinitionCode(wb);
  state.definitions.at(row, 2) = code;
  state.definitionCount = row;
  index.rowOfItem.emplace(key, row);
  index.codes.insert(code);
  index.rowsIndexed = row;
  return code;
}

bool isBlank(char byte) {
  return byte == ' ' || byte == '\t';
}

// Whether the item reading of the later steps would change the item if it
// stood bare: it ends an unquoted item at a comma or a CR (a lone CR stays
// inside a script line) and trims blanks and tabs at both ends. Such an item
// is written between double quotes, which that reading removes; an item
// holding a double quote cannot be quoted that way and is written bare.
bool needsQuotes(std::string_view item) {
  if (item.empty() || item.find('"') != std::string_view::npos) return false;
  return item.find_first_of(",\r\n") != std::string_view::npos || isBlank(item.front()) ||
         isBlank(item.back());
}

}  // namespace

void rebuildDefinitionIndex(State& state) {
  DefinitionIndex& index = state.definitionIndex;
  index = {};
  for (std::int64_t row = 1; row <= state.definitionCount; ++row) {
    // emplace keeps the first row of an item that stands twice, as the
    // in-order comparison finds it.
    index.rowOfItem.emplace(state.definitions.get(row, 1), row);
    index.codes.insert(state.definitions.get(row, 2));
  }
  index.rowsIndexed = state.definitionCount;
}

Text NextDefinitionCode(Workbench& wb) {
  State& state = wb.state;
  ensureIndexed(state);
  Text code;
  // Rows of an earlier extraction since the start keep their codes while the
  // letter and offset start again at each extraction, so the walk passes
  // over codes already given; right after a start none is, and the sequence
  // is exactly a1..y9, a11.., and so on.
  do {
    ++state.codeNumber;
    if (state.codeNumber == 10) {
      ++state.codeLetter;
      state.codeNumber = 1;
    }
    if (state.codeLetter == LettersPerCycle) {
      state.codeLetter = 0;
      state.codeOffset += 10;
    }
    const char letter = static_cast<char>('a' + state.codeLetter);
    code = Text{'<', letter} + std::to_string(state.codeNumber + state.codeOffset) + ">";
  } while (state.definitionIndex.codes.contains(code));
  return code;
}

void RecordBracketItems(Workbench& wb, std::string_view workText) {
  std::int64_t position = instr(workText, "[");
  while (position > 0) {
    // "[[" is an escaped bracket, not a name; nothing after it is scanned.
    if (charAt(workText, position - 1) == "[" || charAt(workText, position + 1) == "[") return;
    const std::int64_t close = instr(position + 1, workText, "]");
    if (close == 0) {
      codeOf(wb, mid(workText, position));
      position = instr(position + 1, workText, "[");
      continue;
    }
    codeOf(wb, mid(workText, position, close - position + 1));
    position = instr(close + 1, workText, "[");
  }
}

void RecordPercentItems(Workbench& wb, std::string_view workText) {
  const auto length = static_cast<std::int64_t>(workText.size());
  std::int64_t start = instr(workText, "%(");
  while (start > 0) {
    const std::int64_t close = instr(start + 2, workText, ")s");
    if (close == 0) {
      codeOf(wb, mid(workText, start));
    } else {
      codeOf(wb, mid(workText, start, close + 2 - start));
      if (close + 1 == length) return;
    }
    // Every "%(" starts an item, also one inside the item just taken.
    start = instr(start + 1, workText, "%(");
  }
}

void CodeVoiceText(Workbench& wb, Text& workText) {
  if (workText.empty()) return;
  workText = codeOf(wb, workText);
}

void SaveDefinitions(Workbench& wb) {
  const State& state = wb.state;
  for (std::int64_t row = 1; row <= state.definitionCount; ++row) {
    const Text& item = state.definitions.get(row, 1);
    Text line = needsQuotes(item) ? "\"" + item + "\"" : item;
    padToZone(line);
    line += CodeSeparator;
    line += state.definitions.get(row, 2);
    wb.io.writeLine(DefinitionsFile, line);
  }
}

}  // namespace lintrove
