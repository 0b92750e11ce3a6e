// Key presses of the real window as key texts: what X looks up, the extended
// keys, and the keysyms that X gives no byte for.
// clang-format off
#include <gtest/gtest.h>  // before Xlib, whose None macro breaks it
// clang-format on

#include "platform/window_keys.h"

#include <X11/keysym.h>

#include <ostream>
#include <string>

#include "tests/window/window_scenes.h"

namespace lintrove {
namespace {

struct KeyCase {
  const char* name;
  KeySym keysym;
  std::string lookedUp;
  std::string text;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out) {
  *out << keyCase.name;
}

class KeyText : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyText, IsTheCodePage437ByteTheScanCodeOrNothing) {
  EXPECT_EQ(testing::hex(keyText(GetParam().keysym, GetParam().lookedUp)),
            testing::hex(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyText,
    ::testing::Values(
        // What X looks up, Latin-1 bytes converted.
        KeyCase{"Letter", XK_a, "a", "a"}, KeyCase{"ControlLetter", XK_a, "\x01", "\x01"},
        KeyCase{"Return", XK_Return, "\r", "\r"},
        KeyCase{"Delete", XK_Delete, "\x7f", std::string("\0S", 2)},
        KeyCase{"CCedilla", XK_ccedilla, "\xE7", "\x87"},
        KeyCase{"SharpS", XK_ssharp, "\xDF", "\xE1"}, KeyCase{"Pound", XK_sterling, "\xA3", "\x9C"},
        KeyCase{"Yen", XK_yen, "\xA5", "\x9D"}, KeyCase{"CurrencySign", XK_currency, "\xA4", ""},
        // Extended keys, the keypad's among them.
        KeyCase{"F1", XK_F1, "", std::string("\0;", 2)},
        KeyCase{"F10", XK_F10, "", std::string("\0D", 2)},
        KeyCase{"F12", XK_F12, "", std::string("\0\x86", 2)},
        KeyCase{"KeypadLeft", XK_KP_Left, "", std::string("\0K", 2)},
        KeyCase{"KeypadPageDown", XK_KP_Next, "", std::string("\0Q", 2)},
        KeyCase{"KeypadDelete", XK_KP_Delete, "", std::string("\0S", 2)},
        // Keysyms that X looks up as no byte.
        KeyCase{"GreekAlpha", XK_Greek_alpha, "", "\xE0"},
        KeyCase{"GreekCapitalSigma", XK_Greek_SIGMA, "", "\xE4"},
        KeyCase{"UnicodePi", 0x10003C0, "", "\xE3"},
        KeyCase{"UnicodeSharpS", 0x10000DF, "", "\xE1"},
        KeyCase{"Cyrillic", XK_Cyrillic_ve, "", ""}, KeyCase{"Euro", XK_EuroSign, "", ""},
        KeyCase{"F13", XK_F13, "", ""}, KeyCase{"CapsLock", XK_Caps_Lock, "", ""},
        KeyCase{"NumLock", XK_Num_Lock, "", ""}, KeyCase{"NoSymbol", NoSymbol, "", ""}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lintrove
