// The VGA default palette, built from the 6-bit values the VGA DAC is loaded
// with at start-up: 16 EGA colours, 16 greys, nine rings of 24 hues (three
// intensities by three saturations), and 8 blacks.
//
// 6-bit values become 8-bit by repeating their top bits (v << 2 | v >> 4):
// 63 is 255, 42 is 170 (0xAA) and 21 is 85 (0x55), the values the EGA colours
// are known by, and the table matches the one emulators and image tools use.
#include "platform/palette.h"

#include <cstddef>

namespace lintrove {

namespace {

struct Rgb6 {
  int red = 0;
  int green = 0;
  int blue = 0;
};

constexpr std::array<Rgb6, 16> EgaColours = {{
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},   //
    {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},  //
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},  //
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},  //
}};

constexpr std::array<int, 16> Greys = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// The five levels of one ring, lowest first: the ring runs blue, magenta,
// red, yellow, green, cyan and back, one component moving a level per step.
using RingLevels = std::array<int, 5>;
constexpr std::array<RingLevels, 9> Rings = {{
    {0, 16, 31, 47, 63},   // high intensity, high saturation
    {31, 39, 47, 55, 63},  // high intensity, moderate saturation
    {45, 49, 54, 58, 63},  // high intensity, low saturation
    {0, 7, 14, 21, 28},    // medium intensity
    {14, 17, 21, 24, 28},
    {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},     // low intensity
    {8, 10, 12, 14, 16},
    {11, 12, 13, 15, 16},
}};

constexpr int RingSize = 24;

// The level (0-4) of each component at a step of the ring.
constexpr int redLevel(int step) {
  if (step <= 4) return step;
  if (step <= 12) return 4;
  if (step <= 16) return 16 - step;
  return 0;
}
constexpr int greenLevel(int step) {
  if (step <= 8) return 0;
  if (step <= 12) return step - 8;
  if (step <= 20) return 4;
  return 24 - step;
}
constexpr int blueLevel(int step) {
  if (step <= 4) return 4;
  if (step <= 8) return 8 - step;
  if (step <= 16) return 0;
  if (step <= 20) return step - 16;
  return 4;
}

constexpr std::uint8_t toEightBits(int sixBits) {
  return static_cast<std::uint8_t>(sixBits << 2 | sixBits >> 4);
}

constexpr Rgb toRgb(Rgb6 colour) {
  return Rgb{toEightBits(colour.red), toEightBits(colour.green), toEightBits(colour.blue)};
}

constexpr std::array<Rgb, 256> buildPalette() {
  std::array<Rgb, 256> palette{};
  std::size_t index = 0;
  for (const Rgb6 colour : EgaColours) palette[index++] = toRgb(colour);
  for (const int grey : Greys) palette[index++] = toRgb({grey, grey, grey});
  for (const RingLevels& levels : Rings) {
    for (int step = 0; step < RingSize; ++step) {
      const auto level = [&levels](int at) { return levels[static_cast<std::size_t>(at)]; };
      palette[index++] = toRgb({level(redLevel(step)), level(greenLevel(step)), level(blueLevel(step))});
    }
  }
  // The last 8 entries stay black.
  return palette;
}

constexpr std::array<Rgb, 256> Palette = buildPalette();

}  // namespace

const std::array<Rgb, 256>& vgaPalette() { return Palette; }

}  // namespace lintrove
