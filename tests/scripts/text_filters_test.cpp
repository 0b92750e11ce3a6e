// The drop rules and the duplicate index of direct script extraction.
#include "scripts/text_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(SeenIndex, HoldsTheTableRowsAndEveryTextAddedAsItGrows) {
  State state;
  // Rows as their records are written, compared as Python reads them.
  const std::vector<std::string> rows = {"Hello", "", "Hello", "Hello ", R"(It\'s)", R"(\x41)"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    state.seenTable.at(static_cast<std::int64_t>(i) + 1, 1) = rows[i];
  }
  state.seenCount = static_cast<std::int64_t>(rows.size());
  SeenIndex seen(state);
  // Far more texts than the first array holds, so it grows several times.
  std::vector<std::string> added;
  for (int i = 0; i < 50'000; ++i) added.push_back("text " + std::to_string(i));
  for (const auto& text : added) {
    seen.add(text);
    seen.add(text);  // a second add of a text changes nothing
  }
  const struct {
    std::string text;
    bool held;
  } cases[] = {
      {"Hello", true},       {"", true},           {"Hello ", true},    {"hello", false},
      {"Hell", false},       {"text 0", true},     {"text 49999", true}, {"text 50000", false},
      {"text 1234", true},   {"text 01234", false}, {"text", false},     {"ext 1", false},
      {"It's", true},        {R"(It\\'s)", false},  {"A", true},         {R"(\u0041)", true},
      {R"(\x42)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(seen.contains(c.text), c.held);
  }
  for (const auto& text : added) {
    if (!seen.contains(text)) ADD_FAILURE() << "lost after growing: " << text;
  }
}

}  // namespace
}  // namespace lintrove
