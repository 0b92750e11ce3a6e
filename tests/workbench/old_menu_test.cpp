// The old menu, run from Main on the headless backend: its screen in each
// language, the current file taken from drops, the keys without a step, key
// 0, the keys left waiting after a step, a table file edited and loaded in a
// later run, two scripts in two folders one after the other, and a whole
// translation done by hand.
#include "workbench/old_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/script_lines.h"
#include "tests/workbench/main_runner.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::linesOf;
using testing::MainTest;
using testing::mergedLineFor;
using testing::readBytes;
using testing::Snapshot;
using testing::trimmed;
using testing::writeBytes;

constexpr const char* LanguageMenuShown = " 9- Link to tutorial";
constexpr const char* EnglishDragLine = " Drag the file to this window";
const std::string Rule(74, '-');

// Main-menu entry 3 in each language, which shows that menu is waiting.
const char* const MainMenuShown[] = {"", " 3- Menú antiguo", " 3- Old menu", " 3- Menu antigo",
                                     " 3- Vecchio menu"};

class OldMenuTest : public MainTest {
 protected:
  // The language of `languageKey`, then key 3 of the main menu, with
  // `pending` dropped while the main menu waits.
  void openOldMenu(const char* languageKey, const std::vector<Text>& pending = {}) {
    user.whenShows(LanguageMenuShown).press(languageKey);
    user.whenShows(MainMenuShown[languageKey[0] - '0']);
    if (!pending.empty()) user.drop(pending);
    user.press("3");
  }
  void openEnglishOldMenuOn(const Text& current) {
    openOldMenu("2", {current});
    user.whenShows(current);
  }
  std::string folder(std::string_view name) {
    const std::string path = dir.file(name);
    std::filesystem::create_directory(path);
    return path;
  }
};

// ---- The screen -------------------------------------------------------------

struct ExpectedRow {
  std::string text;  // trimmed, UTF-8
  int colour;        // over the whole text; -1 for a blank row
};

struct LayoutCase {
  const char* name;
  const char* languageKey;
  std::vector<ExpectedRow> rows;  // rows 1 to 10
  int fileRow;
};

constexpr const char* ShortFile = "/q.rpy";  // shorter than every drag line

class OldMenuLayoutTest : public OldMenuTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OldMenuLayoutTest, EntriesRulesDragLineAndTheCurrentFileInTheirColours) {
  const LayoutCase& c = GetParam();
  Snapshot shown;
  openOldMenu(c.languageKey, {ShortFile});
  user.whenShows(ShortFile).call(take(shown)).close();
  runMain();

  ASSERT_TRUE(shown.taken);
  ASSERT_EQ(c.rows.size(), 10u);
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const ExpectedRow& expected = c.rows[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(trimmed(shown.screen, row), expected.text);
    const int fileLength = static_cast<int>(std::string_view(ShortFile).size());
    if (row == c.fileRow) {
      EXPECT_EQ(shown.screen.uniformForeground(row, 1, fileLength), 44);
      // What the file leaves of the line under it keeps that line's colour.
      const int length = static_cast<int>(expected.text.size());
      if (length > fileLength) {
        EXPECT_EQ(shown.screen.uniformForeground(row, fileLength + 1, length), expected.colour);
      }
      continue;
    }
    if (expected.colour < 0) continue;
    // Count columns, not bytes: the accented letters are one cell each.
    int columns = 0;
    for (const unsigned char byte : expected.text) columns += (byte & 0xC0) != 0x80;
    EXPECT_EQ(shown.screen.uniformForeground(row, 1, columns), expected.colour);
  }
  EXPECT_EQ(trimmed(shown.screen, 11), "");
  EXPECT_EQ(shown.screen.foreground(), 44);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OldMenuLayoutTest,
    ::testing::Values(
        LayoutCase{
            "Spanish",
            "1",
            {{" Divide el texto --------------> = 1, Combina  el texto -------------> = 4", 2},
             {" Extraer texto de línea superior = 2", 2},
             {" Extraer texto de línea inferior = 3, Combinar texto en linea inferior = 6", 2},
             {Rule, 15},
             {" Preparar texto = 7, Corregir texto = 8,  Cambiar extensiones = 9", 2},
             {" Crear nuevo archivo de traducción = 0", 2},
             {Rule, 15},
             {" Arrastra el archivo hasta esta ventana", 7},
             {ShortFile, 44},
             {"", -1}},
            9},
        LayoutCase{
            "English",
            "2",
            {{" Split text -------------------> = 1, Combine text ------------------> = 4", 2},
             {" Extract text from top line = 2", 2},
             {" Extract text from bottom line   = 3, Merge text on bottom line = 6", 2},
             {Rule, 15},
             {" Prepare text = 7, Correct text = 8,  Change extensions = 9", 2},
             {" Create new translation file = 0", 2},
             {Rule, 15},
             {EnglishDragLine, 7},
             {ShortFile, 44},
             {"", -1}},
            9},
        LayoutCase{
            "Portuguese",
            "3",
            {{" Dividir o texto --------------> = 1, Fundir texto ------------------> = 4", 2},
             {" Extrair texto da linha superior = 2", 2},
             {" Extrair texto da linha de fundo = 3, Fundir texto na linha de fundo = 6", 2},
             {Rule, 15},
             {" Preparar texto = 7, Texto correto = 8,  Modificar extensôes = 9", 2},
             {" Criar novo ficheiro de traduçâo = 0", 2},
             {Rule, 15},
             {" Arraste o ficheiro para esta janela", 7},
             {ShortFile, 44},
             {"", -1}},
            9},
        // The extra line and the 76-character line scroll the first entry
        // away, and the current file covers the start of the drag line.
        LayoutCase{
            "Italian",
            "4",
            {{" Estrarre il testo dalla linea superiore = 2", 2},
             {" Estrarre il testo dalla linea di fondo = 3", 2},
             {" Unire il testo sulla linea di fondo    = 6", 2},
             {Rule, 15},
             {" Preparare il testo = 7, Corregge il testo = 8,  Cambiare le estensioni = 9", 2},
             {"", -1},
             {" Creare un nuovo file di traduzione = 0", 2},
             {Rule, 15},
             {"/q.rpyina il file in questa finestra", 7},
             {"", -1}},
            9}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// ---- The current file from drops ---------------------------------------------

// Calls `onSleep` at every slice of every wait, so a test sees each pass.
class SamplingBackend : public HeadlessBackend {
 public:
  std::function<void()> onSleep;
  void sleepMs(std::int64_t ms) override {
    HeadlessBackend::sleepMs(ms);
    if (onSleep) onSleep();
  }
};

TEST(OldMenuDropTest, EachPassTakesTheNextDroppedFileAndTheLastOneStays) {
  SamplingBackend sampled;
  Platform io(sampled);
  State& state = testing::sharedState();
  state.reset();
  Workbench wb{io, state};

  // Every current file the old menu has held, in order.
  std::vector<Text> held;
  sampled.onSleep = [&] {
    if (!state.nombrearchivo.empty() && (held.empty() || held.back() != state.nombrearchivo)) {
      held.push_back(state.nombrearchivo);
    }
  };
  Snapshot settled;
  int pendingAfter = -1;
  sampled.whenShows(LanguageMenuShown)
      .press("2")
      .whenShows(MainMenuShown[2])
      .drop({"/pending.rpy"})
      .press("3")
      .whenShows("/pending.rpy")
      .drop({"/drop/one.rpy", "/drop/folder", "/drop/three.rpy"})
      .whenShows("/drop/three.rpy")
      .after(500)
      .drop({"/later.rpy"})
      .whenShows("/later.rpy")
      .after(500)
      .call([&] {
        settled.screen = io.screen();
        settled.taken = true;
        pendingAfter = io.droppedCount();
      })
      .close();
  EXPECT_THROW(Main(wb), WindowClosed);

  const std::vector<Text> expected = {"/pending.rpy", "/drop/one.rpy", "/drop/folder",
                                      "/drop/three.rpy", "/later.rpy"};
  EXPECT_EQ(held, expected);
  ASSERT_TRUE(settled.taken);
  EXPECT_EQ(trimmed(settled.screen, 9), "/later.rpy");
  EXPECT_EQ(trimmed(settled.screen, 8), EnglishDragLine);
  EXPECT_EQ(pendingAfter, 0);  // fetching the last path finished the drop
  io.closeAllFiles();
}

// ---- Keys -------------------------------------------------------------------

struct RedrawCase {
  const char* name;
  Text key;
  int optionAfter;
};

class RedrawTest : public OldMenuTest, public ::testing::WithParamInterface<RedrawCase> {};

// The screen is wiped before the key, so seeing the menu again shows it was
// drawn again; Enter takes no value, key 5 runs its empty step.
TEST_P(RedrawTest, KeyDrawsTheMenuAgainWithTheSameFile) {
  const RedrawCase& c = GetParam();
  const std::string current = file("game.rpy", "    old \"Hi\"\r\n");
  Snapshot again;
  openEnglishOldMenuOn(current);
  user.call([this] {
        io.clearScreen();
        state.option = 7;
      })
      .press(c.key)
      .whenShows(EnglishDragLine)
      .call(take(again))
      .close();
  runMain();

  ASSERT_TRUE(again.taken);
  EXPECT_EQ(again.option, c.optionAfter);
  EXPECT_EQ(trimmed(again.screen, 8), EnglishDragLine);
  EXPECT_EQ(state.nombrearchivo, current);
  EXPECT_FALSE(exists(current + "E"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RedrawTest, ::testing::Values(RedrawCase{"Enter", "\r", 7}, RedrawCase{"Key5", "5", 5}),
    [](const ::testing::TestParamInfo<RedrawCase>& info) { return std::string(info.param.name); });

struct NoStepCase {
  const char* name;
  Text key;
  bool fileExists;
  int option;
};

void PrintTo(const NoStepCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyWithoutStepTest : public OldMenuTest, public ::testing::WithParamInterface<NoStepCase> {};

TEST_P(KeyWithoutStepTest, ExistingFileRestartsMissingFileWaitsForAKey) {
  const NoStepCase& c = GetParam();
  const std::string current = dir.file("game.rpy");
  if (c.fileExists) writeBytes(current, "    old \"Hi\"\r\n");
  Snapshot shown;
  Snapshot after;
  openEnglishOldMenuOn(current);
  user.press(c.key);
  if (c.fileExists) {
    user.whenShows("It can not be done")
        .call(take(shown))
        .whenShows(LanguageMenuShown)
        .call(take(after))
        .close();
  } else {
    user.whenShows("No existe.")
        .call(take(shown))
        .press("y")
        .whenShows(EnglishDragLine)
        .after(300)
        .call(take(after))
        .close();
  }
  runMain();

  ASSERT_TRUE(shown.taken);
  ASSERT_TRUE(after.taken);
  if (c.fileExists) {
    // The extraction step was entered without a call: its end restarts.
    EXPECT_EQ(trimmed(shown.screen, 1), "It can not be done");
    EXPECT_EQ(shown.screen.uniformForeground(1, 1, 18), 7);
    EXPECT_EQ(shown.option, c.option);
    EXPECT_EQ(after.language, 0);
    EXPECT_FALSE(exists(current + "E"));
    EXPECT_FALSE(exists(current + "E1"));
    EXPECT_FALSE(exists(dir.file("Definiciones.txt")));
    return;
  }
  const int pathLength = static_cast<int>(current.size());
  EXPECT_EQ(trimmed(shown.screen, 1), "Por defecto " + current);
  EXPECT_EQ(shown.screen.uniformForeground(1, 1, 12), 7);
  EXPECT_EQ(shown.screen.uniformForeground(1, 13, 12 + pathLength), 9);
  EXPECT_EQ(trimmed(shown.screen, 2), "");
  EXPECT_EQ(trimmed(shown.screen, 3), "");
  EXPECT_EQ(trimmed(shown.screen, 4), "No existe.");
  EXPECT_EQ(shown.screen.uniformForeground(4, 1, 10), 9);
  EXPECT_EQ(shown.option, c.option);
  EXPECT_EQ(trimmed(after.screen, 9), current);
  EXPECT_EQ(after.language, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyWithoutStepTest,
    ::testing::Values(NoStepCase{"Key4Existing", "4", true, 4},
                      NoStepCase{"Key4Missing", "4", false, 4},
                      NoStepCase{"LetterExisting", "j", true, 0},
                      NoStepCase{"LetterMissing", "j", false, 0},
                      NoStepCase{"ExtendedKeyMissing", Text("\0H", 2), false, 0}),
    [](const ::testing::TestParamInfo<NoStepCase>& info) { return std::string(info.param.name); });

// One call handles one key and names the old menu next; what the key printed
// is still on the screen then.
TEST_F(OldMenuTest, Key5PrintsTheCurrentFileAndRunsNothing) {
  state.language = 2;
  state.nombrearchivo = dir.file("game.rpy");
  user.after(300).press("5");
  EXPECT_EQ(OldMenu(wb), Screen::OldMenu);
  const TextScreen screen = io.screen();
  const int pathLength = static_cast<int>(state.nombrearchivo.size());
  EXPECT_EQ(trimmed(screen, 1), "Por defecto " + state.nombrearchivo);
  EXPECT_EQ(screen.uniformForeground(1, 1, 12), 7);
  EXPECT_EQ(screen.uniformForeground(1, 13, 12 + pathLength), 9);
  for (int row = 2; row <= TextScreen::Rows; ++row) EXPECT_EQ(trimmed(screen, row), "");
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_EQ(screen.foreground(), 9);
  EXPECT_EQ(state.option, 5);
}

// Without a current file no key prints anything or runs a step.
TEST_F(OldMenuTest, WithoutACurrentFileAKeyOnlyDrawsTheMenuAgain) {
  writeBytes(dir.file("stray.rpy"), "    old \"Hi\"\r\n");
  Snapshot again;
  openOldMenu("2");
  user.whenShows(EnglishDragLine)
      .call([this] { io.clearScreen(); })
      .press("7")
      .whenShows(EnglishDragLine)
      .call(take(again))
      .close();
  runMain();
  ASSERT_TRUE(again.taken);
  EXPECT_EQ(again.option, 7);
  EXPECT_EQ(trimmed(again.screen, 9), "");
  EXPECT_EQ(state.nombrearchivo, "");
  EXPECT_EQ(state.expressionSwitch, "");  // PrepareText did not run
}

// ---- Key 0 ------------------------------------------------------------------

// Key 0 runs direct script extraction first; its first dropped path becomes
// the current file, and "Por defecto " follows the extraction's last line.
TEST_F(OldMenuTest, Key0ExtractsThenShowsTheFirstDroppedPath) {
  const std::string subfolder = folder("sub");
  const std::string script = file("script.rpy", "label start:\n    e \"Hello there.\"\n");
  Snapshot prompt;
  Snapshot shown;
  Snapshot after;
  openEnglishOldMenuOn(file("earlier.rpy", "x"));
  user.press("0")
      .whenShows(" Drag the files to this window")
      .call(take(prompt))
      .drop({subfolder, script})
      .whenShows("  archivos")
      .press("k")
      .whenShows("FINISHED")
      // Shift: a character key would stay waiting past the "No existe." key
      // wait and act as a menu key afterwards.
      .pressModifier()
      .whenShows("No existe.")
      .call(take(shown))
      .press("k")
      .whenShows(EnglishDragLine)
      .after(300)
      .call(take(after))
      .close();
  runMain();

  ASSERT_TRUE(prompt.taken);
  EXPECT_EQ(prompt.screen.uniformForeground(2, 2, 31), 7);  // the old menu's grey
  ASSERT_TRUE(shown.taken);
  // The reminder's last line, then the path, two empty lines and the answer.
  int row = 1;
  while (row < 10 && !trimmed(shown.screen, row).starts_with("Por defecto ")) ++row;
  ASSERT_LT(row, 7) << shown.screen.dump();
  EXPECT_EQ(trimmed(shown.screen, row - 1),
            " but it must match the name of the directory you use for your translation.");
  EXPECT_EQ(trimmed(shown.screen, row), "Por defecto " + subfolder);
  EXPECT_EQ(shown.screen.uniformForeground(row, 1, 12), 2);  // as the extraction left it
  EXPECT_EQ(shown.screen.uniformForeground(row, 13, 12 + static_cast<int>(subfolder.size())), 9);
  EXPECT_EQ(trimmed(shown.screen, row + 1), "");
  EXPECT_EQ(trimmed(shown.screen, row + 2), "");
  EXPECT_EQ(trimmed(shown.screen, row + 3), "No existe.");
  EXPECT_EQ(shown.screen.uniformForeground(row + 3, 1, 10), 9);
  EXPECT_EQ(shown.option, 0);

  ASSERT_TRUE(after.taken);
  EXPECT_EQ(trimmed(after.screen, 9), subfolder);
  const std::string written = readBytes(dir.file("NuevosTextos.rpy"));
  EXPECT_TRUE(written.starts_with("translate spanish strings:\n\n")) << written;
  EXPECT_NE(written.find("Hello there."), std::string::npos) << written;
}

TEST_F(OldMenuTest, Key0WithAnExistingFirstFileEndsInTheRestart) {
  const std::string script = file("script.rpy", "label start:\n    e \"Hello there.\"\n");
  Snapshot message;
  openEnglishOldMenuOn(dir.file("earlier.rpy"));
  user.press("0")
      .whenShows(" Drag the files to this window")
      .drop({script})
      .whenShows("  archivos")
      .press("k")
      .whenShows("FINISHED")
      .press("k")
      .whenShows("It can not be done")
      .call(take(message))
      .whenShows(LanguageMenuShown)
      .close();
  runMain();
  ASSERT_TRUE(message.taken);
  EXPECT_TRUE(exists(dir.file("NuevosTextos.rpy")));
  EXPECT_FALSE(exists(dir.file("NuevosTextos.txt")));
  EXPECT_FALSE(exists(script + "E"));
  EXPECT_EQ(state.nombrearchivo, "");  // forgotten by the restart
}

// Only the drop that direct extraction took its files from is finished when
// it returns: one made while its finished screen waits for the key stays
// pending and becomes the current file at the menu's next pass, even when it
// drops the same files again.
struct LaterDropCase {
  const char* name;
  bool sameFilesAgain;
};

class Key0LaterDropTest : public OldMenuTest,
                          public ::testing::WithParamInterface<LaterDropCase> {};

TEST_P(Key0LaterDropTest, DropDuringTheClosingWaitStaysPending) {
  const std::string subfolder = folder("sub");
  const std::string script = file("script.rpy", "label start:\n    e \"Hello there.\"\n");
  const std::string later = file("later.rpy", "    old \"Hi\"\r\n");
  const std::vector<Text> laterDrop =
      GetParam().sameFilesAgain ? std::vector<Text>{subfolder, script} : std::vector<Text>{later};
  Snapshot after;
  openEnglishOldMenuOn(file("earlier.rpy", "x"));
  user.press("0")
      .whenShows(" Drag the files to this window")
      .drop({subfolder, script})
      .whenShows("  archivos")
      .press("k")
      .whenShows("FINISHED")
      .drop(laterDrop)
      .after(200)
      .pressModifier()
      // The first dropped path, a folder, is the current file for the key.
      .whenShows("No existe.")
      .press("k")
      .whenShows(EnglishDragLine)
      .after(1000)
      .call(take(after))
      .close();
  runMain();

  ASSERT_TRUE(after.taken);
  // The later drop was taken in order: its last file is the current one.
  EXPECT_EQ(trimmed(after.screen, 9), laterDrop.back());
  EXPECT_EQ(state.nombrearchivo, laterDrop.back());
  EXPECT_EQ(io.input().droppedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drops, Key0LaterDropTest,
                         ::testing::Values(LaterDropCase{"AnotherFile", false},
                                           LaterDropCase{"SameFilesAgain", true}),
                         [](const ::testing::TestParamInfo<LaterDropCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Keys left waiting after a step -------------------------------------------

struct WaitingKeysCase {
  const char* name;
  std::vector<Text> keys;  // pressed together at the extraction's finished screen
  bool extensionsChanged;
};

class WaitingKeysTest : public OldMenuTest,
                        public ::testing::WithParamInterface<WaitingKeysCase> {};

// The first key ends the step's key wait and is taken away by the drawing;
// the others are read one per pass, and each drawing takes one away again.
TEST_P(WaitingKeysTest, OnlyKeysBeyondTheOneTheDrawingTakesAct) {
  const WaitingKeysCase& c = GetParam();
  const std::string script = file("game.rpy", "    old \"Hi\"\r\n    new \"\"\r\n");
  const std::string merged = file("game.rpyS", "merged\r\n");
  openEnglishOldMenuOn(script);
  user.press("2").whenShows("FINISHED");
  for (const Text& key : c.keys) user.press(key);
  user.whenShows(EnglishDragLine).after(1000).close();
  runMain();

  if (c.extensionsChanged) {
    EXPECT_EQ(readBytes(script), "merged\r\n");
    EXPECT_FALSE(exists(merged));
    EXPECT_FALSE(exists(script + "E"));
  } else {
    EXPECT_EQ(readBytes(script), "    old \"Hi\"\r\n    new \"\"\r\n");
    EXPECT_TRUE(exists(merged));
    EXPECT_EQ(readBytes(script + "E"), "Hi\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WaitingKeysTest,
    ::testing::Values(WaitingKeysCase{"KeyEndingTheFinishedScreenDoesNotAct", {"9"}, false},
                      WaitingKeysCase{"SecondKeyActs", {"x", "9"}, true},
                      WaitingKeysCase{
                          "KeyAfterAnEmptyStepIsTakenByItsDrawing", {"x", "5", "9"}, false}),
    [](const ::testing::TestParamInfo<WaitingKeysCase>& info) {
      return std::string(info.param.name);
    });

// ---- A table file edited, loaded in a later run -------------------------------

// The rows that the extraction writes for the script of the cases below.
const std::string FriendRow = "[friend]      ,          <a1>\r\n";
const std::string HeroRow = "[hero]        ,          <a2>\r\n";
const std::string FoeRow = "[foe]         ,          <a3>\r\n";

struct EditedTableCase {
  const char* name;
  std::string table;     // "Definiciones.txt" as the later run finds it
  std::string prepared;  // "E" after the preparation
};

void PrintTo(const EditedTableCase& c, std::ostream* out) {
  *out << c.name;
}

class EditedTableTest : public OldMenuTest,
                        public ::testing::WithParamInterface<EditedTableCase> {};

// One run extracts the script (2) and is closed; then the table file is
// edited. A later start prepares (7), the user translates "E", and correction
// (8), merge (6) and the change of extensions (9) follow. Each line of the
// table is one row: the name of a row left without a code stays in the text,
// every other row keeps its own code, and all names reach the script.
TEST_P(EditedTableTest, EachLineIsOneRowAndEveryNameReachesTheScript) {
  const EditedTableCase& c = GetParam();
  const std::string script = file("game.rpy",
                                  "translate spanish strings:\r\n\r\n"
                                  "    old \"[friend], [hero] and [foe] win\"\r\n"
                                  "    new \"\"\r\n");
  const std::string table = dir.file("Definiciones.txt");
  openEnglishOldMenuOn(script);
  user.press("2").whenShows("FINISHED").press("k");
  user.whenShows(EnglishDragLine).close();
  runMain();

  ASSERT_EQ(readBytes(table), FriendRow + HeroRow + FoeRow);
  writeBytes(table, c.table);

  // The later run: a new window, and the state as at every start.
  testing::LaterRun later(state);
  std::string prepared;
  later.user.whenShows(LanguageMenuShown).press("2").whenShows(MainMenuShown[2]).drop({script});
  later.user.press("3").whenShows(script).press("7").whenShows("FINISHED").press("k");
  later.user.whenShows(EnglishDragLine)
      .call([&] {
        prepared = readBytes(script + "E");
        std::string translated = prepared;
        translated.replace(translated.find(" and "), 5, " y ");
        translated.replace(translated.find(" win"), 4, " ganan");
        writeBytes(script + "E", translated);
      })
      .press("8")
      .whenShows("FINISHED")
      .press("k");
  later.user.whenShows(EnglishDragLine).press("6").whenShows("FINISHED").press("k");
  later.user.whenShows(EnglishDragLine).press("9").whenShows(EnglishDragLine).after(500).close();
  later.runMain();
  later.io.closeAllFiles();

  EXPECT_EQ(prepared, c.prepared + "\r\n");
  EXPECT_EQ(readBytes(script),
            "translate spanish strings:\r\n\r\n"
            "    old \"[friend], [hero] and [foe] win\"\r\n"
            "    new \"[friend], [hero] y [foe] ganan\"\r\n");
  EXPECT_EQ(readBytes(table), c.table);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, EditedTableTest,
    ::testing::Values(
        EditedTableCase{"AsTheToolWroteIt", FriendRow + HeroRow + FoeRow,
                        "<a1>, <a2> and <a3> win"},
        EditedTableCase{"LastRowCutAfterTheName", FriendRow + HeroRow + "[foe]",
                        "<a1>, <a2> and [foe] win"},
        EditedTableCase{"LastRowCutAfterTheComma", FriendRow + HeroRow + "[foe]         ,",
                        "<a1>, <a2> and [foe] win"},
        EditedTableCase{"LastRowCutInTheBlanksBeforeTheCode",
                        FriendRow + HeroRow + "[foe]         ,     ", "<a1>, <a2> and [foe] win"},
        EditedTableCase{"LastCodeDeletedLineEndKept", FriendRow + HeroRow + "[foe]         ,\r\n",
                        "<a1>, <a2> and [foe] win"},
        EditedTableCase{"FirstRowWithoutAComma", "[friend]\r\n" + HeroRow + FoeRow,
                        "[friend], <a2> and <a3> win"},
        EditedTableCase{"MiddleRowWithoutAComma", FriendRow + "[hero]\r\n" + FoeRow,
                        "<a1>, [hero] and <a3> win"},
        EditedTableCase{"LastRowWithoutACommaLineEndKept", FriendRow + HeroRow + "[foe]\r\n",
                        "<a1>, <a2> and [foe] win"},
        EditedTableCase{"EmptyLineBetweenRows", FriendRow + "\r\n" + HeroRow + FoeRow,
                        "<a1>, <a2> and <a3> win"},
        EditedTableCase{"CrOnlyLineEnds",
                        "[friend]      ,          <a1>\r[hero]\r[foe]         ,          <a3>\r",
                        "<a1>, [hero] and <a3> win"}),
    [](const ::testing::TestParamInfo<EditedTableCase>& info) {
      return std::string(info.param.name);
    });

// ---- Two scripts in two folders, one after the other ----------------------------

// Each script was extracted and prepared in a run of its own, so each folder's
// table gives <a1> to another name. In a later run the user corrects (8) and
// splits (1) the first script, then drops the second and does the same: each
// step works beside the current file, so each gets its own folder's names
// back and its parts beside it.
TEST_F(OldMenuTest, EachScriptTakesItsOwnFoldersTableAndParts) {
  struct Script {
    std::string path;
    std::string name;  // its one bracketed name
  };
  const std::vector<Script> scripts = {
      {folder("first") + "/game.rpy", "[hero]"},
      {folder("second") + "/game.rpy", "[friend]"},
  };
  const auto folderOf = [](const Script& s) {
    return std::filesystem::path(s.path).parent_path().string() + "/";
  };
  // Presses `key` once the menu shows, not so soon that its drawing takes it.
  const auto pressOnMenu = [](HeadlessBackend& user, const char* key) {
    user.whenShows(EnglishDragLine).after(300).press(key);
  };

  for (const Script& s : scripts) {
    writeBytes(s.path, "    old \"" + s.name + " wins\"\r\n    new \"\"\r\n");
    testing::LaterRun run(state);
    run.user.whenShows(LanguageMenuShown).press("2").whenShows(MainMenuShown[2]).drop({s.path});
    run.user.press("3").whenShows(s.path);
    for (const char* key : {"2", "7"}) {
      pressOnMenu(run.user, key);
      run.user.whenShows("FINISHED").press("k");
    }
    run.user.whenShows(EnglishDragLine).after(300).close();
    run.runMain();
    ASSERT_EQ(readBytes(folderOf(s) + "Definiciones.txt"),
              s.name + std::string(14 - s.name.size(), ' ') + ",          <a1>\r\n");
    ASSERT_EQ(readBytes(s.path + "E"), "<a1> wins\r\n");
    writeBytes(s.path + "E", "<a1> gana\r\n");  // translated outside the tool
  }

  testing::LaterRun later(state);
  later.user.whenShows(LanguageMenuShown).press("2").whenShows(MainMenuShown[2]);
  later.user.press("3");
  for (const Script& s : scripts) {
    later.user.whenShows(EnglishDragLine).after(300).drop({s.path}).whenShows(s.path);
    pressOnMenu(later.user, "8");
    later.user.whenShows("FINISHED").press("k");
    pressOnMenu(later.user, "1");
  }
  later.user.whenShows(EnglishDragLine).after(300).close();
  later.runMain();
  later.io.closeAllFiles();

  for (const Script& s : scripts) {
    SCOPED_TRACE(s.path);
    EXPECT_EQ(readBytes(s.path + "E"), s.name + " gana\r\n");
    EXPECT_EQ(readBytes(folderOf(s) + "Texto 1.txt"), s.name + " gana\r\n");
  }
  EXPECT_FALSE(exists(dir.file("Texto 1.txt")));
}

// ---- A whole translation by hand ----------------------------------------------

// Drop the script, 2 (extract), 7 (prepare), translate "E" outside the tool,
// 8 (correct), 6 (merge), 9 (put the merged script in place).
TEST_F(OldMenuTest, WholeTranslationByHand) {
  const std::string source =
      readBytes(std::string(LINTROVE_TEST_DATA) + "/thequestion/game/tl/french/script.rpy");
  ASSERT_FALSE(source.empty());
  const std::string script = file("script.rpy", source);
  const std::string work = script + "E";
  std::string prepared;

  openEnglishOldMenuOn(script);
  user.press("2").whenShows("FINISHED").press("k");
  user.whenShows(EnglishDragLine).press("7").whenShows("FINISHED").press("k");
  user.whenShows(EnglishDragLine)
      .call([&] {
        // The translator's tool: "FR " in front of every text, markers kept.
        prepared = readBytes(work);
        std::string translated;
        for (const std::string& line : linesOf(prepared, "\r\n")) {
          translated += "FR " + line + "\r\n";
        }
        writeBytes(work, translated);
      })
      .press("8")
      .whenShows("FINISHED")
      .press("k");
  user.whenShows(EnglishDragLine).press("6").whenShows("FINISHED").press("k");
  user.whenShows(EnglishDragLine).press("9").whenShows(EnglishDragLine).after(500).close();
  runMain();

  // Preparation protected the bold tags before the translation.
  EXPECT_NE(prepared.find("<z3>Good Ending<z4>."), std::string::npos);
  for (const char* suffix : {"E", "E1", "EE", "S", "X", "E2"}) {
    EXPECT_FALSE(exists(script + suffix)) << suffix;
  }
  EXPECT_TRUE(exists(dir.file("Definiciones.txt")));

  const auto sourceLines = linesOf(source, "\n");
  const auto mergedLines = linesOf(readBytes(script), "\r\n");
  ASSERT_EQ(mergedLines.size(), sourceLines.size());
  int translated = 0;
  for (std::size_t index = 0; index < sourceLines.size(); ++index) {
    SCOPED_TRACE("line " + std::to_string(index + 1) + ": " + sourceLines[index]);
    const std::string expected =
        mergedLineFor(index > 0 ? sourceLines[index - 1] : "", sourceLines[index], "FR ");
    translated += expected != sourceLines[index];
    EXPECT_EQ(mergedLines[index], expected);
  }
  EXPECT_GT(translated, 50);
  EXPECT_NE(readBytes(script).find("\"FR {b}Good Ending{/b}.\""), std::string::npos);
}

}  // namespace
}  // namespace lintrove
