// A message in the four languages of the tool, as code page 437 bytes
// converted at compile time, and the choice of one by `language`.
//
// Each family of screens and steps keeps its texts in its own header here
// (menus.h, extraction.h, ...).
#pragma once

#include <string_view>

#include "platform/cp437.h"

namespace lintrove {

struct Message {
  ScreenText spanish;
  ScreenText english;
  ScreenText portuguese;
  ScreenText italian;
};

// The version for `language` 1-4; "" for any other value (0: none chosen yet).
constexpr std::string_view pick(const Message& message, int language) {
  switch (language) {
    case 1: return message.spanish;
    case 2: return message.english;
    case 3: return message.portuguese;
    case 4: return message.italian;
    default: return {};
  }
}

}  // namespace lintrove
