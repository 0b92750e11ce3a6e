// Spot values of the VGA default palette: the colours the screens use, and
// one entry of each block, against the standard DAC values widened to 8 bits.
#include "platform/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace lintrove {
namespace {

TEST(VgaPalette, SpotValues) {
  struct Case {
    int index;
    Rgb expected;
  };
  const Case cases[] = {
      {.index = 0, .expected = {0, 0, 0}},         // black
      {.index = 2, .expected = {0, 170, 0}},       // green
      {.index = 6, .expected = {170, 85, 0}},      // brown, the one EGA colour off the cube
      {.index = 7, .expected = {170, 170, 170}},   // light grey
      {.index = 9, .expected = {85, 85, 255}},     // light blue
      {.index = 15, .expected = {255, 255, 255}},  // white
      {.index = 16, .expected = {0, 0, 0}},        // greys
      {.index = 23, .expected = {97, 97, 97}},
      {.index = 31, .expected = {255, 255, 255}},
      {.index = 32, .expected = {0, 0, 255}},      // high intensity ring: blue
      {.index = 35, .expected = {190, 0, 255}},
      {.index = 40, .expected = {255, 0, 0}},      // red
      {.index = 44, .expected = {255, 255, 0}},    // yellow
      {.index = 48, .expected = {0, 255, 0}},      // green
      {.index = 53, .expected = {0, 190, 255}},
      {.index = 57, .expected = {158, 125, 255}},  // moderate saturation
      {.index = 81, .expected = {199, 182, 255}},  // low saturation
      {.index = 104, .expected = {0, 0, 113}},     // medium intensity
      {.index = 140, .expected = {113, 113, 56}},
      {.index = 168, .expected = {81, 113, 81}},
      {.index = 176, .expected = {0, 0, 65}},      // low intensity
      {.index = 209, .expected = {65, 40, 32}},
      {.index = 247, .expected = {44, 48, 65}},
      {.index = 248, .expected = {0, 0, 0}},       // the last eight
      {.index = 255, .expected = {0, 0, 0}},
  };
  const auto& palette = vgaPalette();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const Rgb& got = palette[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(got.red, c.expected.red);
    EXPECT_EQ(got.green, c.expected.green);
    EXPECT_EQ(got.blue, c.expected.blue);
  }
}

TEST(VgaPalette, EachRingHoldsTwentyFourDistinctColours) {
  const auto& palette = vgaPalette();
  for (int ring = 0; ring < 9; ++ring) {
    SCOPED_TRACE(ring);
    std::set<std::tuple<int, int, int>> colours;
    for (int step = 0; step < 24; ++step) {
      const Rgb& c = palette[static_cast<std::size_t>(32 + ring * 24 + step)];
      colours.emplace(c.red, c.green, c.blue);
    }
    EXPECT_EQ(colours.size(), 24u);
  }
}

}  // namespace
}  // namespace lintrove
