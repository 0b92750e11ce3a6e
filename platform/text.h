// Text helpers shared by every step: 1-based substring, search and replace
// on counted byte strings, and the number and key conversions of the screens.
//
// Positions count from 1, as the steps describe them. A substring that starts
// below 1 loses the shortfall from its length (so mid(t, 0, n) is the first
// n - 1 bytes, which is how the steps take "the part before a match"); a start
// past the end gives "". A search from below 1 searches from 1; a search that
// finds nothing, or searches in "", gives 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lintrove {

// A counted byte string. Screen texts hold code page 437 bytes; file contents
// pass through untouched, so UTF-8 scripts stay intact.
using Text = std::string;

// Bytes from `start` (1-based) on, at most `length` of them.
Text mid(std::string_view text, std::int64_t start, std::int64_t length);
// Bytes from `start` (1-based) to the end.
Text mid(std::string_view text, std::int64_t start);
// The first `count` bytes (all of them when shorter; "" for count <= 0).
Text left(std::string_view text, std::int64_t count);
// The last `count` bytes (all of them when shorter; "" for count <= 0).
Text right(std::string_view text, std::int64_t count);

// 1-based position of the first `pattern` at or after `start`, or 0.
// An empty pattern is found at `start` when that lies within the text.
std::int64_t instr(std::int64_t start, std::string_view text, std::string_view pattern);
std::int64_t instr(std::string_view text, std::string_view pattern);
// 1-based position of the last `pattern` that begins at or before `start`, or 0.
std::int64_t instrRev(std::int64_t start, std::string_view text, std::string_view pattern);

// The byte at 1-based `position`, or "" outside the text.
Text charAt(std::string_view text, std::int64_t position);

// Replaces every `pattern` by `replacement`, scanning left to right and going
// on after each inserted replacement, so a replacement is never searched again.
Text replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

// Counts the non-overlapping occurrences of `pattern`.
std::int64_t countOf(std::string_view text, std::string_view pattern);

// A number as the screens show it: a leading blank when not negative, a minus
// sign otherwise (" 5", "-3").
Text numberText(std::int64_t value);

// The value of a key text: the digit's value for "0".."9", 0 for every other
// key (Enter and the extended keys included).
int keyValue(std::string_view key);

// Pads `line` with at least one blank up to the next 14-column zone
// (columns 15, 29, 43, ... counting its first byte as column 1), as an item
// followed by a comma is laid out in an output line.
void padToZone(Text& line);

// ASCII lower case of a byte string; other bytes are unchanged.
Text asciiLower(std::string_view text);

}  // namespace lintrove
