// The drop rules of direct script extraction.
#include "scripts/text_filters.h"

#include <gtest/gtest.h>

namespace lintrove {
namespace {

TEST(SkipMarkers, DropsFileNamesCodeCommentsAndEmptyTexts) {
  const struct {
    const char* text;
    bool dropped;
  } cases[] = {
      {"bg room.png", true},      {"a.jpg", true},          {"a.mp3", true},
      {"a.webp", true},           {"a.webm", true},         {"a.ogg", true},
      {"DejaVu.ttf", true},       {"a.wav", true},          {"fonts/x", true},
      {"return True", true},      {"x return False", true}, {"renpy", true},
      {"Grenpyx", true},          {"Renpy is fine", false}, {"#tag", true},
      {"a #tag", false},          {" ", true},              {"", true},
      {"  ", false},              {"A.PNG", false},         {"Hello", false},
      {"Hello ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SkipMarkers(c.text), c.dropped);
  }
}

}  // namespace
}  // namespace lintrove
