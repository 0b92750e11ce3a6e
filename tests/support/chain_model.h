// The user of the clean-extraction chain as the end-to-end tests play it:
// the real French script they start from, a "translation" that upper-cases
// every letter outside markup, and the merged script that must come of it.
// Shared by the headless chain tests and the one through the real window.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

namespace lintrove::testing {

inline std::string frenchScript() {
  return readBytes(std::string(LINTROVE_TEST_DATA) + "/thequestion/game/tl/french/script.rpy");
}

// Every kind of markup the chain must carry through a translation: text tags
// known and unknown, "\n", a bare percent sign, a percent-style item, a
// bracketed name and an escaped quote.
inline constexpr std::string_view MarkupBlock = R"(
# game/script.rpy:300
translate french extra_5c1d2e3f:

    # s "{i}Score{/i}: 100%! Well done, [player_name].\nSee {color=#f00}you{/color} soon, %(friend)s."
    s "{i}Score{/i} : 100% ! Bravo, [player_name].\nÀ {color=#f00}bientôt{/color}, %(friend)s."

translate french strings:

    # script.rpy:300
    old "Hello, [player_name]{w} and \"%(friend)s\""
    new "Bonjour, [player_name]{w} et \"%(friend)s\""
)";

inline std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

inline char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
inline bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What the user's translation tool does to one line of the protected text:
// every ASCII letter upper-cased but those of the markers and codes ("<z1>",
// "<a1>") and of the percent-style items ("~(friend)s"), which it keeps.
inline std::string translateProtected(std::string_view line) {
  std::string out;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    std::size_t keepTo = at;  // last byte kept as it stands
    if (c == '<') {
      keepTo = std::min(line.find('>', at), line.size() - 1);
    } else if (c == '~' && at + 1 < line.size() && line[at + 1] == '(') {
      const std::size_t close = line.find(')', at);
      keepTo =
          close == std::string_view::npos ? line.size() - 1 : std::min(close + 1, line.size() - 1);
    } else {
      out += isAsciiLetter(c) ? upper(c) : c;
      continue;
    }
    out.append(line.substr(at, keepTo - at + 1));
    at = keepTo;
  }
  return out;
}

// Translates a work file or a part in place, line by line, line ends kept.
inline void translateInPlace(const std::string& path) {
  const std::string bytes = readBytes(path);
  std::string out;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    std::string line = bytes.substr(start, end - start);
    std::string ending;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
      ending.insert(ending.begin(), line.back());
      line.pop_back();
    }
    out += translateProtected(line) + ending;
    start = end;
  }
  writeBytes(path, out);
}

// The same translation seen on the script's own quoted text: letters of tags
// "{...}", bracketed names "[...]", percent-style items "%(...)s" and the
// byte after a backslash ("\n", "\"") stay as they are. A doubled "{{" or
// "[[" is a literal brace or bracket, which opens nothing.
inline std::string translateSource(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    std::size_t keepTo = at;
    if ((c == '{' || c == '[') && at + 1 < text.size() && text[at + 1] == c) {
      keepTo = at + 1;
    } else if (c == '{') {
      keepTo = text.find('}', at);
    } else if (c == '<') {
      keepTo = text.find('>', at);  // the translator takes it for a marker
    } else if (c == '[') {
      keepTo = text.find(']', at);
    } else if (c == '%' && at + 1 < text.size() && text[at + 1] == '(') {
      const std::size_t close = text.find(')', at);
      keepTo = close == std::string_view::npos ? text.size() : close + 1;
    } else if (c == '\\') {
      keepTo = at + 1;
    } else {
      out += isAsciiLetter(c) ? upper(c) : c;
      continue;
    }
    keepTo = std::min(keepTo, text.size() - 1);
    out.append(text.substr(at, keepTo - at + 1));
    at = keepTo;
  }
  return out;
}

inline bool hasQuote(std::string_view line) {
  return line.find('"') != std::string_view::npos;
}

// The opening quote of the last string of `line` ("Ana" "Hi": the third
// quote), escaped quotes (after an odd number of backslashes) not counted.
inline std::size_t lastStringOpening(std::string_view line) {
  std::vector<std::size_t> quotes;
  std::size_t backslashes = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"' && backslashes % 2 == 0) quotes.push_back(at);
    backslashes = line[at] == '\\' ? backslashes + 1 : 0;
  }
  return quotes.size() >= 2 ? quotes[quotes.size() - 2] : line.find('"');
}

// Whether each line of `lines` stands in a `translate <language> strings:`
// block: from its header (after a byte order mark, as a combined file holds
// one at the start of each file; a comment may follow the colon) up to the
// next line that begins with a byte other than a blank, a tab or "#".
inline std::vector<bool> inStringsBlocks(const std::vector<std::string>& lines) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::vector<bool> inside(lines.size());
  bool block = false;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    std::string_view line = lines[at];
    if (line.starts_with(ByteOrderMark)) line.remove_prefix(ByteOrderMark.size());
    line = line.substr(0, line.find('#'));
    while (line.ends_with(' ')) line.remove_suffix(1);
    if (line.starts_with("translate ") && line.ends_with("strings:")) {
      block = true;
    } else if (!lines[at].empty() &&
               std::string_view(" \t#").find(lines[at][0]) == std::string_view::npos) {
      block = false;
    }
    inside[at] = block;
  }
  return inside;
}

// Puts `text` into the last string of `line`.
inline void putText(std::string& line, std::string_view text) {
  line = line.substr(0, lastStringOpening(line) + 1) + std::string(text) +
         line.substr(line.rfind('"'));
}

// The text of the last string of a source line as the user's translation
// gives it back; a voice file name comes back as it was, since it reaches
// the translator only as its code.
inline std::string translatedText(std::string_view source) {
  const std::size_t first = lastStringOpening(source);
  const std::string_view text = source.substr(first + 1, source.rfind('"') - first - 1);
  return source.starts_with("    # voice ") ? std::string(text) : translateSource(text);
}

// The merged script the user expects from `script`, as Ren'Py lays out a
// translation file. A dialogue block shows its source lines as a run of
// quoted "    # " comments (a voiced line's "    # voice " comment first),
// then its translation lines in the same order: the n-th of those keeps its
// own beginning and end and holds, between its first and last quote, the
// text of the n-th comment as translated. In a strings block the line below
// each "    old " line is its "new" line, which takes the old text so; a
// comment there is no source, only a note. Every other line stays as it was.
inline std::vector<std::string> expectedMerge(std::string_view script) {
  std::vector<std::string> lines = splitLines(script);
  const std::vector<bool> strings = inStringsBlocks(lines);
  const auto isSource = [&](std::size_t at) {
    return lines[at].starts_with("    # ") && hasQuote(lines[at]) && !strings[at];
  };
  for (std::size_t at = 0; at < lines.size();) {
    if (lines[at].starts_with("    old ") && hasQuote(lines[at]) && at + 1 < lines.size()) {
      if (hasQuote(lines[at + 1])) putText(lines[at + 1], translatedText(lines[at]));
      at += 2;
      continue;
    }
    if (!isSource(at)) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < lines.size() && isSource(end)) ++end;
    const std::size_t sources = end - at;
    for (std::size_t k = 0; k < sources && end + k < lines.size(); ++k) {
      if (hasQuote(lines[end + k])) putText(lines[end + k], translatedText(lines[at + k]));
    }
    at = end + sources;
  }
  return lines;
}

}  // namespace lintrove::testing
