// Shapes of script lines that the extraction and the merge must judge alike:
// the merge pairs the texts of "E" with the lines it selects by position
// alone, so a line that one of them counts and the other does not shifts
// every later text.
#pragma once

#include <string_view>

#include "platform/text.h"

namespace lintrove {

// While a line is examined, each escaped quote \" stands as one LF byte, so
// that only bare quotes count and delimit texts. No line read from a script
// holds an LF (it ends the line), so the marker can never be mistaken for a
// byte of the text, as a printable one ("@#" in «What the @#$%!») would be.
inline constexpr std::string_view EscapedQuote = "\\\"";
inline constexpr std::string_view EscapedQuoteMarker = "\n";

inline Text markEscapedQuotes(std::string_view line) {
  return replaceAll(line, EscapedQuote, EscapedQuoteMarker);
}

// A line whose first byte other than a blank or a tab is "#": a comment, such
// as a translator's commented-out pair («    #old "Disable"»).
inline bool isCommentLine(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// Whether `line` assigns a string: "= " and a bare double quote, or "= ", one
// or two string-prefix letters and a bare quote («title = u"..."», «= rb"»).
inline bool holdsStringAssignment(std::string_view line) {
  const auto isPrefixLetter = [](char c) {
    return c == 'u' || c == 'U' || c == 'r' || c == 'R' || c == 'b' || c == 'B' || c == 'f' ||
           c == 'F';
  };
  for (auto at = line.find("= "); at != std::string_view::npos; at = line.find("= ", at + 1)) {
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
