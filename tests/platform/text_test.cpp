// The 1-based text helpers: the start rules of substring and search, the
// replacement that never searches its own output, and the number and key texts.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lintrove {
namespace {

// mid is 1-based, and a start below 1 shortens the length by the shortfall, 1 - start. Start 0
// with length 3 loses one and gives "ab"; start -2 with length 5 loses three and leaves 2; start
// -1 with length 2 loses both. A start past the end, or a length of 0 or less, gives "".
TEST(Mid, StartAndLengthRules) {
  struct Case {
    const char* name;
    std::string text;
    std::int64_t start;
    std::int64_t length;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {.name = "inside", .text = "abcdef", .start = 2, .length = 3, .expected = "bcd"},
      {.name = "length past the end", .text = "abcdef", .start = 5, .length = 10, .expected = "ef"},
      {.name = "start 0 loses one", .text = "abcdef", .start = 0, .length = 3, .expected = "ab"},
      {.name = "start -2 loses three", .text = "abcdef", .start = -2, .length = 5, .expected = "ab"},
      {.name = "shortfall eats all", .text = "abcdef", .start = -1, .length = 2, .expected = ""},
      {.name = "start on last byte", .text = "abcdef", .start = 6, .length = 1, .expected = "f"},
      {.name = "start past the end", .text = "abcdef", .start = 7, .length = 1, .expected = ""},
      {.name = "zero length", .text = "abcdef", .start = 2, .length = 0, .expected = ""},
      {.name = "negative length", .text = "abcdef", .start = 2, .length = -1, .expected = ""},
      {.name = "empty text", .text = "", .start = 1, .length = 1, .expected = ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mid(c.text, c.start, c.length), c.expected);
  }
}

// Without a length the rest of the text is taken; a start one past the end gives "".
TEST(Mid, WithoutLengthTakesTheRest) {
  EXPECT_EQ(mid("abcdef", 3), "cdef");
  EXPECT_EQ(mid("abcdef", 7), "");
  // The part before a match, taken from position 0.
  const std::string line = "key = value";
  // instr gives 4 for " = "; from position 0 the length 4 loses one, so the three bytes "key" come
  // out.
  EXPECT_EQ(mid(line, 0, instr(line, " = ")), "key");
}

// 100,000 a's precede "tail", so it starts at 100,001, and both mid and instr must reach positions
// that large.
TEST(Mid, LongTextsAreNotLimited) {
  const std::string text = std::string(100'000, 'a') + "tail";
  EXPECT_EQ(mid(text, 100'001, 4), "tail");
  EXPECT_EQ(instr(text, "tail"), 100'001);
}

// A count above the length gives the whole text; zero or a negative count gives "".
TEST(LeftRight, CountRules) {
  EXPECT_EQ(left("abc", 2), "ab");
  EXPECT_EQ(left("abc", 5), "abc");
  EXPECT_EQ(left("abc", 0), "");
  EXPECT_EQ(left("abc", -1), "");
  EXPECT_EQ(right("abc", 2), "bc");
  EXPECT_EQ(right("abc", 5), "abc");
  EXPECT_EQ(right("abc", 0), "");
  EXPECT_EQ(right("abc", -1), "");
}

// instr(start, text, pattern) gives the 1-based position of the first match at or after start, or
// 0. A start below 1 counts as 1; an empty pattern matches at start but not in an empty text;
// matching is case-sensitive.
TEST(Instr, StartRules) {
  struct Case {
    const char* name;
    std::int64_t start;
    std::string text;
    std::string pattern;
    std::int64_t expected;
  };
  const std::vector<Case> cases = {
      {.name = "first match", .start = 1, .text = "abcabc", .pattern = "bc", .expected = 2},
      {.name = "match at the start", .start = 2, .text = "abcabc", .pattern = "bc", .expected = 2},
      {.name = "next match", .start = 3, .text = "abcabc", .pattern = "bc", .expected = 5},
      {.name = "start below 1 searches from 1", .start = -5, .text = "abcabc", .pattern = "ab", .expected = 1},
      {.name = "start 0", .start = 0, .text = "abcabc", .pattern = "a", .expected = 1},
      {.name = "not found", .start = 1, .text = "abcabc", .pattern = "x", .expected = 0},
      {.name = "start past the end", .start = 7, .text = "abcabc", .pattern = "c", .expected = 0},
      {.name = "search in empty", .start = 1, .text = "", .pattern = "", .expected = 0},
      {.name = "empty pattern at start", .start = 3, .text = "abc", .pattern = "", .expected = 3},
      {.name = "case-sensitive", .start = 1, .text = "ABC", .pattern = "b", .expected = 0},
      {.name = "pattern longer than text", .start = 1, .text = "ab", .pattern = "abc", .expected = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(instr(c.start, c.text, c.pattern), c.expected);
  }
}

// instrRev gives the last match that begins at or before start, or 0. In "a.b.c" the dots are at 2
// and 4: start 3 finds 2 and start 1 finds none, while a start past the end, such as 100, searches
// the whole text.
TEST(InstrRev, FindsTheLastMatchStartingAtOrBefore) {
  EXPECT_EQ(instrRev(6, "a.b.c", "."), 4);
  EXPECT_EQ(instrRev(3, "a.b.c", "."), 2);
  EXPECT_EQ(instrRev(1, "a.b.c", "."), 0);
  EXPECT_EQ(instrRev(100, "a\\b\\c", "\\"), 4);
  EXPECT_EQ(instrRev(5, "", "."), 0);
  EXPECT_EQ(instrRev(0, "a.b", "."), 0);
}

// One byte at a 1-based position; position 0 or one past the end gives "".
TEST(CharAt, OneByteOrNothing) {
  EXPECT_EQ(charAt("abc", 1), "a");
  EXPECT_EQ(charAt("abc", 3), "c");
  EXPECT_EQ(charAt("abc", 0), "");
  EXPECT_EQ(charAt("abc", 4), "");
}

// The scan resumes after each inserted replacement, so "a" to "aa" doubles each a once instead of
// looping. In "aaa" the match at 1 consumes two bytes, leaving the third a unmatched, which gives
// "ba". An empty pattern leaves the text as it is.
TEST(ReplaceAll, NeverSearchesItsOwnReplacement) {
  struct Case {
    const char* name;
    std::string text, pattern, replacement, expected;
  };
  const std::vector<Case> cases = {
      {.name = "plain", .text = "a%b%", .pattern = "%", .replacement = "~", .expected = "a~b~"},
      {.name = "replacement holds the pattern", .text = "aXa", .pattern = "a", .replacement = "aa", .expected = "aaXaa"},
      {.name = "scan goes on after a match", .text = "aaa", .pattern = "aa", .replacement = "b", .expected = "ba"},
      {.name = "longer pattern", .text = "x{i}y{i}", .pattern = "{i}", .replacement = "<z1>", .expected = "x<z1>y<z1>"},
      {.name = "to nothing", .text = "a b c", .pattern = " ", .replacement = "", .expected = "abc"},
      {.name = "not found", .text = "abc", .pattern = "x", .replacement = "y", .expected = "abc"},
      {.name = "empty pattern changes nothing", .text = "abc", .pattern = "", .replacement = "y", .expected = "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(replaceAll(c.text, c.pattern, c.replacement), c.expected);
  }
}

// Matches are counted without overlap: "aaaa" holds "aa" at 1 and 3, giving 2. An empty pattern
// counts 0.
TEST(CountOf, NonOverlapping) {
  EXPECT_EQ(countOf("aaaa", "aa"), 2);
  EXPECT_EQ(countOf("a\"b\"c", "\""), 2);
  EXPECT_EQ(countOf("abc", "x"), 0);
  EXPECT_EQ(countOf("abc", ""), 0);
}

// A blank stands where a minus sign would, for zero too; seven-digit values come out as plain
// digits with no separators.
TEST(NumberText, LeadingBlankUnlessNegative) {
  EXPECT_EQ(numberText(5), " 5");
  EXPECT_EQ(numberText(0), " 0");
  EXPECT_EQ(numberText(-3), "-3");
  EXPECT_EQ(numberText(9'999'999), " 9999999");
  EXPECT_EQ(numberText(1'800'000), " 1800000");
}

// Only a one-byte key from '0' to '9' gives its digit; everything else gives 0, the same value as
// the key "0". Extended keys are two bytes starting with a zero byte, so one whose second byte is
// a digit's code is still no digit.
TEST(KeyValue, DigitsOnly) {
  struct Case {
    const char* name;
    std::string key;
    int expected;
  };
  const std::vector<Case> cases = {
      {.name = "0", .key = "0", .expected = 0},
      {.name = "1", .key = "1", .expected = 1},
      {.name = "9", .key = "9", .expected = 9},
      {.name = "letter", .key = "a", .expected = 0},
      {.name = "Enter", .key = "\r", .expected = 0},
      {.name = "empty", .key = "", .expected = 0},
      // An extended key whose scan code byte is a digit's code is no digit.
      {.name = "extended with digit scan code", .key = std::string("\0" "2", 2), .expected = 0},
      {.name = "F1", .key = std::string("\0;", 2), .expected = 0},
      {.name = "two digits", .key = "12", .expected = 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keyValue(c.key), c.expected);
  }
}

// Zones are 14 columns wide and an item must be followed by at least one blank: length 13 gets one
// blank to reach 14, while length 14 has no room left and pads on to 28.
TEST(PadToZone, AtLeastOneBlankUpToTheNextZone) {
  struct Case {
    std::size_t itemLength;
    std::size_t paddedLength;
  };
  // Zones begin at columns 15, 29, 43, ...: a padded item ends before one.
  const std::vector<Case> cases = {
      {.itemLength = 0, .paddedLength = 14},  {.itemLength = 1, .paddedLength = 14},
      {.itemLength = 13, .paddedLength = 14}, {.itemLength = 14, .paddedLength = 28},
      {.itemLength = 15, .paddedLength = 28}, {.itemLength = 27, .paddedLength = 28},
      {.itemLength = 28, .paddedLength = 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemLength);
    Text line(c.itemLength, 'x');
    padToZone(line);
    EXPECT_EQ(line, std::string(c.itemLength, 'x') + std::string(c.paddedLength - c.itemLength, ' '));
  }
}

// Only A to Z change; the two non-ASCII bytes before "A1" and the digit pass through unchanged.
TEST(AsciiLower, OnlyAsciiLetters) {
  EXPECT_EQ(asciiLower("TEXTOS.Rpy"), "textos.rpy");
  EXPECT_EQ(asciiLower("\xC3\x89" "A1"), "\xC3\x89" "a1");
}

}  // namespace
}  // namespace lintrove
