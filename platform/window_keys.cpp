// Key presses of the real window as key texts (see window_keys.h).
#include "platform/window_keys.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <optional>

#include "platform/cp437.h"

namespace lintrove {

namespace {

Text extended(char scanCode) {
  return Text{'\0', scanCode};
}

Text byteText(int byte) {
  if (byte < 0) return {};
  return Text(1, static_cast<char>(byte));
}

// X looks keys up as Latin-1, the screen and the key buffer speak code page 437.
Text lookedUpText(unsigned char byte) {
  if (byte == 127) return extended('S');  // the Delete key
  return byteText(cp437::byteFor(byte));
}

std::optional<char> scanCode(KeySym keysym) {
  if (keysym >= XK_F1 && keysym <= XK_F10) return static_cast<char>(0x3B + (keysym - XK_F1));
  switch (keysym) {
    case XK_F11:
      return '\x85';
    case XK_F12:
      return '\x86';
    case XK_Up:
    case XK_KP_Up:
      return 'H';
    case XK_Down:
    case XK_KP_Down:
      return 'P';
    case XK_Left:
    case XK_KP_Left:
      return 'K';
    case XK_Right:
    case XK_KP_Right:
      return 'M';
    case XK_Home:
    case XK_KP_Home:
      return 'G';
    case XK_End:
    case XK_KP_End:
      return 'O';
    case XK_Prior:
    case XK_KP_Prior:
      return 'I';
    case XK_Next:
    case XK_KP_Next:
      return 'Q';
    case XK_Insert:
    case XK_KP_Insert:
      return 'R';
    case XK_KP_Delete:
      return 'S';
    default:
      return std::nullopt;
  }
}

}  // namespace

Text keyText(KeySym keysym, std::string_view lookedUp) {
  if (!lookedUp.empty()) return lookedUpText(static_cast<unsigned char>(lookedUp.front()));
  if (const std::optional<char> code = scanCode(keysym)) return extended(*code);
  // X keysyms and xkbcommon's are the same numbers; 0 is "no character".
  const char32_t character = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(keysym));
  if (character == 0) return {};
  return byteText(cp437::byteFor(character));
}

Text keyText(XKeyEvent& event) {
  std::array<char, 32> bytes{};
  KeySym keysym = NoSymbol;
  const int length =
      XLookupString(&event, bytes.data(), static_cast<int>(bytes.size()), &keysym, nullptr);
  return keyText(keysym, std::string_view(bytes.data(), length > 0 ? length : 0));
}

}  // namespace lintrove
