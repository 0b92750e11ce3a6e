// Translation merge and line rebuilding. While a line is worked on, each
// escaped quote `\"` stands as a marker, so that only bare quotes count and
// delimit strings; a line that takes no text goes out as it was read.
#include "workbench/steps/merge.h"

#include <cstdint>

#include "workbench/flow.h"
#include "workbench/messages/merge.h"
#include "workbench/steps/file_intake.h"
#include "workbench/steps/line_shapes.h"

namespace lintrove {

namespace {

constexpr std::string_view TripleQuoteCall = "    new _p(\"\"\"";

// Files by number while the step runs.
constexpr int ScriptFile = 1;
constexpr int TextsFile = 2;
constexpr int MergedFile = 3;

Text markersBack(std::string_view text) {
  return replaceAll(text, EscapedQuoteMarker, EscapedQuote);
}

// An "EE" is a rewrite of "E" that a preparation or correction step left
// behind when it failed. It is whole only when that step failed after its
// last line; a correction that stopped early leaves a shorter one (often
// empty), and taking it would throw the translation away.
void adoptLeftoverRewrite(Platform& io, const Text& texts, const Text& rewrite) {
  if (io.fileExists(texts) &&
      countLines(io, TextsFile, rewrite) < countLines(io, TextsFile, texts)) {
    io.deleteFiles(rewrite);
    return;
  }
  // With "E" missing this deletion fails, and "EE" stays for the user.
  io.deleteFiles(texts);
  io.renameFile(rewrite, texts);
}

// Whether a script line (markers in) is a translation line: a "new" line, or
// a dialogue or voice line below its comment. The top lines of each pair,
// comments, assignments and lines without a complete string are copied.
bool isTranslationLine(std::string_view line) {
  if (isCommentLine(line)) return false;
  if (instr(line, TripleQuoteCall) > 0) return true;
  if (countOf(line, "\"") < 2) return false;
  if (holdsStringAssignment(line)) return false;
  return !line.starts_with("    old ");
}

// The extraction takes only lines indented by four blanks, so a line indented
// by five or more has no text in "E" and is copied.
bool isDeeplyIndented(std::string_view line) {
  return line.starts_with("     ");
}

// A byte that continues a word: an ASCII letter or digit, or any byte of a
// UTF-8 sequence.
bool isWordByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return (value >= 'a' && value <= 'z') || (value >= 'A' && value <= 'Z') ||
         (value >= '0' && value <= '9') || value >= 128;
}

// A lone "I" trailing off ("I...") is turned into the Spanish "Yo...", but
// only where the "I" starts a word, so "HI.." stays as it is. Only positions
// the text had before the first replacement are tested: each "Yo" moves the
// rest on by one byte, so a later "I.." is taken only while it still starts
// within the original length. One pass, so a long line costs linear time.
Text withSpanishYo(std::string_view text) {
  constexpr std::string_view Trailing = "I..";
  Text result;
  std::size_t copied = 0;  // bytes of `text` already in `result`
  std::size_t grown = 0;   // "Yo"s put in so far
  // "I.." cannot overlap itself, and no "Yo" can form one.
  for (auto at = text.find(Trailing); at != std::string_view::npos;
       at = text.find(Trailing, at + Trailing.size())) {
    if (at + grown >= text.size()) break;
    if (at > 0 && isWordByte(text[at - 1])) continue;
    result.append(text.substr(copied, at - copied));
    result += "Yo";
    copied = at + 1;
    ++grown;
  }
  result.append(text.substr(copied));
  return result;
}

// 1-based position of the `ordinal`-th double quote, or 0.
std::int64_t quotePosition(std::string_view line, std::int64_t ordinal) {
  std::int64_t position = 0;
  for (std::int64_t seen = 0; seen < ordinal; ++seen) {
    position = instr(position + 1, line, "\"");
    if (position == 0) return 0;
  }
  return position;
}

}  // namespace

// The replacement loops use replaceAll: none of the replacements can form a
// new occurrence of what is searched for, so one pass from left to right
// leaves the same text as searching again from the first byte each time.
Text MergeLine(std::string_view line, std::string_view translated) {
  // The text's quotes are escaped; whatever else it holds ("@#" included)
  // is text. The "Yo" rule then tests the positions of the escaped text.
  Text text = withSpanishYo(replaceAll(translated, "\"", EscapedQuote));
  Text prefix;
  if (const auto call = instr(line, TripleQuoteCall); call > 0) {
    prefix = left(line, call + static_cast<std::int64_t>(TripleQuoteCall.size()) - 1);
    text += "\"\"\")";
  } else {
    const Text marked = markEscapedQuotes(line);
    // The suffix runs from the closing quote of the last string to the end
    // (" with dissolve", "\":" and the like).
    if (const auto closing = instrRev(static_cast<std::int64_t>(marked.size()), marked, "\"");
        closing > 0) {
      text += markersBack(mid(marked, closing));
    }
    prefix = markersBack(left(marked, quotePosition(marked, countOf(marked, "\"") - 1)));
  }
  return prefix + replaceAll(text, "<LF>", "\n");
}

void MergeTranslation(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  if (state.option != 6) return;
  closeFilesOneToFive(io);

  const Text& script = state.nombrearchivo;
  const Text merged = script + "S";
  const Text texts = script + "E";
  const Text rewrite = script + "EE";
  RefuseWorkFilesOver(state, {merged, texts, rewrite});
  if (io.fileExists(merged)) io.deleteFiles(merged);
  if (io.fileExists(rewrite)) adoptLeftoverRewrite(io, texts, rewrite);
  if (!io.fileExists(texts)) {
    printMessage(wb, messages::MergeNoInput, LineEnd::Yes);
    io.waitKey();
    return;
  }
  io.openFile(ScriptFile, script, FileMode::ByteAccess);
  io.openFile(TextsFile, texts, FileMode::LineInput);
  io.openFile(MergedFile, merged, FileMode::Output);
  if (io.fileLength(ScriptFile) == 0) {
    printMessage(wb, messages::MergeEmptyScript, LineEnd::Yes);
    return;
  }

  state.codeNumber = 0;
  std::int64_t progress = 0;
  io.setColor(2);
  io.setCursor(1, 1);
  printMessage(wb, messages::MergeGenerating, LineEnd::Yes);
  io.setColor(7);
  while (!io.atEnd(ScriptFile)) {
    ++progress;
    io.setCursor(1, 24);
    printNumber(io, progress, LineEnd::Yes);
    const Text line = io.readLine(ScriptFile);
    // Once "E" has run out, a translation line goes out as it stands, so
    // "S" keeps one line for every line of the script.
    const bool takesText = isTranslationLine(markEscapedQuotes(line)) && !isDeeplyIndented(line) &&
                           !io.atEnd(TextsFile);
    io.writeLine(MergedFile, takesText ? MergeLine(line, io.readLine(TextsFile)) : line);
  }
  closeFilesOneToFive(io);

  if (state.menuChoice == 1) return;
  showFinishedWord(wb);
}

}  // namespace lintrove
