// The text of a key pressed in the real window, from what X reports of it.
// The pure half (from a keysym and its looked-up bytes) is kept apart from the
// event so it can be tested without a display.
#pragma once

#include <X11/Xlib.h>

#include <string_view>

#include "platform/text.h"

namespace lintrove {

// `lookedUp` holds the bytes XLookupString gave for the key (Latin-1 and
// control bytes; "" for none). In this order:
//   - a looked-up byte: as code page 437 (127, the Delete key, gives "\0S");
//   - an extended key (F1-F12, arrows, Home, End, Page Up/Down, Insert, the
//     keypad's Delete): a zero byte and the PC keyboard's scan code;
//   - a keysym whose character has a code page 437 byte: that byte
//     (Greek_alpha gives 0xE0);
//   - anything else: "", a key down without a character.
Text keyText(KeySym keysym, std::string_view lookedUp);

// The same for a key press of the window, through XLookupString.
Text keyText(XKeyEvent& event);

}  // namespace lintrove
