// The standard VGA default 256-colour palette (mode 13h), as 8-bit RGB.
#pragma once

#include <array>
#include <cstdint>

namespace lintrove {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Index 0 black, 2 green, 7 light grey, 9 light blue, 15 white, 44 yellow, ...
const std::array<Rgb, 256>& vgaPalette();

}  // namespace lintrove
