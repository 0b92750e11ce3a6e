// The byte rules of the dialogue scanner. A pass reads from where the last
// one stopped until a quote opens a text (or the data ends), then cuts it.
#include "scripts/dialogue_scanner.h"

#include <array>

#include "workbench/flow.h"

namespace lintrove {

namespace {

constexpr std::uint8_t Quote = '"';
constexpr std::uint8_t LineFeed = 10;
constexpr std::string_view NewP = "new _p";

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Whether a quote after `text` is escaped: an odd run of backslashes ends the
// text. With an even run each backslash escapes the next one, and the quote
// closes the string, as in «"C:\\"».
bool escapesNextByte(std::string_view text) {
  const auto kept = text.find_last_not_of('\\');
  const auto backslashes = text.size() - (kept == std::string_view::npos ? 0 : kept + 1);
  return backslashes % 2 == 1;
}

// A keyword that ends at most (window - keyword length) bytes before the quote.
bool inWindow(std::string_view line, std::string_view keyword, std::int64_t window) {
  const auto start = static_cast<std::int64_t>(line.size()) - window;
  return instr(start, line, keyword) != 0;
}

struct KeywordWindow {
  std::string_view keyword;
  std::int64_t window;
};

constexpr std::array<KeywordWindow, 4> openingKeywords = {{
    {"_(", 3},
    {" (", 3},
    {"renpy.input(", 14},
    {"choices.append((", 18},
}};

}  // namespace

bool CodeKeywords(std::string_view line) {
  static constexpr std::array<std::string_view, 13> endings = {
      "expression ", "== ", "- ", "+ ", "> ", "< ", "if ",
      "return ", "sound ", "music ", "font ", "style ", "color ",
  };
  for (const auto ending : endings) {
    if (endsWith(line, ending)) return true;
  }
  return false;
}

Text CutText(Platform& io) {
  Text text;
  for (;;) {
    const std::uint8_t byte = io.readByte(1);
    if (io.atEnd(1)) break;
    const bool closing = byte == Quote && !escapesNextByte(text);
    text.push_back(static_cast<char>(byte));
    if (closing) break;
  }
  if (!text.empty()) text.pop_back();  // the closing quote, or the last byte before the end
  return text;
}

void ScanScripts(Workbench& wb, SeenIndex& seen) {
  Platform& io = wb.io;
  std::int64_t scanCount = 0;
  Text line;
  // How many quotes in a row the scan has just read, across passes, so that
  // an opening quote tells whether two stand right before it («"""»: the
  // first pass cuts the empty text between the first two, the next opens at
  // the third). A text's escaped quote before its closing one starts no run.
  std::int64_t quoteRun = 0;
  while (!io.atEnd(1)) {
    ++scanCount;
    io.setCursor(1, 14);
    printNumber(io, scanCount, LineEnd::Yes);

    line.clear();
    std::uint8_t prevByte = 0;
    bool commentLine = false;
    // Whether `line` holds "new _p" (the "new" line of a translation):
    // followed byte by byte, as the line only grows or is emptied, rather
    // than searched again at every quote of a long line.
    bool holdsNewP = false;
    Opening opening = Opening::Quote;
    for (;;) {
      std::uint8_t byte = io.readByte(1);
      wb.state.inByte = byte;
      if (io.atEnd(1)) break;
      quoteRun = byte == Quote ? quoteRun + 1 : 0;
      if (byte == Quote && holdsNewP) commentLine = true;
      if (byte == '#') commentLine = true;
      if (byte == Quote) {
        opening = quoteRun > 2 ? Opening::AfterTwoQuotes : Opening::Quote;
        if (line.starts_with("    # ") || line.empty()) break;
        bool opens = false;
        if (!commentLine) {
          for (const auto& [keyword, window] : openingKeywords) {
            if (inWindow(line, keyword, window)) {
              opens = true;
              break;
            }
          }
        }
        if (opens) break;
        if (!commentLine && prevByte == ' ') {
          if (!CodeKeywords(line)) break;
          // A code string: read past it, honouring no escape, to its quote.
          do {
            byte = io.readByte(1);
            wb.state.inByte = byte;
            quoteRun = byte == Quote ? quoteRun + 1 : 0;
          } while (!io.atEnd(1) && byte != Quote);
          line.clear();
          holdsNewP = false;
        }
      }
      line.push_back(static_cast<char>(byte));
      if (byte == 'p' && endsWith(line, NewP)) holdsNewP = true;
      prevByte = byte;
      if (byte == LineFeed) {
        line.clear();
        holdsNewP = false;
        commentLine = false;
      }
    }
    const Text cut = CutText(io);
    quoteRun = cut.empty() ? quoteRun + 1 : 1;  // and the closing quote
    KeepText(wb, cut, seen, opening);
  }
}

}  // namespace lintrove
