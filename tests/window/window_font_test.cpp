// The built-in font comes out in code page 437 order: the block and line
// glyphs, whose shapes follow from what they are, sit at their bytes.
#include "platform/window_font.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace lintrove {
namespace {

struct GlyphCase {
  const char* name;
  int byte;
  // The top and bottom rows; a uniform glyph repeats them in every row.
  std::uint8_t top;
  std::uint8_t bottom;
  bool uniform;
};

TEST(WindowFont, BlockAndLineGlyphsSitAtTheirCodePage437Bytes) {
  const GlyphCase cases[] = {
      {.name = "blank", .byte = 0x20, .top = 0x00, .bottom = 0x00, .uniform = true},
      {.name = "full block", .byte = 0xDB, .top = 0xFF, .bottom = 0xFF, .uniform = true},
      {.name = "left half", .byte = 0xDD, .top = 0xF0, .bottom = 0xF0, .uniform = true},
      {.name = "right half", .byte = 0xDE, .top = 0x0F, .bottom = 0x0F, .uniform = true},
      {.name = "lower half", .byte = 0xDC, .top = 0x00, .bottom = 0xFF, .uniform = false},
      {.name = "upper half", .byte = 0xDF, .top = 0xFF, .bottom = 0x00, .uniform = false},
      {.name = "vertical line", .byte = 0xB3, .top = 0x18, .bottom = 0x18, .uniform = true},
  };
  for (const GlyphCase& glyphCase : cases) {
    SCOPED_TRACE(glyphCase.name);
    const auto& glyph = vgaFont[static_cast<std::size_t>(glyphCase.byte)];
    EXPECT_EQ(glyph.front(), glyphCase.top);
    EXPECT_EQ(glyph.back(), glyphCase.bottom);
    if (!glyphCase.uniform) continue;
    for (const std::uint8_t row : glyph) EXPECT_EQ(row, glyph.front());
  }
}

TEST(WindowFont, LettersWithAccentsDifferFromTheirBaseLetters) {
  // 0x87 is "ç" and 0x80 "Ç" in code page 437; in a Latin-1 ordered font
  // they would be other glyphs (or blanks).
  const struct {
    int accented;
    char base;
  } pairs[] = {{0x87, 'c'}, {0x80, 'C'}, {0xA4, 'n'}, {0x82, 'e'}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.accented);
    const auto& accented = vgaFont[static_cast<std::size_t>(pair.accented)];
    const auto& base = vgaFont[static_cast<unsigned char>(pair.base)];
    EXPECT_NE(accented, base);
    // The mark is added to the letter, so the two share most rows.
    int shared = 0;
    for (std::size_t row = 0; row < base.size(); ++row) shared += (accented[row] & base[row]) != 0;
    EXPECT_GE(shared, 4);
  }
}

}  // namespace
}  // namespace lintrove
