// Code page 437: the compile-time and run-time conversions of screen texts.
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace lintrove {
namespace {

TEST(Cp437, CedillaIsByte87) {
  constexpr ScreenText text = "ç";
  ASSERT_EQ(text.view().size(), 1u);
  EXPECT_EQ(static_cast<unsigned char>(text.view()[0]), 0x87);
  EXPECT_EQ(toCp437("ç"), "\x87");
  EXPECT_EQ(cp437ToUtf8("\x87"), "ç");
}

TEST(Cp437, ScreenTextsOfTheFourLanguages) {
  constexpr ScreenText text = "Menú, é, è, ñ, ¿";
  EXPECT_EQ(text.str(), "Men\xA3, \x82, \x8A, \xA4, \xA8");
}

TEST(Cp437, EveryPrintableByteSurvivesTheRoundTrip) {
  // The pictures of the bytes below 32 and of 127 (☺, ⌂) have no way back:
  // in UTF-8 texts those bytes stand for control characters.
  for (int byte = 0; byte < 256; ++byte) {
    if (byte < 0x20 || byte == 0x7F) continue;
    SCOPED_TRACE(byte);
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(toCp437(cp437ToUtf8(one)), one);
  }
}

TEST(Cp437, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(toCp437("a€b"), "a?b");
  EXPECT_EQ(toCp437("\xFF"), "?");  // not UTF-8 at all
}

TEST(Cp437, ControlBytesShowTheirPictures) {
  EXPECT_EQ(cp437ToUtf8("\x01\x7F"), "☺⌂");
  EXPECT_EQ(cp437ToUtf8(std::string(1, '\0')), " ");
}

}  // namespace
}  // namespace lintrove
