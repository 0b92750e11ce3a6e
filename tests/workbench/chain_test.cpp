// The clean-extraction chain, run from the language menu through Main as a
// user would, on copies of a real translation file: the user "translates" the
// work file (or its parts) between the two key presses by upper-casing it, and
// the merged script must carry that translation with its markup restored.
#include "workbench/chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/files.h"
#include "tests/support/chain_model.h"
#include "tests/workbench/main_runner.h"
#include "workbench/messages/chain.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::expectedMerge;
using testing::frenchScript;
using testing::MainTest;
using testing::MarkupBlock;
using testing::readBytes;
using testing::Snapshot;
using testing::splitLines;
using testing::translateInPlace;
using testing::trimmed;

constexpr const char* LanguageMenuShown = " 9- Link to tutorial";

// A file of many copies of the French script, each label made distinct.
std::string repeatedScript(int copies) {
  const std::vector<std::string> lines = splitLines(frenchScript());
  std::string out;
  for (int copy = 1; copy <= copies; ++copy) {
    for (const std::string& line : lines) {
      const bool label = line.starts_with("translate french ") && line.ends_with(":") &&
                         line != "translate french strings:";
      out += label ? line.substr(0, line.size() - 1) + "_" + std::to_string(copy) + ":" : line;
      out += "\n";
    }
  }
  return out;
}

std::set<std::string> filesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The rows of a prompt: its first text on row 2 from column 2, its second on
// row 4, both in white; nothing else on the screen.
void expectPrompt(const Snapshot& shown, const messages::ChainPrompt& prompt, int language) {
  ASSERT_TRUE(shown.taken);
  const std::string first = cp437ToUtf8(pick(prompt.first, language));
  const std::string second = cp437ToUtf8(pick(prompt.second, language));
  for (int row = 1; row <= TextScreen::Rows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const std::string expected = row == 2 ? " " + first : row == 4 ? second : "";
    EXPECT_EQ(trimmed(shown.screen, row), expected);
  }
  const int firstLength = static_cast<int>(pick(prompt.first, language).size());
  const int secondLength = static_cast<int>(pick(prompt.second, language).size());
  EXPECT_EQ(shown.screen.uniformForeground(2, 2, 1 + firstLength), 15);
  EXPECT_EQ(shown.screen.uniformForeground(4, 1, secondLength), 15);
}

// The closing text alone on row 2 from column 2, in grey.
void expectFinished(const Snapshot& shown, int language) {
  ASSERT_TRUE(shown.taken);
  const std::string text = cp437ToUtf8(pick(messages::ChainFinished, language));
  for (int row = 1; row <= TextScreen::Rows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(trimmed(shown.screen, row), row == 2 ? " " + text : "");
  }
  EXPECT_EQ(shown.screen.uniformForeground(2, 2, 1 + static_cast<int>(text.size())), 7);
  EXPECT_EQ(shown.option, 0);
}

struct LanguageRoute {
  const char* key;
  int language;
  const char* mainMenuShown;
  const char* dropPromptShown;
};

constexpr LanguageRoute Spanish{"1", 1, " 3- Menú antiguo",
                                " Arrastra los archivos hasta esta ventana"};
constexpr LanguageRoute English{"2", 2, " 3- Old menu", " Drag the files to this window"};
constexpr LanguageRoute Portuguese{"3", 3, " 3- Menu antigo",
                                   " Arraste os ficheiros para esta janela"};
constexpr LanguageRoute Italian{"4", 4, " 3- Vecchio menu",
                                " Trascinare i file in questa finestra"};

class ChainTest : public MainTest {
 protected:
  // From the language menu to the chain: the language, main-menu key 1, the
  // drop and a key once the drop screen counts the files.
  void dropOntoChain(const LanguageRoute& route, std::vector<Text> paths) {
    user.whenShows(LanguageMenuShown)
        .press(route.key)
        .whenShows(route.mainMenuShown)
        .press("1")
        .whenShows(route.dropPromptShown)
        .drop(std::move(paths))
        .whenShows(" archivos")
        .press("x");
  }

  // Two key downs, apart in time as a user makes them.
  void twoKeys() { user.press("a").after(200).press("b"); }

  std::string frenchCopy(std::string_view name, std::string_view extra = {}) {
    return file(name, frenchScript() + std::string(extra));
  }
};

// ---- The whole-file route ------------------------------------------------

TEST_F(ChainTest, OneFileWholeFileRouteMergesTheTranslationBesideTheScript) {
  const std::string script = frenchCopy("script.rpy", MarkupBlock);
  const std::string original = readBytes(script);
  Snapshot divide, whole, finished, menuAgain;
  dropOntoChain(English, {script});
  user.whenShows("1 - Divide the text.")
      .call(take(divide))
      .press("2")
      .whenShows("Now do the translation of the file")
      .call(take(whole))
      .call([&] { translateInPlace(script + "E"); });
  twoKeys();
  user.whenShows("Process completed")
      .call(take(finished))
      .press("x")
      .whenShows(English.mainMenuShown)
      .call(take(menuAgain))
      .close();
  runMain();

  expectPrompt(divide, messages::DividePrompt, 2);
  EXPECT_EQ(divide.option, 2);
  expectPrompt(whole, messages::WholeFilePrompt, 2);
  expectFinished(finished, 2);
  EXPECT_TRUE(menuAgain.taken);

  ASSERT_TRUE(exists(script + "S"));
  const std::vector<std::string> merged = splitLines(readBytes(script + "S"));
  const std::vector<std::string> expected = expectedMerge(original);
  ASSERT_EQ(merged.size(), expected.size());
  for (std::size_t at = 0; at < expected.size(); ++at) {
    EXPECT_EQ(merged[at], expected[at]) << "line " << at + 1;
  }
  // Spot checks of the markup, so that the expectation itself is pinned.
  EXPECT_NE(
      std::find(
          merged.begin(), merged.end(),
          R"(    s "{i}SCORE{/i}: 100%! WELL DONE, [player_name].\nSEE {color=#f00}YOU{/color} SOON, %(friend)s.")"),
      merged.end());
  EXPECT_NE(std::find(merged.begin(), merged.end(),
                      R"(    new "HELLO, [player_name]{w} AND \"%(friend)s\"")"),
            merged.end());
  EXPECT_NE(std::find(merged.begin(), merged.end(), "    \"{b}GOOD ENDING{/b}.\""), merged.end());

  // One dropped file: the script and the work files stay, no parts.
  EXPECT_EQ(readBytes(script), original);
  EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"script.rpy", "script.rpyE", "script.rpyE1",
                                                        "script.rpyS", "Definiciones.txt"}));
}

// ---- The divide route ----------------------------------------------------

TEST_F(ChainTest, DivideRouteSplitsTranslatesAndJoinsTheParts) {
  const std::string script = file("big.rpy", repeatedScript(70));
  const std::string original = readBytes(script);
  const std::string part1 = dir.file("Texto 1.txt");
  const std::string part2 = dir.file("Texto 2.txt");
  Snapshot parts;
  std::size_t part1Lines = 0, part2Lines = 0;
  bool part3 = true;
  dropOntoChain(Spanish, {script});
  user.whenShows("1 - Dividir el texto.")
      .press("1")
      .whenShows("Ahora haz la traducción de todas las partes")
      .call(take(parts))
      .call([&] {
        part1Lines = splitLines(readBytes(part1)).size();
        part2Lines = splitLines(readBytes(part2)).size();
        part3 = exists(dir.file("Texto 3.txt"));
        translateInPlace(part1);
        translateInPlace(part2);
      });
  twoKeys();
  user.whenShows("Proceso finalizado").press("x").whenShows(Spanish.mainMenuShown).close();
  runMain();

  const std::size_t texts = splitLines(readBytes(script + "E1")).size();
  ASSERT_GT(texts, 5000u);
  ASSERT_LT(texts, 10000u);
  expectPrompt(parts, messages::PartsPrompt, 1);
  EXPECT_EQ(parts.option, 1);
  EXPECT_EQ(part1Lines, 5000u);
  EXPECT_EQ(part2Lines, texts - 5000);
  EXPECT_FALSE(part3);

  const std::vector<std::string> merged = splitLines(readBytes(script + "S"));
  const std::vector<std::string> expected = expectedMerge(original);
  ASSERT_EQ(merged.size(), expected.size());
  std::size_t wrong = 0;
  for (std::size_t at = 0; at < expected.size(); ++at) {
    if (merged[at] != expected[at] && ++wrong <= 5) {
      ADD_FAILURE() << "line " << at + 1 << ": " << merged[at] << "\nexpected: " << expected[at];
    }
  }
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(readBytes(script), original);
  EXPECT_TRUE(exists(part1));
  EXPECT_TRUE(exists(part2));
}

// ---- Several dropped files -----------------------------------------------

class SeveralFilesTest : public ChainTest {
 protected:
  SeveralFilesTest()
      : first(frenchCopy("first.rpy")), second(frenchCopy("second.rpy", MarkupBlock)) {}

  // Drops both, keeps the combined file as the chain starts, translates "E"
  // and then does `atWholeFilePrompt` before the two keys.
  void startChain(const std::function<void()>& atWholeFilePrompt) {
    dropOntoChain(English, {first, second});
    user.whenShows("1 - Divide the text.")
        .call([&] { combined = readBytes(resolveName(dir.file("Textos.rpy"))); })
        .press("2")
        .whenShows("Now do the translation of the file")
        .call([&] { translateInPlace(resolveName(dir.file("Textos.rpyE"))); })
        .call(atWholeFilePrompt);
    twoKeys();
  }

  // The one file that stands under the combined file's name, in any case.
  std::string mergedFile() const {
    std::string found;
    for (const std::string& name : filesIn(dir.path())) {
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lower == "textos.rpy") found = name;
    }
    return found;
  }

  const std::string first;
  const std::string second;
  std::string combined;
};

TEST_F(SeveralFilesTest, MergedFileReplacesTheCombinedOneAndTheWorkFilesGo) {
  const std::string firstBytes = readBytes(first);
  const std::string secondBytes = readBytes(second);
  Snapshot finished, menuAgain;
  startChain([] {});
  user.whenShows("Process completed")
      .call(take(finished))
      .press("x")
      .whenShows(English.mainMenuShown)
      .call(take(menuAgain))
      .close();
  runMain();

  expectFinished(finished, 2);
  EXPECT_TRUE(menuAgain.taken);
  ASSERT_FALSE(combined.empty());
  const std::string merged = mergedFile();
  ASSERT_FALSE(merged.empty());
  EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"first.rpy", "second.rpy", merged}));
  EXPECT_EQ(splitLines(readBytes(dir.file(merged))), expectedMerge(combined));
  EXPECT_EQ(readBytes(first), firstBytes);
  EXPECT_EQ(readBytes(second), secondBytes);
}

// The deletion of "Definiciones.txt" is the chain's own operation; without the
// file it fails into the recovery, once the merged file is already in place.
TEST_F(SeveralFilesTest, MissingDefinitionsAtTheEndRestartsAfterTheMerge) {
  Snapshot failed, restarted;
  startChain([&] { std::filesystem::remove(dir.file("Definiciones.txt")); });
  user.whenShows("It can not be done")
      .call(take(failed))
      .whenShows(LanguageMenuShown)
      .call(take(restarted))
      .close();
  runMain();

  ASSERT_TRUE(failed.taken);
  EXPECT_EQ(trimmed(failed.screen, 1), "It can not be done");
  EXPECT_FALSE(failed.screen.shows("Process completed"));
  ASSERT_TRUE(restarted.taken);
  EXPECT_EQ(restarted.language, 0);
  const std::string merged = mergedFile();
  ASSERT_FALSE(merged.empty());
  EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"first.rpy", "second.rpy", merged}));
  EXPECT_EQ(splitLines(readBytes(dir.file(merged))), expectedMerge(combined));
}

// The count at the end is that of the drop pending then: a drop made while the
// user translates replaces the one that started the chain.
struct NewestDropCase {
  const char* name;
  int filesDroppedFirst;  // 1: the script itself; 2: the script and another file
  int filesDroppedMeanwhile;
  bool extensionsChanged;
};

class NewestDropTest : public ChainTest, public ::testing::WithParamInterface<NewestDropCase> {};

TEST_P(NewestDropTest, ClosingWorkFollowsTheNewestDrop) {
  const NewestDropCase& c = GetParam();
  const std::string other = file("other.rpy", "    old \"Bye\"\n    new \"Adieu\"\n");
  const std::string script = frenchCopy("script.rpy");
  std::vector<Text> firstDrop = {script};
  if (c.filesDroppedFirst == 2) firstDrop.push_back(other);
  std::vector<Text> meanwhile = {other};
  if (c.filesDroppedMeanwhile == 2) meanwhile.push_back(script);
  // The current file: the script itself, or the combined file of both.
  const std::string current = c.filesDroppedFirst == 1 ? script : dir.file("Textos.rpy");

  std::string before;
  dropOntoChain(English, firstDrop);
  user.whenShows("1 - Divide the text.")
      .call([&] { before = readBytes(resolveName(current)); })
      .press("2")
      .whenShows("Now do the translation of the file")
      .call([&] { translateInPlace(resolveName(current + "E")); })
      .drop(meanwhile);
  twoKeys();
  user.whenShows("Process completed").press("x").whenShows(English.mainMenuShown).close();
  runMain();

  ASSERT_FALSE(before.empty());
  EXPECT_EQ(fileExists(current + "S"), !c.extensionsChanged);
  EXPECT_EQ(fileExists(current + "E"), !c.extensionsChanged);
  EXPECT_EQ(fileExists(dir.file("Definiciones.txt")), !c.extensionsChanged);
  const std::string merged = readBytes(resolveName(c.extensionsChanged ? current : current + "S"));
  EXPECT_EQ(splitLines(merged), expectedMerge(before));
}

const NewestDropCase newestDropCases[] = {
    {"OneFileThenTwo", 1, 2, true},
    {"TwoFilesThenOne", 2, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Drops, NewestDropTest, ::testing::ValuesIn(newestDropCases),
                         [](const ::testing::TestParamInfo<NewestDropCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Real translation files ---------------------------------------------

std::string testData(std::string_view path) {
  return readBytes(std::string(LINTROVE_TEST_DATA) + "/" + std::string(path));
}

// A translation file of a voiced game as Ren'Py writes it: voiced blocks,
// one voice file used twice, unvoiced blocks between them, and strings.
constexpr std::string_view VoicedScript = R"(# game/script.rpy:20
translate french start_a1b2c3d4:

    # voice "audio/e01.ogg"
    # e "Hello there."
    voice "audio/e01.ogg"
    e "Bonjour."

# game/script.rpy:22
translate french start_b2c3d4e5:

    # e "How was class?"
    e "Comment était le cours ?"

# game/script.rpy:24
translate french start_c3d4e5f6:

    # voice "audio/s01.ogg"
    # s "Good, [player_name]! What the @#!" with dissolve
    voice "audio/s01.ogg"
    s "Bien, [player_name] ! Mince @# !" with dissolve

# game/script.rpy:26
translate french start_d4e5f6a7:

    # voice "audio/e02.ogg"
    # "Ana" "It's an {i}interactive{/i} book."
    voice "audio/e02.ogg"
    "Ana" "C'est un livre {i}interactif{/i}."

# game/script.rpy:28
translate french start_e5f6a7b8:

    # e "So \"visual\" it is."
    e "Donc \"visuel\"."

# game/script.rpy:30
translate french start_f6a7b8c9:

    # voice "audio/e01.ogg"
    # e "Hello again."
    voice "audio/e01.ogg"
    e "Rebonjour."

translate french strings:

    # script.rpy:40
    old "Start"
    new "Commencer"
)";

// Texts whose "= " and string-prefix letters only look like an assignment,
// beside real assignments that take no text.
constexpr std::string_view EqualsInTexts = R"(# game/script.rpy:50
translate french start_a1b2c3d4:

    # e "Your grade = F"
    e "Ta note = F"

# game/script.rpy:52
translate french start_b2c3d4e5:

    # e "Set x = rb" with dissolve
    e "Mets x = rb" with dissolve

# game/script.rpy:54
translate french start_c3d4e5f6:

    # "Total = "
    "Total = "

translate french python:
    config.window_title = u"Le titre"
    gui.about = "Un jeu"

# game/script.rpy:56
translate french start_d4e5f6a7:

    # e "Grade = u"
    e "Note = u"

translate french strings:

    # script.rpy:60
    old "Pick x = f"
    new "Choisis x = f"
)";

// A strings block with a translator's note and a pair an editor commented
// out, between dialogue blocks whose comments are their sources.
constexpr std::string_view CommentsInStringsBlock =
    "\xEF\xBB\xBF"
    R"(# game/script.rpy:10
translate portuguese start_a1b2c3d4:

    # e "Hello"
    e "Olá"

translate portuguese strings:

    # editor.rpy:12
    # description for the option: "Editra"
    old "Editra"
    new "Editra"

    # old "Disable"
    # new "Desactivar"

    # screens.rpy:40
    old "Start"
    new "Começar"

# game/script.rpy:20
translate portuguese start_b2c3d4e5:

    # e "Goodbye"
    e "Adeus"
)";

// The same, with a comment after the colon of the strings block's header,
// which Ren'Py takes as a header all the same.
const std::string CommentedStringsHeader =
    replaceAll(CommentsInStringsBlock, "strings:\n", "strings:  # menu texts\n");

struct RealFilesCase {
  const char* name;
  std::vector<std::string> files;  // under tests/data, dropped together
  std::string written;             // or a file written by the test
};

void PrintTo(const RealFilesCase& c, std::ostream* out) {
  *out << c.name;
}

class RealFilesTest : public ChainTest, public ::testing::WithParamInterface<RealFilesCase> {};

// Every translation line of the merged script carries the translation of its
// own source line and every other line is unchanged; with several files the
// merged file has replaced the combined one.
TEST_P(RealFilesTest, EveryTranslationLineTakesTheTextOfItsOwnSource) {
  const RealFilesCase& c = GetParam();
  std::vector<Text> dropped;
  for (const std::string& path : c.files) {
    dropped.push_back(file(path.substr(path.rfind('/') + 1), testData(path)));
  }
  if (!c.written.empty()) dropped.push_back(file("written.rpy", c.written));
  const std::string current = dropped.size() == 1 ? dropped.front() : dir.file("Textos.rpy");
  std::string source;
  dropOntoChain(English, dropped);
  user.whenShows("1 - Divide the text.")
      .call([&] { source = readBytes(resolveName(current)); })
      .press("2")
      .whenShows("Now do the translation of the file")
      .call([&] { translateInPlace(resolveName(current + "E")); });
  twoKeys();
  user.whenShows("Process completed").press("x").whenShows(English.mainMenuShown).close();
  runMain();

  ASSERT_FALSE(source.empty());
  const std::string merged = readBytes(resolveName(dropped.size() == 1 ? current + "S" : current));
  const std::vector<std::string> lines = splitLines(merged);
  const std::vector<std::string> expected = expectedMerge(source);
  ASSERT_EQ(lines.size(), expected.size());
  std::size_t translated = 0;
  const std::vector<std::string> sourceLines = splitLines(source);
  for (std::size_t at = 0; at < expected.size(); ++at) {
    EXPECT_EQ(lines[at], expected[at]) << "line " << at + 1;
    translated += expected[at] != sourceLines[at];
  }
  EXPECT_GT(translated, 0u);
}

const RealFilesCase realFilesCases[] = {
    {"FrenchFourFiles",
     {"thequestion/game/tl/french/common.rpy", "thequestion/game/tl/french/options.rpy",
      "thequestion/game/tl/french/screens.rpy", "thequestion/game/tl/french/script.rpy"},
     ""},
    {"KoreanOptions", {"thequestion/game/tl/korean/options.rpy"}, ""},
    {"Voiced", {}, std::string(VoicedScript)},
    {"EscapedBackslash", {"launcher/game/tl/greek/launcher.rpy"}, ""},
    {"EqualsInTexts", {}, std::string(EqualsInTexts)},
    {"CommentsInStringsBlock", {}, std::string(CommentsInStringsBlock)},
    {"CommentedStringsHeader", {}, CommentedStringsHeader},
};

INSTANTIATE_TEST_SUITE_P(Files, RealFilesTest, ::testing::ValuesIn(realFilesCases),
                         [](const ::testing::TestParamInfo<RealFilesCase>& info) {
                           return std::string(info.param.name);
                         });

// The model the tests above compare with, pinned on the voiced file: a voice
// line keeps its file name, each dialogue line takes its own comment's text
// and every other line stays.
TEST(ChainModel, VoicedBlocksPairEachCommentWithItsOwnLine) {
  const std::vector<std::string> source = splitLines(VoicedScript);
  std::vector<std::string> expected = source;
  expected[6] = R"(    e "HELLO THERE.")";
  expected[12] = R"(    e "HOW WAS CLASS?")";
  expected[20] = R"(    s "GOOD, [player_name]! WHAT THE @#!" with dissolve)";
  expected[28] = R"(    "Ana" "IT'S AN {i}INTERACTIVE{/i} BOOK.")";
  expected[34] = R"(    e "SO \"VISUAL\" IT IS.")";
  expected[42] = R"(    e "HELLO AGAIN.")";
  expected[48] = R"(    new "START")";
  EXPECT_EQ(expectedMerge(VoicedScript), expected);
}

// The model pinned on the shapes whose quotes and comments are easy to
// misread: the "new" line closed after an escaped backslash and the one below
// it take their own "old" texts, texts holding "= " take theirs, assignments
// stay, and a strings block's comments are sources of nothing.
TEST(ChainModel, EachLineTakesItsOwnSourceAcrossMisleadingShapes) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::pair<std::size_t, std::string>> changed;  // 0-based line, merged line
  };
  const Case cases[] = {
      {"EscapedBackslash",
       testData("launcher/game/tl/greek/launcher.rpy"),
       {{3, R"(    new "ERROR")"},
        {7, R"(    new "WHILE [what!qt], AN ERROR OCCURED:")"},
        {11, R"(    new "[exception!q]")"},
        {15, R"(    new "TEXT INPUT MAY NOT CONTAIN THE {{ OR [[ CHARACTERS.")"},
        {19, R"(    new "FILE AND DIRECTORY NAMES MAY NOT CONTAIN / OR \\.")"},
        {23, R"(    new "FILE AND DIRECTORY NAMES MUST CONSIST OF ASCII CHARACTERS.")"},
        {27, R"(    new "PROCESSING")"},
        {31, R"(    new "QUESTION")"},
        {35, R"(    new "CHOICE")"}}},
      {"EqualsInTexts",
       std::string(EqualsInTexts),
       {{4, R"(    e "YOUR GRADE = F")"},
        {10, R"(    e "SET X = RB" with dissolve)"},
        {16, R"(    "TOTAL = ")"},
        {26, R"(    e "GRADE = U")"},
        {32, R"(    new "PICK X = F")"}}},
      {"CommentsInStringsBlock",
       std::string(CommentsInStringsBlock),
       {{4, R"(    e "HELLO")"},
        {11, R"(    new "EDITRA")"},
        {18, R"(    new "START")"},
        {24, R"(    e "GOODBYE")"}}},
      {"CommentedStringsHeader",
       CommentedStringsHeader,
       {{4, R"(    e "HELLO")"},
        {11, R"(    new "EDITRA")"},
        {18, R"(    new "START")"},
        {24, R"(    e "GOODBYE")"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected = splitLines(c.script);
    for (const auto& [index, line] : c.changed) expected.at(index) = line;
    EXPECT_EQ(expectedMerge(c.script), expected);
  }
}

// ---- The keys ------------------------------------------------------------

// Keys left from the drop screen wait in the buffer all through extraction
// and preparation (the headless user acts only while the tool waits, so this
// is the same as a key pressed during them); the prompt's wait throws it away.
// At the whole-file prompt one key down is not enough; a Shift press counts.
TEST_F(ChainTest, KeysBeforeThePromptAndSingleKeysDoNotGoOn) {
  const std::string script = frenchCopy("script.rpy");
  Snapshot divideLater, afterOneKey, finished;
  user.whenShows(LanguageMenuShown)
      .press("2")
      .whenShows(English.mainMenuShown)
      .press("1")
      .whenShows(English.dropPromptShown)
      .drop({script})
      .whenShows(" archivos")
      .press("x")
      // Same moment: still in the buffer when the chain starts. Two of them,
      // since the preparation step drops one waiting key by itself.
      .press("1")
      .press("1")
      .whenShows("1 - Divide the text.")
      .after(3000)
      .call(take(divideLater))
      .press("2")
      .whenShows("Now do the translation of the file")
      .press("a")
      .after(5000)
      .call(take(afterOneKey))
      .pressModifier()
      .whenShows("Process completed")
      .call(take(finished))
      .close();
  runMain();

  expectPrompt(divideLater, messages::DividePrompt, 2);
  expectPrompt(afterOneKey, messages::WholeFilePrompt, 2);
  expectFinished(finished, 2);
  EXPECT_FALSE(exists(dir.file("Texto 1.txt")));
  EXPECT_TRUE(exists(script + "S"));
}

struct DivideKeyCase {
  const char* name;
  Text key;
  bool divides;
};

class DivideKeyTest : public ChainTest, public ::testing::WithParamInterface<DivideKeyCase> {};

TEST_P(DivideKeyTest, OnlyKeyOneDivides) {
  const DivideKeyCase& c = GetParam();
  const std::string script = file("script.rpy", "    # e \"Hello\"\n    e \"Hola\"\n");
  Snapshot next;
  dropOntoChain(English, {script});
  user.whenShows("1 - Divide the text.")
      .press(c.key)
      .whenShows(" press to continue")
      .call(take(next))
      .close();
  runMain();

  ASSERT_TRUE(next.taken);
  EXPECT_EQ(exists(dir.file("Texto 1.txt")), c.divides);
  EXPECT_EQ(next.option, keyValue(c.key));
  expectPrompt(next, c.divides ? messages::PartsPrompt : messages::WholeFilePrompt, 2);
}

const DivideKeyCase divideKeyCases[] = {
    {"One", "1", true},        {"Zero", "0", false},
    {"Two", "2", false},       {"Nine", "9", false},
    {"Enter", "\r", false},    {"Letter", "d", false},
    {"Escape", "\x1b", false}, {"ArrowUp", Text("\0H", 2), false},
};

INSTANTIATE_TEST_SUITE_P(Keys, DivideKeyTest, ::testing::ValuesIn(divideKeyCases),
                         [](const ::testing::TestParamInfo<DivideKeyCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Steps that stop early -------------------------------------------------

// The chain looks at no result: with "E" gone while the user translates, the
// correction and the merge each show their message and wait for a key, and
// the chain still comes to its closing text.
TEST_F(ChainTest, StepsThatStopEarlyLeaveTheChainGoingOn) {
  const std::string script = frenchCopy("script.rpy");
  Snapshot correction, merge, finished;
  dropOntoChain(English, {script});
  user.whenShows("1 - Divide the text.")
      .press("2")
      .whenShows("Now do the translation of the file")
      .call([&] { std::filesystem::remove(script + "E"); });
  twoKeys();
  user.whenShows("No existe  ...")
      .call(take(correction))
      .after(200)
      .press("x")
      .whenShows("Cannot open input file.")
      .call(take(merge))
      .after(200)
      .press("x")
      .whenShows("Process completed")
      .call(take(finished))
      .close();
  runMain();

  ASSERT_TRUE(correction.taken);
  EXPECT_EQ(trimmed(correction.screen, 1), "No existe  ...");
  ASSERT_TRUE(merge.taken);
  EXPECT_EQ(trimmed(merge.screen, 1), "Cannot open input file.");
  expectFinished(finished, 2);
  EXPECT_FALSE(exists(script + "S"));
}

// ---- A current file that is gone ------------------------------------------

// Nothing resumes the abandoned chain later: an old-menu key that has no step
// of its own, on an existing file, comes to the extraction step's end with no
// caller and restarts, instead of going on into the chain's preparation.
TEST_F(ChainTest, RemovedScriptGoesBackToTheMainMenuAndTheChainStops) {
  const std::string script = frenchCopy("script.rpy");
  testing::TempDir elsewhere;
  const std::string other = elsewhere.file("other.rpy");
  testing::writeBytes(other, "    old \"Hi\"\r\n");
  Snapshot missing, menu, later, failed, restarted;
  user.whenShows(LanguageMenuShown)
      .press("2")
      .whenShows(English.mainMenuShown)
      .press("1")
      .whenShows(English.dropPromptShown)
      .drop({script})
      .whenShows(" archivos")
      .call([&] { std::filesystem::remove(script); })
      .press("x")
      .whenShows("Does not exist ...")
      .call(take(missing))
      .after(2000)
      .press("x")
      .whenShows(English.mainMenuShown)
      .call(take(menu))
      .after(5000)
      .call(take(later))
      .drop({other})
      .press("3")
      .whenShows(other)
      .press("4")
      .whenShows("It can not be done")
      .call(take(failed))
      .whenShows(LanguageMenuShown)
      .call(take(restarted))
      .close();
  runMain();

  ASSERT_TRUE(missing.taken);
  EXPECT_EQ(trimmed(missing.screen, 1), "Does not exist ...");
  // It waits for the key: the main menu comes only after it.
  ASSERT_TRUE(menu.taken);
  EXPECT_GE(menu.atMs - missing.atMs, 2000);
  ASSERT_TRUE(later.taken);
  EXPECT_EQ(later.screen.dump(), menu.screen.dump());
  ASSERT_TRUE(failed.taken);
  EXPECT_FALSE(failed.screen.shows("1 - Divide the text."));
  ASSERT_TRUE(restarted.taken);
  EXPECT_EQ(restarted.language, 0);
  EXPECT_TRUE(filesIn(dir.path()).empty());
  EXPECT_EQ(filesIn(elsewhere.path()), std::set<std::string>{"other.rpy"});
}

// ---- The texts in every language ------------------------------------------

enum class Route { Parts, WholeFile };

class LanguageTest : public ChainTest,
                     public ::testing::WithParamInterface<std::tuple<LanguageRoute, Route>> {};

TEST_P(LanguageTest, PromptsAndClosingTextInTheChosenLanguage) {
  const auto& [language, route] = GetParam();
  const std::string script = file("script.rpy", "    # e \"Hello\"\n    e \"Hola\"\n");
  const messages::ChainPrompt& second =
      route == Route::Parts ? messages::PartsPrompt : messages::WholeFilePrompt;
  Snapshot divide, translating, finished;
  dropOntoChain(language, {script});
  user.whenShows(cp437ToUtf8(pick(messages::DividePrompt.first, language.language)))
      .call(take(divide))
      .press(route == Route::Parts ? "1" : "2")
      .whenShows(cp437ToUtf8(pick(second.second, language.language)))
      .call(take(translating));
  twoKeys();
  user.whenShows(cp437ToUtf8(pick(messages::ChainFinished, language.language)))
      .call(take(finished))
      .close();
  runMain();

  expectPrompt(divide, messages::DividePrompt, language.language);
  expectPrompt(translating, second, language.language);
  expectFinished(finished, language.language);
}

using LanguageParam = ::testing::TestParamInfo<LanguageTest::ParamType>;

std::string languageCaseName(const LanguageParam& info) {
  static const char* const names[] = {"", "Spanish", "English", "Portuguese", "Italian"};
  const auto& [language, route] = info.param;
  return std::string(names[language.language]) + (route == Route::Parts ? "Parts" : "WholeFile");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         ::testing::Combine(::testing::Values(Spanish, English, Portuguese,
                                                              Italian),
                                            ::testing::Values(Route::Parts, Route::WholeFile)),
                         languageCaseName);

// The accented letters as the screen's code page 437 bytes; every first text
// fits on row 2 from column 2 and every second text on its row.
TEST(ChainTexts, AreCodePage437AndFitTheirRows) {
  EXPECT_EQ(std::string_view(messages::PartsPrompt.first.spanish),
            "Ahora haz la traducci\xA2n de todas las partes generadas y cuando termines");
  EXPECT_EQ(std::string_view(messages::PartsPrompt.first.portuguese),
            "Agora fa\x87"
            "a a tradu\x87\x83o de todas as pe\x87"
            "as geradas e quando terminar");
  EXPECT_EQ(std::string_view(messages::WholeFilePrompt.first.spanish),
            "Ahora haz la traducci\xA2n del archivo con la extensi\xA2n que termina en E");
  EXPECT_EQ(std::string_view(messages::WholeFilePrompt.first.portuguese),
            "Agora fa\x87"
            "a a tradu\x87\x83o do arquivo com a extens\x83o terminando em E");
  EXPECT_EQ(std::string_view(messages::ChainFinished.portuguese),
            "Processo conclu\xA1"
            "do");
  for (const messages::ChainPrompt* prompt :
       {&messages::DividePrompt, &messages::PartsPrompt, &messages::WholeFilePrompt}) {
    for (int language = 1; language <= 4; ++language) {
      SCOPED_TRACE(cp437ToUtf8(pick(prompt->first, language)));
      EXPECT_LE(pick(prompt->first, language).size(), 74u);
      EXPECT_LE(pick(prompt->second, language).size(), 75u);
      EXPECT_EQ(pick(prompt->second, language).substr(0, 1), " ");
    }
  }
}

}  // namespace
}  // namespace lintrove
