// The two readings of a quoted text that decide whether a record of
// "NuevosTextos.rpy" reaches its line: Ren'Py reads the "old" line as a Python
// string literal, but looks a say statement's or a menu choice's text up by
// its own reading of the script line. Every function takes the bytes between
// the quotes, as written.
#pragma once

#include <string_view>

#include "platform/text.h"

namespace lintrove {

// Whether Python refuses the literal: "\x" not followed by two hex digits,
// "\u" not by four, "\U" not by eight that name a character (at most
// 10FFFF), "\N" not followed by "{", or a backslash that ends the text (it
// would escape the closing quote). "\\" is one escaped backslash.
bool holdsRefusedEscape(std::string_view text);

// Ren'Py's reading of a dialogue text, written so that Python reads the same
// string: each run of white space (what Python's str.isspace counts, UTF-8
// included) becomes one blank; then "\{", "\[" and "\%" become "{{", "[[" and
// "%%"; "\\", "\"", "\'" and "\n" stay; "\u" with one to four hex digits
// stays, its digits padded to four; "\u" with none is dropped, both bytes;
// any other backslash is dropped and the character after it stays.
Text renpyReading(std::string_view text);

// The string Python reads from the literal, in UTF-8: the escapes \\ \' \"
// \n \t \r \a \b \f \v, octal \ooo, \xhh, \uXXXX and \UXXXXXXXX, and a
// backslash before a line end joins the lines. A backslash before anything
// else stays with it, and \N{...} stays as written.
Text pythonValue(std::string_view text);

}  // namespace lintrove
