// Start-up, the language menu and the main menu, run from Main on the
// headless backend.
#include "workbench/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/workbench/main_runner.h"

namespace lintrove {
namespace {

using testing::MainTest;
using testing::Snapshot;
using testing::trimmed;

constexpr const char* LanguageMenuShown = " 9- Link to tutorial";
constexpr const char* MainMenuShown = " 3- Old menu";

using MenuTest = MainTest;

// Once the marker shows, the script records a snapshot and closes the window. The test then checks
// every screen row against the table below, the white colour of the entries, where the cursor
// rests and the language still unset.
TEST_F(MenuTest, StartUpShowsTheLanguageMenuOnOddRowsInWhite) {
  Snapshot shown;
  // The chain waits for the marker, runs the snapshot action, then closes the window, which ends
  // Main with the WindowClosed that runMain expects.
  user.whenShows(LanguageMenuShown).call(take(shown)).close();
  runMain();

  ASSERT_TRUE(shown.taken);
  EXPECT_TRUE(user.screenOpened());
  EXPECT_EQ(user.title(), "Lintrove Quillmar, KT4");
  // One entry per screen row, read at index row - 1, so the table needs an entry for each of
  // TextScreen::Rows rows. The entries sit on rows 1, 3, 5, 7 and 9, and every other row must be
  // blank.
  const std::vector<std::string> expected = {" 1- Spanish",
                                             "",
                                             " 2- English",
                                             "",
                                             " 3- Portuguese",
                                             "",
                                             " 4- Italian",
                                             "",
                                             " 9- Link to tutorial",
                                             "",
                                             ""};
  for (int row = 1; row <= TextScreen::Rows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const std::string& text = expected[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(trimmed(shown.screen, row), text);
    // Colour is checked only on rows that hold text, over the trimmed length. For example, " 1-
    // Spanish" gives columns 1 to 11 in foreground 15.
    if (!text.empty()) {
      EXPECT_EQ(shown.screen.uniformForeground(row, 1, static_cast<int>(text.size())), 15);
    }
  }
  // The cursor is expected at row 10, column 1, the row just below the last entry.
  EXPECT_EQ(shown.screen.cursorRow(), 10);
  EXPECT_EQ(shown.screen.cursorColumn(), 1);
  // The snapshot is taken while the menu still waits, before any key, so the language is still 0.
  EXPECT_EQ(shown.language, 0);
}

struct LanguageCase {
  const char* name;
  const char* key;
  // The value state.language must hold after the key. In all four cases it equals the key's digit.
  int language;
  std::vector<std::string> entries;  // rows 2, 4 and 6, as UTF-8
};

class MainMenuLanguageTest : public MainTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MainMenuLanguageTest, KeyChoosesTheLanguageOfTheMainMenu) {
  const LanguageCase& c = GetParam();
  Snapshot shown;
  // The snapshot waits for the third main-menu entry in the chosen language, which only the main
  // menu drawn after the key can show.
  user.whenShows(LanguageMenuShown).press(c.key).whenShows(c.entries[2]).call(take(shown)).close();
  runMain();

  ASSERT_TRUE(shown.taken);
  EXPECT_EQ(shown.language, c.language);
  for (int row = 1; row <= TextScreen::Rows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const bool entryRow = row == 2 || row == 4 || row == 6;
    // Row / 2 - 1 maps rows 2, 4 and 6 to entries 0, 1 and 2; for example, row 4 gives entry 1.
    // Every odd row and every row past 6 must be blank.
    const std::string expected = entryRow ? c.entries[static_cast<std::size_t>(row / 2 - 1)] : "";
    EXPECT_EQ(trimmed(shown.screen, row), expected);
    if (entryRow) {
      // Columns 1 to 16 are checked on each entry row, whatever the entry's length.
      EXPECT_EQ(shown.screen.uniformForeground(row, 1, 16), 15);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MainMenuLanguageTest,
    ::testing::Values(
        LanguageCase{"Spanish",
                     "1",
                     1,
                     {" 1- Extracción limpia (old,new)",
                      " 2- Extracción bruta (.rpy direct, fase 'BETA')", " 3- Menú antiguo"}},
        LanguageCase{"English",
                     "2",
                     2,
                     {" 1- Clean extraction (old,new)", " 2- Gross extraction (.rpy direct 'BETA')",
                      " 3- Old menu"}},
        LanguageCase{"Portuguese",
                     "3",
                     3,
                     {" 1- Extracçâo limpa (old,new)", " 2- Extracçâo bruta (.rpy direct 'BETA')",
                      " 3- Menu antigo"}},
        LanguageCase{"Italian",
                     "4",
                     4,
                     {" 1- Estrazione pulita (old,new)",
                      " 2- Estrazione lorda (.rpy direct 'BETA')", " 3- Vecchio menu"}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
      // Each instance is named after its case, so a failure names the language.
      return std::string(info.param.name);
    });

// Portuguese is chosen because its first entry holds non-ASCII letters at columns 11 and 12.
TEST_F(MenuTest, MainMenuEntriesAreCodePage437Bytes) {
  Snapshot shown;
  user.whenShows(LanguageMenuShown)
      .press("3")
      .whenShows(" 3- Menu antigo")
      .call(take(shown))
      .close();
  runMain();
  ASSERT_TRUE(shown.taken);
  // " 1- Extracçâo": ç is byte 0x87 and â is 0x83 on the screen.
  EXPECT_EQ(shown.screen.cell(2, 11).character, 0x87);
  EXPECT_EQ(shown.screen.cell(2, 12).character, 0x83);
}

// The key is a Text so that it can hold a two-byte key whose first byte is zero. A bare const
// char* would stop at that zero, hence Text("\0H", 2) with an explicit length below.
struct RedrawCase {
  const char* name;
  Text key;
  bool opensLink;
};

class LanguageMenuRedrawTest : public MainTest, public ::testing::WithParamInterface<RedrawCase> {};

// The screen is wiped just before the key, so seeing the menu again shows it
// was drawn again; the option set meanwhile goes back to 0 with the drawing.
TEST_P(LanguageMenuRedrawTest, KeyDrawsTheMenuAgain) {
  const RedrawCase& c = GetParam();
  Snapshot again;
  // Wiping the screen and setting option to 7 just before the key means the second marker can only
  // appear if the menu is drawn again, and option 0 afterwards shows that the drawing reset it.
  user.whenShows(LanguageMenuShown)
      .call([this] {
        io.clearScreen();
        state.option = 7;
      })
      .press(c.key)
      .whenShows(LanguageMenuShown)
      .call(take(again))
      .close();
  runMain();

  ASSERT_TRUE(again.taken);
  EXPECT_EQ(trimmed(again.screen, 1), " 1- Spanish");
  EXPECT_EQ(trimmed(again.screen, 9), " 9- Link to tutorial");
  // None of these keys picks a language, so language stays 0.
  EXPECT_EQ(again.language, 0);
  EXPECT_EQ(again.option, 0);
  if (c.opensLink) {
    ASSERT_EQ(user.openedLinks().size(), 1u);
    // An rfind from position 0 that returns 0 means the link starts with the scheme. Only the
    // scheme is checked.
    EXPECT_EQ(user.openedLinks()[0].rfind("https://", 0), 0u) << user.openedLinks()[0];
  } else {
    EXPECT_TRUE(user.openedLinks().empty());
  }
}

// The keys are all outside 1 to 4: Enter, a letter, the digits 5 and 0, a two-byte arrow key, and
// 9, which also opens the link.
INSTANTIATE_TEST_SUITE_P(
    Keys, LanguageMenuRedrawTest,
    ::testing::Values(RedrawCase{"Enter", "\r", false}, RedrawCase{"Letter", "x", false},
                      RedrawCase{"Digit5", "5", false}, RedrawCase{"Digit0", "0", false},
                      RedrawCase{"ArrowUp", Text("\0H", 2), false}, RedrawCase{"Link", "9", true}),
    [](const ::testing::TestParamInfo<RedrawCase>& info) { return std::string(info.param.name); });

TEST_F(MenuTest, KeysTypedAheadOfTheLanguageMenuAreDiscarded) {
  Snapshot later;
  // "x" draws the menu again, which empties the buffer: the "2" behind it is lost.
  user.whenShows(LanguageMenuShown).press("x").press("2").after(1000).call(take(later)).close();
  runMain();
  ASSERT_TRUE(later.taken);
  // Language 0 and the language menu still on row 3 show that the "2" was lost.
  EXPECT_EQ(later.language, 0);
  EXPECT_EQ(trimmed(later.screen, 3), " 2- English");
}

// Only a key pressed during a pass of the main menu's wait chooses; one that
// was waiting already is thrown away with the buffer.
TEST_F(MenuTest, MainMenuTakesNoKeyTypedAhead) {
  Snapshot later;
  // "2" picks English and "1" follows right behind it. A second after the main menu shows, row 6
  // still holds its third entry.
  user.whenShows(LanguageMenuShown)
      .press("2")
      .press("1")
      .whenShows(MainMenuShown)
      .after(1000)
      .call(take(later))
      .close();
  runMain();
  ASSERT_TRUE(later.taken);
  EXPECT_EQ(trimmed(later.screen, 6), " 3- Old menu");
}

// Values are put into the state before the first main menu and again before a direct extraction.
// Each later drawing of the main menu must empty them again.
TEST_F(MenuTest, MainMenuClearsSeenTableAndForgetsTheCurrentFile) {
  Snapshot first;
  Snapshot afterExtraction;
  std::int64_t seenCount = -1;
  user.whenShows(LanguageMenuShown)
      .call([this] {
        // The seeded cells include row 5 and column 2, so the check covers more than the first
        // cell.
        state.seenTable.at(1, 1) = "old text";
        state.seenTable.at(5, 1) = "another";
        state.seenTable.at(5, 2) = "its pair";
        state.seenCount = 5;
        state.nombrearchivo = "/somewhere/script.rpy";
      })
      .press("2")
      .whenShows(MainMenuShown)
      .call([&] {
        take(first)();
        // The count is copied inside the action and checked after runMain, when it must be 0.
        seenCount = state.seenCount;
        EXPECT_EQ(state.seenTable.get(1, 1), "");
        EXPECT_EQ(state.seenTable.get(5, 1), "");
        EXPECT_EQ(state.seenTable.get(5, 2), "");
        EXPECT_EQ(state.nombrearchivo, "");
        // Direct extraction leaves texts behind; the menu shown after it clears them.
        state.seenTable.at(2, 1) = "written by the extraction";
        state.seenCount = 2;
        state.nombrearchivo = "/somewhere/else.rpy";
      })
      .press("2")
      .whenShows("Drag the files to this window")
      .drop({file("game.rpy", "    e \"Hello\"\n")})
      .press("x")
      .whenShows("FINISHED")
      .press("y")
      .whenShows(MainMenuShown)
      .call([&] {
        take(afterExtraction)();
        EXPECT_EQ(state.seenTable.get(2, 1), "");
        EXPECT_EQ(state.seenCount, 0);
        EXPECT_EQ(state.nombrearchivo, "");
      })
      .close();
  runMain();
  ASSERT_TRUE(first.taken);
  ASSERT_TRUE(afterExtraction.taken);
  EXPECT_EQ(seenCount, 0);
  // The English entry after the extraction shows that the language outlived the second drawing.
  EXPECT_EQ(trimmed(afterExtraction.screen, 2), " 1- Clean extraction (old,new)");
}

// Neither the start-up nor the language menu switches acceptance on: a drop
// onto the first language menu is refused, and one onto the main menu stays
// pending.
TEST_F(MenuTest, DropsAreAcceptedFromTheFirstMainMenuOn) {
  const std::string path = file("script.rpy", "    old \"Hello\"\r\n");
  int pendingInLanguageMenu = -1;
  int pendingInMainMenu = -1;
  user.whenShows(LanguageMenuShown)
      .drop({path})
      .call([&] { pendingInLanguageMenu = io.droppedCount(); })
      .press("2")
      .whenShows(MainMenuShown)
      .drop({path})
      .call([&] { pendingInMainMenu = io.droppedCount(); })
      .close();
  runMain();
  // A count of 0 means the drop onto the language menu was refused; a count of 1 means the main
  // menu's drop of one path is still pending.
  EXPECT_EQ(pendingInLanguageMenu, 0);
  EXPECT_EQ(pendingInMainMenu, 1);
}

struct DropThenKeyCase {
  const char* name;
  std::vector<Text> keys;  // pressed one by one in the main menu after the drop
  bool countShown;         // the drop screen shows the count of that drop
};

class MainMenuDropTest : public MainTest, public ::testing::WithParamInterface<DropThenKeyCase> {};

// A drop made while the main menu waits survives only into DropScreen: any
// other key draws the menu again, which finishes it.
TEST_P(MainMenuDropTest, DropWhileTheMenuWaits) {
  const DropThenKeyCase& c = GetParam();
  const std::string path = file("script.rpy", "    old \"Hello\"\r\n");
  Snapshot dropScreen;
  int pendingAtDropScreen = -1;
  // The script is built in steps: the drop in the main menu, then each key 300 ms apart, so only
  // the keys before "1" decide the drop's fate.
  user.whenShows(LanguageMenuShown).press("2").whenShows(MainMenuShown).drop({path});
  for (const Text& key : c.keys) user.after(300).press(key);
  // The drop screen is matched by its prefix. Half a second later the snapshot and the pending
  // count are taken.
  user.whenShows("Drag the files").after(500).call([&] {
    take(dropScreen)();
    pendingAtDropScreen = io.droppedCount();
  });
  user.close();
  runMain();

  ASSERT_TRUE(dropScreen.taken);
  EXPECT_EQ(trimmed(dropScreen.screen, 2), " Drag the files to this window");
  // Only when "1" comes first does row 3 show the count of the drop, " 1  archivos", with one file
  // pending; otherwise row 3 is blank and none is pending.
  EXPECT_EQ(trimmed(dropScreen.screen, 3), c.countShown ? " 1  archivos" : "");
  EXPECT_EQ(pendingAtDropScreen, c.countShown ? 1 : 0);
}

// Only Key1 presses "1" at once. The others first press a letter, Enter, the digit 4 or a two-byte
// arrow key.
INSTANTIATE_TEST_SUITE_P(Keys, MainMenuDropTest,
                         ::testing::Values(DropThenKeyCase{"Key1", {"1"}, true},
                                           DropThenKeyCase{"LetterThenKey1", {"x", "1"}, false},
                                           DropThenKeyCase{"EnterThenKey1", {"\r", "1"}, false},
                                           DropThenKeyCase{"Digit4ThenKey1", {"4", "1"}, false},
                                           DropThenKeyCase{
                                               "ArrowThenKey1", {Text("\0P", 2), "1"}, false}),
                         [](const ::testing::TestParamInfo<DropThenKeyCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lintrove
