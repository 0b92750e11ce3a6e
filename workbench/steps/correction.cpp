// The correction step: its frame (files, messages, the count) and the repair
// of one line, which hands each marker, parenthesis and star to the
// restorers of restoration.h and expressions.h.
#include "workbench/steps/correction.h"

#include "workbench/flow.h"
#include "workbench/messages/correction.h"
#include "workbench/steps/definitions_file.h"
#include "workbench/steps/expressions.h"
#include "workbench/steps/file_intake.h"
#include "workbench/steps/restoration.h"

namespace lintrove {
namespace {

constexpr int RepairedFile = 1;    // "EE"
constexpr int TranslatedFile = 2;  // "E"
constexpr int ExtractedFile = 4;   // "E1"

constexpr int Grey = 7;
constexpr int Green = 2;

// Every "~" back to "%". Preparation turns "% " into "~ ", so when the source
// holds "% " a blank after "~" may be the text's own and every blank stays;
// otherwise a blank after "~" was put there by a translation tool (which
// reads "~(name)s" as a word break) and one goes.
void restorePercentSigns(Text& line, std::string_view source) {
  const bool dropBlank = instr(source, "% ") == 0;
  for (auto at = instr(line, "~"); at > 0; at = instr(at + 1, line, "~")) {
    line[static_cast<std::size_t>(at - 1)] = '%';
    if (dropBlank && charAt(line, at + 1) == " ") line.erase(static_cast<std::size_t>(at), 1);
  }
}

bool byteIs(std::string_view text, std::int64_t position, char byte) {
  return position >= 1 && position <= static_cast<std::int64_t>(text.size()) &&
         text[static_cast<std::size_t>(position - 1)] == byte;
}

void showCount(Platform& io, std::int64_t progress) {
  io.setCursor(2, 13);
  printNumber(io, progress, LineEnd::Yes);
}

}  // namespace

Text repairLine(Workbench& wb, std::string_view translated, std::string_view sourceLine) {
  LineRepair repair;
  repair.line = translated;
  repair.sourceLine = sourceLine;
  restorePercentSigns(repair.line, repair.sourceLine);

  // Each pass that replaces something uses up at least one "<" of the line,
  // unless a table item or a brace tag of the source brings a marker or code
  // back; the bound keeps such a line from looping for ever, and what was
  // replaced by then stays.
  const auto maxPasses = countOf(repair.line, "<") + 1;
  for (std::int64_t pass = 1; pass <= maxPasses; ++pass) {
    repair.changed = false;
    const auto last = static_cast<std::int64_t>(repair.line.size());
    // RestorePlaceholders may step loopJ over the byte after the "<".
    for (repair.loopJ = 1; repair.loopJ <= last; ++repair.loopJ) {
      if (byteIs(repair.line, repair.loopJ, '<')) RestorePlaceholders(wb.state, repair);
    }
    if (!repair.changed) break;
  }

  const auto sourceLength = static_cast<std::int64_t>(repair.sourceLine.size());
  for (repair.loopJ = 1; repair.loopJ <= sourceLength; ++repair.loopJ) {
    repair.markup.clear();
    switch (repair.sourceLine[static_cast<std::size_t>(repair.loopJ - 1)]) {
      case '(':
        RestoreOpenParen(repair);
        break;
      case ')':
        RestoreCloseParen(repair);
        break;
      case '*':
        RestoreExpression(wb, repair);
        break;
      default:
        break;
    }
  }
  return repair.line;
}

void CorrectText(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;

  io.clearScreen();
  io.setColor(Grey);
  closeFilesOneToFive(io);
  // "Definiciones.txt" beside the current file, also when an earlier step
  // worked on a script in another folder or none has run since the start.
  SplitFileName(wb);

  const Text translatedName = state.nombrearchivo + "E";
  const Text extractedName = state.nombrearchivo + "E1";
  const Text repairedName = state.nombrearchivo + "EE";
  // "EXP" is read and written again in place, where "E" and "EE" are
  // deleted first.
  RefuseWorkFilesOver(state, {translatedName, repairedName, state.nombrearchivo + "EXP"});
  if (io.fileExists(repairedName)) io.deleteFiles(repairedName);
  if (!io.fileExists(translatedName)) {
    io.printText(messages::CorrectionNoWorkFile, LineEnd::Yes);
    io.waitKey();
    return;
  }
  io.openFile(RepairedFile, repairedName, FileMode::Output);
  io.openFile(TranslatedFile, translatedName, FileMode::ByteAccess);
  // Byte access creates a missing "E1" empty, so it stops as an empty one.
  io.openFile(ExtractedFile, extractedName, FileMode::ByteAccess);
  if (io.fileLength(TranslatedFile) == 0 || io.fileLength(ExtractedFile) == 0) {
    io.printText(messages::CorrectionEmptyFile, LineEnd::Yes);
    io.waitKey();
    return;
  }

  if (state.expressionSwitch != "1") LoadExpressionPairs(wb);
  LoadDefinitions(wb);

  io.setColor(Green);
  io.setCursor(2, 1);
  printMessage(wb, messages::Saving, LineEnd::Yes);
  io.setColor(Grey);

  // The lines that preparation counted must all be there in both files.
  std::int64_t progress = 0;
  while (progress < state.lineNo) {
    showCount(io, ++progress);
    const Text line = io.readLine(TranslatedFile);
    const Text sourceLine = io.readLine(ExtractedFile);
    io.writeLine(RepairedFile, repairLine(wb, line, sourceLine));
  }
  // Lines past lineNo (all of them when no extraction or preparation has run
  // since the start) would be lost when "EE" replaces "E".
  while (!io.atEnd(TranslatedFile)) {
    showCount(io, ++progress);
    const Text line = io.readLine(TranslatedFile);
    if (io.atEnd(ExtractedFile)) {
      io.writeLine(RepairedFile, line);
      continue;
    }
    const Text sourceLine = io.readLine(ExtractedFile);
    io.writeLine(RepairedFile, repairLine(wb, line, sourceLine));
  }

  io.closeFile(RepairedFile);
  io.closeFile(TranslatedFile);
  io.closeFile(ExtractedFile);
  if (io.fileExists(repairedName)) {
    io.deleteFiles(translatedName);
    io.renameFile(repairedName, translatedName);
  }

  if (state.menuChoice == 1) return;
  showFinishedWord(wb);
}

}  // namespace lintrove
