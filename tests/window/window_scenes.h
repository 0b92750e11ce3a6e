// What the window test driver shows and how it reports, shared by the driver
// and the tests that watch it from outside the process.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace lintrove::testing {

inline constexpr std::string_view DriverTitle = "Lintrove window test";

// The screen of every scene: texts at fixed places in the tool's colours,
// among them byte 0x87 ("ç") and box and shade glyphs.
struct ScreenLine {
  int row = 1;
  int column = 1;
  int colour = 15;
  ScreenText text = "";
};

inline constexpr ScreenLine SceneLines[] = {
    {.row = 1, .column = 1, .colour = 15, .text = " Lintrove: çà ÇÑ"},
    {.row = 2, .column = 3, .colour = 7, .text = "Grey 0123456789 ~!@#$%"},
    {.row = 3, .column = 10, .colour = 2, .text = "TERMINADO ╔═╗░▒▓█"},
    {.row = 4, .column = 1, .colour = 9, .text = "Por defecto ç.rpy"},
    {.row = 6, .column = 60, .colour = 44, .text = "Yellow ¿¡ßµ±"},
    {.row = 11, .column = 70, .colour = 15, .text = "end.ç"},
};

// How the driver reports a key's bytes, and how the tests expect them.
inline std::string hex(std::string_view bytes) {
  std::string shown;
  for (const char byte : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(byte));
    shown += digits;
  }
  return shown;
}

}  // namespace lintrove::testing
