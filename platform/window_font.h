// The built-in 8 x 16 font of the window, in code page 437 order: the VGA
// console font, turned into this table at build time (cmake/psf_to_cpp.cpp).
// Row 0 is the top; bit 7 of a row is its leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace lintrove {

extern const std::array<std::array<std::uint8_t, 16>, 256> vgaFont;

}  // namespace lintrove
