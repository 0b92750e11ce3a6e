// Python's reading of a record's text, which the duplicate test compares,
// and the escapes Python refuses. Ren'Py's reading is tested through the
// scanner, on the records it gives.
#include "scripts/string_literals.h"

#include <gtest/gtest.h>

#include <string>

namespace lintrove {
namespace {

// Each case pairs a text with the bytes pythonValue should give: code points come back as UTF-8,
// so \777 (octal 511) gives two bytes, and octal takes at most three digits, so \1012 reads as A
// then 2.
TEST(PythonValue, ReadsEachEscapeAsPythonDoes) {
  const struct {
    const char* text;
    std::string value;
  } cases[] = {
      {"plain", "plain"},
      {R"(\\ \' \")", R"(\ ' ")"},
      {R"(\a\b\f\n\r\t\v)", "\a\b\f\n\r\t\v"},
      {R"(\101\0\7\1012)", std::string("A\0\aA2", 5)},
      {R"(\777)", "\xC7\xBF"},
      {R"(\x41\x7e\xE9)", "A~\xC3\xA9"},
      {R"(\u0041\u00e9\u20AC)", "A\xC3\xA9\xE2\x82\xAC"},
      {R"(\U0001F600\U00000041)", "\xF0\x9F\x98\x80\x41"},
      {R"(\q\8\{)", R"(\q\8\{)"},
      {R"(\N{BULLET})", R"(\N{BULLET})"},
      {"a\\\nb", "ab"},
      {R"(\\n)", R"(\n)"},
      {"\\", "\\"},
  };
  // SCOPED_TRACE names the failing text, as one test body runs every case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pythonValue(c.text), c.value);
  }
}

TEST(HoldsRefusedEscape, TellsTheEscapesPythonRefuses) {
  const struct {
    const char* text;
    bool refused;
  } cases[] = {
      {"plain", false},         {R"(\x41)", false},     {R"(\x4)", true},
      {R"(\xg1)", true},        {R"(\x)", true},        {R"(\u0041)", false},
      {R"(\u041)", true},       {R"(\u)", true},        {R"(\U0010FFFF)", false},
      {R"(\U00110000)", true},  {R"(\U0001F60)", true}, {R"(\N{BULLET})", false},
      {R"(\N)", true},          {R"(\Nx)", true},       {R"(\\x)", false},
      {R"(\\\x)", true},        {R"(\q \{ \8)", false}, {R"(ends in \)", true},
      {R"(ends in \\)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(holdsRefusedEscape(c.text), c.refused);
  }
}

}  // namespace
}  // namespace lintrove
