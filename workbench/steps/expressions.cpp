// Expressions between asterisks: the reading of the pairs and of "EXP", and
// the putting back of "<z5>" at each asterisk of the extracted line.
#include "workbench/steps/expressions.h"

#include <cstdint>
#include <string_view>

namespace lintrove {

namespace {

// A name without a folder: the current working folder.
constexpr std::string_view PairsName = "Expresiones.txt";
constexpr int PairsFile = 6;
constexpr int ExpFile = 7;

constexpr std::string_view Star = "*";
constexpr std::string_view ExpressionMarker = "<z5>";

void loadPairs(Platform& io, State& state) {
  io.openFile(PairsFile, PairsName, FileMode::LineInput);
  std::int64_t row = 0;
  do {
    ++row;
    Text& expression = state.expressions.at(row, 1);
    expression = io.readItem(PairsFile);
    // An empty line, or one that begins with a comma, ends the pairs.
    if (expression.empty()) break;
    state.expressions.at(row, 2) = io.readItem(PairsFile);
  } while (!io.atEnd(PairsFile));
  state.expressionCount = row;
  io.closeFile(PairsFile);
}

void loadExp(Platform& io, State& state, const Text& expName) {
  io.openFile(ExpFile, expName, FileMode::LineInput);
  state.seenCount = 0;
  while (!io.atEnd(ExpFile)) {
    const std::int64_t row = state.seenCount + 1;
    state.seenTable.at(row, 2) = io.readLine(ExpFile);
    state.seenCount = row;
  }
  io.closeFile(ExpFile);

  // Each entry alone on its line: the line is what the reading takes as the
  // entry, so a rewrite gives back exactly what was read.
  io.openFile(ExpFile, expName, FileMode::Output);
  for (std::int64_t row = 1; row <= state.seenCount; ++row) {
    io.writeLine(ExpFile, state.seenTable.get(row, 2));
  }
  io.closeFile(ExpFile);
  if (state.seenCount == 0) io.deleteFiles(expName);
}

// The expression opened by the asterisk at `repair.loopJ`: up to the next
// asterisk, or the rest of the line when none closes it.
Text expressionAt(const LineRepair& repair) {
  const std::int64_t start = repair.loopJ + 1;
  const std::int64_t closing = instr(start, repair.sourceLine, Star);
  if (closing == 0) return mid(repair.sourceLine, start);
  return mid(repair.sourceLine, start, closing - start);
}

void replaceFromSeenTable(const State& state, Text& markup) {
  for (std::int64_t row = 1; row <= state.seenCount; ++row) {
    if (state.seenTable.get(row, 1) == markup) {
      markup = state.seenTable.get(row, 2);
      return;
    }
  }
}

}  // namespace

void LoadExpressionPairs(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  if (io.fileExists(PairsName)) loadPairs(io, state);
  const Text expName = state.nombrearchivo + "EXP";
  if (io.fileExists(expName)) loadExp(io, state, expName);
}

void LookupExpression(const State& state, Text& markup) {
  for (std::int64_t row = 1; row <= state.expressionCount; ++row) {
    if (markup == state.expressions.get(row, 1)) markup = state.expressions.get(row, 2);
  }
}

void RestoreExpression(Workbench& wb, LineRepair& repair) {
  const State& state = wb.state;
  if (state.expressionSwitch != "1") {
    repair.markup.clear();
    // The closing asterisk of the expression taken last, or one right after
    // it: nothing happens for it, not even the marker.
    if (repair.loopJ <= repair.starEnd) return;
    repair.markup = expressionAt(repair);
    repair.starEnd = repair.loopJ + static_cast<std::int64_t>(repair.markup.size()) + 2;
    const Text oldMarkup = repair.markup;
    // Tested at each expression: the file may come or go while the step runs.
    if (wb.io.fileExists(PairsName)) LookupExpression(state, repair.markup);
    if (repair.markup == oldMarkup) replaceFromSeenTable(state, repair.markup);
  }
  // The position is not limited to 16 bits: markers far into a long line
  // are put back like any other.
  const std::int64_t found = instr(repair.line, ExpressionMarker);
  if (found == 0) return;
  repair.line.replace(static_cast<std::size_t>(found - 1), ExpressionMarker.size(),
                      Text(Star) + repair.markup + Text(Star));
}

}  // namespace lintrove
