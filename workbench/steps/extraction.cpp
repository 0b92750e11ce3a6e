// Text extraction. The script is read whole into `scriptLines`; each line is
// then examined once: its escaped quotes \" stand as markers so that only
// bare quotes count, the number of bare quotes decides where the text is
// cut, and a line with one or three opens a string that runs over the next
// lines.
#include "workbench/steps/extraction.h"

#include <array>
#include <string_view>
#include <vector>

#include "workbench/flow.h"
#include "workbench/messages/extraction.h"
#include "workbench/steps/definitions.h"
#include "workbench/steps/file_intake.h"
#include "workbench/steps/line_shapes.h"

namespace lintrove {

namespace {

constexpr int ScriptFile = 1;
constexpr int TextsFile = 2;          // "E"
constexpr int OriginalTextsFile = 4;  // "E1"
constexpr int DefinitionsFile = 8;

constexpr std::string_view Quote = "\"";
constexpr std::string_view LineJoin = "<LF>";

constexpr std::array<std::string_view, 5> StaleSuffixes = {"E", "E1", "E2", "EE", "EXP"};

enum class Taken { No, Text, Voice };

// Whether the lines seen so far leave the script inside a `translate
// <language> strings:` block. Ren'Py writes no source comment there: a quoted
// "    # " line in it is a translator's note or a pair an editor commented
// out, and the merge gives it no text. The block runs from its header up to
// the next line whose first byte is neither a blank, a tab nor "#"; empty
// lines do not end it. Every line counts, those a string runs over too.
class StringsBlock {
 public:
  void follow(std::string_view line) {
    if (isHeader(line)) {
      inside_ = true;
    } else if (!line.empty() && line[0] != ' ' && line[0] != '\t' && line[0] != '#') {
      inside_ = false;
    }
  }
  bool inside() const { return inside_; }

 private:
  // Ren'Py begins each translation file with a UTF-8 byte order mark; after
  // several dropped files are combined, it stands at the start of each one.
  // A comment after the colon («strings: # menu texts») still makes a header.
  static bool isHeader(std::string_view line) {
    if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    line = line.substr(0, line.find('#'));
    const auto last = line.find_last_not_of(' ');
    return line.starts_with("translate ") && last != std::string_view::npos &&
           line.substr(0, last + 1).ends_with("strings:");
  }

  bool inside_ = false;
};

// Which lines carry a text for the chosen side of a translation file. The
// top side of a voiced block is its comment «    # voice "v1.ogg"», above the
// comment of its dialogue line; the bottom side is every line the merge gives
// a text, the «    voice "v1.ogg"» below them included.
Taken taking(int option, std::string_view line, std::int64_t quoteCount, bool inStringsBlock) {
  if (quoteCount == 0) return Taken::No;
  const bool old = line.starts_with("    old ");
  if (option == 2) {
    if (inStringsBlock && line.starts_with("    # ")) return Taken::No;
    if (line.starts_with("    # voice ")) return Taken::Voice;
    return line.starts_with("    # ") || old ? Taken::Text : Taken::No;
  }
  if (isCommentLine(line) || holdsStringAssignment(line)) return Taken::No;
  if (line.starts_with("    new ")) return Taken::Text;
  return old ? Taken::No : Taken::Text;
}

// 1-based position of the `count`-th double quote of `text` (count >= 1).
std::int64_t quotePosition(std::string_view text, std::int64_t count) {
  std::int64_t position = 0;
  for (std::int64_t seen = 0; seen < count; ++seen) position = instr(position + 1, text, Quote);
  return position;
}

// The text of a string opened by the line at `lineNo`, whose part after its
// last quote is `opening`. Advances `lineNo` to the closing line. The lines
// that continue the string have not had their escaped quotes replaced, so a
// \" there counts as a quote.
Text gatherString(State& state, std::string_view opening, StringsBlock& strings) {
  Text text(opening);
  text += LineJoin;
  for (;;) {
    if (state.lineNo >= state.lineCount) {
      // The string is still open at the script's last line: it ends there,
      // and no entry beyond the script (left from a longer one) is read.
      text.resize(text.size() - LineJoin.size());
      return text;
    }
    ++state.lineNo;
    const Text& next = state.scriptLines.get(state.lineNo);
    strings.follow(next);
    text += next;
    if (instr(next, Quote) > 0) break;
    text += LineJoin;
  }
  const std::int64_t closingQuotes = countOf(state.scriptLines.get(state.lineNo), Quote);
  // Nothing before the closing line holds a quote, so the (m - 1)-th quote
  // of the text is the closing line's.
  if (closingQuotes >= 2) text = mid(text, quotePosition(text, closingQuotes - 1) + 1);
  return text;
}

// Examines `scriptLines`(lineNo) and writes its text when the line is taken.
void examineLine(Workbench& wb, std::int64_t& progress, StringsBlock& strings) {
  State& state = wb.state;
  Text& line = state.scriptLines.at(state.lineNo);
  strings.follow(line);
  line = markEscapedQuotes(line);
  const std::int64_t quoteCount = countOf(line, Quote);
  const Taken taken = taking(state.option, line, quoteCount, strings.inside());
  if (taken == Taken::No) return;

  Text workText;
  if (quoteCount == 2 || quoteCount == 4) {
    workText = mid(line, quotePosition(line, quoteCount - 1) + 1);
  } else if (quoteCount == 1 || quoteCount == 3) {
    const Text opening = mid(line, quotePosition(line, quoteCount) + 1);
    workText = gatherString(state, opening, strings);
  }
  // Five or more quotes: the text stays empty.
  if (const std::int64_t end = instr(workText, Quote); end > 0) workText = left(workText, end - 1);
  workText = replaceAll(workText, EscapedQuoteMarker, Quote);

  if (taken == Taken::Voice) {
    CodeVoiceText(wb, workText);
  } else {
    RecordBracketItems(wb, workText);
    RecordPercentItems(wb, workText);
  }

  ++progress;
  wb.io.setCursor(2, 14);
  printNumber(wb.io, progress, LineEnd::Yes);
  wb.io.writeLine(TextsFile, workText);
  wb.io.writeLine(OriginalTextsFile, workText);
}

}  // namespace

void ExtractTexts(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  SplitFileName(wb);
  io.clearScreen();
  if (state.option != 2 && state.option != 3) return;

  closeFilesOneToFive(io);
  state.codeLetter = 0;
  state.codeOffset = 0;
  // The preparation and correction steps load "Definiciones.txt" over the
  // table's rows, so its index is made anew from what the rows hold now.
  rebuildDefinitionIndex(state);

  const Text& script = state.nombrearchivo;
  if (!io.fileExists(script)) {
    printMessage(wb, messages::ExtractionNoScript, LineEnd::Yes);
    io.waitKey();
    throw LeaveForMainMenu{};
  }
  // The table and the work files are deleted and written anew: a script
  // named "Definiciones.txt", or a file dropped with it under one of those
  // names, would be lost.
  std::vector<Text> workFiles = {state.filePath + "Definiciones.txt"};
  for (const std::string_view suffix : StaleSuffixes) workFiles.push_back(script + Text(suffix));
  RefuseWorkFilesOver(state, workFiles);
  for (const std::string_view suffix : StaleSuffixes) {
    const Text workFile = script + Text(suffix);
    if (io.fileExists(workFile)) io.deleteFiles(workFile);
  }
  io.openFile(ScriptFile, script, FileMode::ByteAccess);
  io.openFile(TextsFile, script + "E", FileMode::Output);
  io.openFile(OriginalTextsFile, script + "E1", FileMode::Output);

  const Text definitionsName = state.filePath + "Definiciones.txt";
  if (io.fileExists(definitionsName)) io.deleteFiles(definitionsName);
  io.closeFile(DefinitionsFile);
  io.openFile(DefinitionsFile, definitionsName, FileMode::Output);

  if (io.fileLength(ScriptFile) == 0) {
    printMessage(wb, messages::ExtractionEmptyScript, LineEnd::Yes);
    io.endRun();
  }

  state.lineCount = 0;
  std::int64_t progress = 0;

  io.setColor(2);
  io.setCursor(1, 1);
  printMessage(wb, messages::ExtractionReading, LineEnd::Yes);
  io.setColor(7);
  while (!io.atEnd(ScriptFile)) {
    // The count shows the lines read so far, so the last one shown is one
    // less than the number of lines.
    io.setCursor(1, 14);
    printNumber(io, state.lineCount, LineEnd::Yes);
    ++state.lineCount;
    // Line 1,800,001 fails here on the table's bound.
    state.scriptLines.at(state.lineCount) = io.readLine(ScriptFile);
  }

  io.setColor(2);
  // The last count's line end left the cursor in column 1 of row 2.
  io.setCursor(2, 1);
  printMessage(wb, messages::ExtractionSaving, LineEnd::Yes);
  io.setColor(7);

  StringsBlock strings;
  for (state.lineNo = 1; state.lineNo <= state.lineCount; ++state.lineNo) {
    examineLine(wb, progress, strings);
  }

  SaveDefinitions(wb);
  closeFilesOneToFive(io);
  io.closeFile(DefinitionsFile);

  if (state.menuChoice == 1) return;
  showFinishedWord(wb);
}

}  // namespace lintrove
