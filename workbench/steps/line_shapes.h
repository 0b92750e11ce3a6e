// Shapes of script lines that the extraction and the merge must judge alike:
// the merge pairs the texts of "E" with the lines it selects by position
// alone, so a line that one of them counts and the other does not shifts
// every later text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace lintrove {

// While a line is examined, each escaped quote \" stands as one LF byte, so
// that only bare quotes count and delimit texts. No line read from a script
// holds an LF (it ends the line), so the marker can never be mistaken for a
// byte of the text, as a printable one ("@#" in «What the @#$%!») would be.
inline constexpr std::string_view EscapedQuote = "\\\"";
inline constexpr std::string_view EscapedQuoteMarker = "\n";

// A quote is escaped when an odd number of backslashes stands right before
// it: «\"» and «\\\"», not «\\"», which is an escaped backslash and then the
// bare quote that closes «"C:\\"». The last backslash and the quote become
// the marker; the backslashes before them stay as they are.
inline Text markEscapedQuotes(std::string_view line) {
  Text marked;
  marked.reserve(line.size());
  bool oddBackslashes = false;
  for (const char byte : line) {
    if (byte == '"' && oddBackslashes) {
      marked.back() = EscapedQuoteMarker.front();
    } else {
      marked += byte;
    }
    oddBackslashes = byte == '\\' && !oddBackslashes;
  }
  return marked;
}

// A line whose first byte other than a blank or a tab is "#": a comment, such
// as a translator's commented-out pair («    #old "Disable"»).
inline bool isCommentLine(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// Whether `line` (escaped quotes marked) assigns a string: "= " and a bare
// double quote, or "= ", one or two string-prefix letters and a bare quote
// («title = u"..."», «= rb"»), where that "= " stands outside the line's
// strings (an even number of quotes before it). Inside a text it is only
// text: «e "Your grade = F"», «e "Total = "».
inline bool holdsStringAssignment(std::string_view line) {
  const auto isPrefixLetter = [](char c) {
    return c == 'u' || c == 'U' || c == 'r' || c == 'R' || c == 'b' || c == 'B' || c == 'f' ||
           c == 'F';
  };
  std::size_t counted = 0;  // bytes whose quotes are in `quotesBefore`
  std::int64_t quotesBefore = 0;
  for (auto at = line.find("= "); at != std::string_view::npos; at = line.find("= ", at + 1)) {
    quotesBefore += countOf(line.substr(counted, at - counted), "\"");
    counted = at;
    if (quotesBefore % 2 == 1) continue;
    std::size_t quote = at + 2;
    for (int letters = 0; letters < 2 && quote < line.size() && isPrefixLetter(line[quote]);
         ++letters) {
      ++quote;
    }
    if (quote < line.size() && line[quote] == '"') return true;
  }
  return false;
}

}  // namespace lintrove
