// Whole runs of direct script extraction, from the drop to the return.
#include "scripts/direct_extraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "scripts/string_literals.h"
#include "tests/support/workbench_fixture.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::readBytes;
using testing::writeBytes;

constexpr std::string_view Head = "translate spanish strings:\n\n";

std::string record(std::string_view text) {
  return "\n    old \"" + std::string(text) + "\"\n    new _p(\"\"\"\"\"\")\n";
}

// The texts of a new translation file, failing the test where a record does
// not keep to its lines: its "old" line must hold one string, with no line
// end in it and no bare quote (one after an even run of backslashes) before
// its closing quote, as Ren'Py reads the line. Python must read each string,
// and no two alike.
std::vector<std::string> recordedTexts(std::string_view out) {
  constexpr std::string_view OldStart = "\n    old \"";
  constexpr std::string_view RecordEnd = "\"\n    new _p(\"\"\"\"\"\")\n";
  std::vector<std::string> texts;
  std::set<std::string> values;
  EXPECT_TRUE(out.starts_with(Head));
  std::string_view rest = out.substr(std::min(out.size(), Head.size()));
  while (!rest.empty()) {
    if (!rest.starts_with(OldStart)) {
      ADD_FAILURE() << "no record starts at «" << rest.substr(0, 80) << "»";
      break;
    }
    rest.remove_prefix(OldStart.size());
    std::size_t end = 0;
    for (bool escaped = false; end < rest.size() && (rest[end] != '"' || escaped); ++end) {
      escaped = rest[end] == '\\' && !escaped;
    }
    const std::string text(rest.substr(0, end));
    EXPECT_EQ(text.find('\n'), std::string::npos) << "a line end in «" << text << "»";
    rest.remove_prefix(end);
    if (!rest.starts_with(RecordEnd)) {
      ADD_FAILURE() << "the string «" << text << "» ends before its old line does";
      break;
    }
    rest.remove_prefix(RecordEnd.size());
    EXPECT_FALSE(holdsRefusedEscape(text)) << "Python refuses «" << text << "»";
    EXPECT_TRUE(values.insert(pythonValue(text)).second) << "«" << text << "» twice";
    texts.push_back(text);
  }
  return texts;
}

bool holds(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// What Ren'Py writes as the key of The Question's gui.about, a triple-quoted
// text over nine lines.
constexpr std::string_view AboutKey =
    R"(Character Art: Deji.\nOriginal Character Art: derik.\n\nBackground Art: Mugenjohncel.)"
    R"(\nOriginal Background Art: DaFool\n\nMusic By: Alessio\n\nWritten By: mikey)";

class DirectExtractionTest : public testing::WorkbenchTest {
 protected:
  DirectExtractionTest() {
    resetState();
    io.acceptDrops();
  }
  // A fresh state, as the main menu leaves it, for the next run of a test.
  void resetState() {
    state.reset();
    state.language = 2;
  }
  // Drops `paths`, presses a key, and a second one once the run has finished.
  void dropAndRun(std::vector<Text> paths) {
    user.drop(std::move(paths)).press("x").whenShows("FINISHED").press("y");
    ExtractFromScripts(wb);
  }
  // Copies `sources` into a new folder of the test's, where the run then
  // writes its files, and runs on the copies in that order; gives the new
  // translation file.
  std::string runOnCopies(std::string_view folder,
                          const std::vector<std::filesystem::path>& sources) {
    const std::filesystem::path into = dir.file(std::string(folder));
    std::filesystem::create_directory(into);
    std::vector<Text> paths;
    for (const auto& source : sources) {
      paths.push_back((into / source.filename()).string());
      std::filesystem::copy_file(source, paths.back());
    }
    dropAndRun(paths);
    return readBytes((into / "NuevosTextos.rpy").string());
  }
};

TEST_F(DirectExtractionTest, CopiesListsScansAndWritesTheNewFile) {
  writeBytes(dir.file("a.rpy"), "    e \"One\"\n");
  writeBytes(dir.file("b.rpy"), "    e \"Two\"\r\n    e \"One\"");
  writeBytes(dir.file("c.rpy"), "    \"Three\"\n");
  bool countChecked = false;
  user.drop({dir.file("a.rpy"), dir.file("b.rpy"), dir.file("c.rpy")})
      .after(200)
      .call([&] {
        EXPECT_EQ(row(4).substr(0, 13), "  3  archivos");
        EXPECT_EQ(io.screen().uniformForeground(4, 2, 13), 44);
        countChecked = true;
      })
      .press("x")
      .whenShows("FINISHED")
      .call([&] {
        EXPECT_EQ(row(4).substr(0, 9), " FINISHED");
        EXPECT_EQ(row(6), std::string(" Remember to change your language in the ") +
                              std::string(34, ' '));
      })
      .press("y");
  ExtractFromScripts(wb);
  EXPECT_TRUE(countChecked);
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")),
            std::string(Head) + record("One") + record("Two") + record("Three"));
  EXPECT_FALSE(exists(dir.file("NuevosTextos.txt")));
  EXPECT_EQ(state.nombrearchivo, dir.file("a.rpy"));
  EXPECT_EQ(state.seenCount, 3);
  EXPECT_EQ(io.droppedCount(), 3) << "the drop stays pending for the main menu";
}

TEST_F(DirectExtractionTest, AKeyWithNothingDroppedRestarts) {
  user.press("x");
  EXPECT_THROW(ExtractFromScripts(wb), RestartRequested);
}

// A text left open at the end of one script runs on into the next: what lies
// between them shows how the copy joined them. It is triple-quoted, so its
// record keeps each line end.
TEST_F(DirectExtractionTest, JoinsTheScriptsWithOneLineFeedAndSkipsFolders) {
  std::filesystem::create_directory(dir.file("folder"));
  writeBytes(dir.file("a.rpy"), "    _(\"\"\"A");
  writeBytes(dir.file("b.rpy"), "B\r\n\"\"\")\n");
  dropAndRun({dir.file("a.rpy"), dir.file("folder"), dir.file("b.rpy")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), std::string(Head) + record(R"(A\nB\n)"));
}

TEST_F(DirectExtractionTest, OnlyFoldersEndTheRunAfterTheEmptyMessage) {
  std::filesystem::create_directory(dir.file("one"));
  std::filesystem::create_directory(dir.file("two"));
  user.drop({dir.file("one"), dir.file("two")})
      .press("x")
      .whenShows("Press any key to continue")
      .call([&] {
        EXPECT_EQ(row(1).substr(0, 13), "Archivo vacio");
        EXPECT_EQ(io.screen().uniformForeground(1, 1, 13), 15);
      })
      .press("z");
  EXPECT_THROW(ExtractFromScripts(wb), RunEnded);
  EXPECT_TRUE(exists(dir.file("NuevosTextos.txt")));
  EXPECT_FALSE(exists(dir.file("NuevosTextos.rpy")));
}

TEST_F(DirectExtractionTest, OneEmptyScriptGivesTheHeadAlone) {
  writeBytes(dir.file("empty.rpy"), "");
  dropAndRun({dir.file("empty.rpy")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), Head);
}

TEST_F(DirectExtractionTest, ALongerEarlierOutputIsReplaced) {
  writeBytes(dir.file("NuevosTextos.rpy"), std::string(5000, 'x'));
  writeBytes(dir.file("NuevosTextos.txt"), "    \"Left over\"\n");
  writeBytes(dir.file("a.rpy"), "    \"Fresh\"\n");
  dropAndRun({dir.file("a.rpy")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), std::string(Head) + record("Fresh"));
}

TEST_F(DirectExtractionTest, TheConcatenationItselfIsLeftOutOfTheCopy) {
  writeBytes(dir.file("a.rpy"), "    \"A\"\n");
  writeBytes(dir.file("NuevosTextos.txt"), "    \"Stale\"\n");
  dropAndRun({dir.file("a.rpy"), dir.file("NuevosTextos.txt")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), std::string(Head) + record("A"));
}

// Dropped first, it is the file the run has just emptied: it copies as an
// empty script (one line feed), so the run goes on to the head alone rather
// than ending on "Archivo vacio".
TEST_F(DirectExtractionTest, TheConcatenationDroppedAloneCopiesAsAnEmptyScript) {
  writeBytes(dir.file("NuevosTextos.txt"), "    \"Stale\"\n");
  dropAndRun({dir.file("NuevosTextos.txt")});
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), Head);
  EXPECT_FALSE(exists(dir.file("NuevosTextos.txt")));
}

// A drop made before the run (while the main menu waited) shows at the first
// pass; the prompt keeps the caller's colour; the one key typed ahead is
// taken away, so it does not end the wait with its restart.
TEST_F(DirectExtractionTest, WaitScreenShowsAnEarlierDropAtOnceAndDropsOneTypedKey) {
  writeBytes(dir.file("a.rpy"), "    \"A\"\n");
  io.setColor(7);
  io.input().drop({dir.file("a.rpy")});
  io.input().keyDown("k");
  bool checked = false;
  user.call([&] {
        EXPECT_EQ(row(2).substr(0, 31), "  Drag the files to this window");
        EXPECT_EQ(io.screen().uniformForeground(2, 2, 31), 7);
        EXPECT_EQ(row(4).substr(0, 13), "  1  archivos");
        EXPECT_EQ(io.screen().uniformForeground(4, 2, 13), 44);
        checked = true;
      })
      .press("x")
      .whenShows("FINISHED")
      .press("y");
  ExtractFromScripts(wb);
  EXPECT_TRUE(checked);
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), std::string(Head) + record("A"));
}

TEST_F(DirectExtractionTest, AFileNumberLeftOpenFailsTheFirstOpening) {
  writeBytes(dir.file("a.rpy"), "    \"A\"\n");
  writeBytes(dir.file("open.txt"), "x");
  io.openFile(1, dir.file("open.txt"), FileMode::LineInput);
  user.drop({dir.file("a.rpy")}).press("x");
  try {
    ExtractFromScripts(wb);
    FAIL() << "the opening of number 1 should fail";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.number(), ErrorNumber::FileAlreadyOpen);
  }
}

TEST_F(DirectExtractionTest, ItalianReminderScrollsThePrintArea) {
  state.language = 4;
  writeBytes(dir.file("a.rpy"), "    \"A\"\n");
  user.drop({dir.file("a.rpy")})
      .press("x")
      .whenShows("FINITO")
      .call([&] {
        // The 76-byte third line wraps, the fourth line's end scrolls: the
        // reading label has left the top row.
        EXPECT_EQ(row(1).substr(0, 12), " Salvataggio");
        const std::string third =
            " Per impostazione predefinita è impostato su spagnolo, ma deve corrispondere";
        EXPECT_EQ(row(7), third.substr(0, third.size() - 1));
        EXPECT_EQ(row(8).substr(0, 2), "e ");
      })
      .press("y");
  ExtractFromScripts(wb);
}

TEST_F(DirectExtractionTest, TheQuestionsScriptsGiveItsDialogueOnce) {
  const std::string game = std::string(LINTROVE_TEST_DATA) + "/thequestion/game/";
  std::filesystem::copy_file(game + "script.rpy", dir.file("script.rpy"));
  std::filesystem::copy_file(game + "options.rpy", dir.file("options.rpy"));
  const std::string original = readBytes(dir.file("script.rpy"));
  dropAndRun({dir.file("script.rpy"), dir.file("options.rpy")});
  const std::string out = readBytes(dir.file("NuevosTextos.rpy"));
  for (const std::string text : {
           "It's only when I hear the sounds of shuffling feet and supplies being put away that I "
           "realize that the lecture's over.",
           "Hi there! How was class?",
           "Sure, but what's a \\\"visual novel?\\\"",
           "Sylvie",
       }) {
    SCOPED_TRACE(text);
    const std::string line = "    old \"" + text + "\"\n";
    const auto first = out.find(line);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(out.find(line, first + 1), std::string::npos) << "written once";
  }
  std::size_t start = 0;
  while (start < out.size()) {
    const auto end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    EXPECT_EQ(line.find(".png"), std::string::npos) << line;
    EXPECT_EQ(line.find(".ogg"), std::string::npos) << line;
    EXPECT_EQ(line.find("renpy"), std::string::npos) << line;
    start = end + 1;
  }
  EXPECT_EQ(readBytes(dir.file("script.rpy")), original);
}

// Real scripts whose strings end in escaped backslashes or run over several
// lines, with CR LF line ends too.
TEST_F(DirectExtractionTest, RealScriptsGiveOneLineRecords) {
  const std::string data = LINTROVE_TEST_DATA;
  const struct {
    const char* name;
    std::vector<std::filesystem::path> scripts;
    std::vector<std::string> texts;
  } cases[] = {
      {"The Question's script and options",
       {data + "/thequestion/game/script.rpy", data + "/thequestion/game/options.rpy"},
       {std::string(AboutKey), "Sylvie"}},
      {"the demo's example code",
       {data + "/renpydemo/game/01example.rpy"},
       {R"(\\)", R"(\\\\)", R"(\\n)", "{{"}},
      {"the same, with CR LF line ends",
       {dir.file("crlf/01example.rpy")},
       {R"(\\)", R"(\\\\)", R"(\\n)", "{{"}},
  };
  std::filesystem::create_directory(dir.file("crlf"));
  writeBytes(dir.file("crlf/01example.rpy"),
             replaceAll(readBytes(data + "/renpydemo/game/01example.rpy"), "\n", "\r\n"));
  int runNumber = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetState();
    const auto texts = recordedTexts(runOnCopies("run" + std::to_string(++runNumber), c.scripts));
    for (const auto& text : c.texts) EXPECT_TRUE(holds(texts, text)) << text;
  }
}

// Ren'Py's own games whole, where they are installed: The Question's four
// scripts, whose file stays as it was before texts over several lines were
// read as Ren'Py reads them, and every script of the demo, with three such
// texts.
TEST_F(DirectExtractionTest, InstalledGamesGiveOneLineRecords) {
  const std::filesystem::path games = LINTROVE_RENPY_GAMES;
  for (const char* game : {"the_question", "demo"}) {
    SCOPED_TRACE(game);
    if (!std::filesystem::is_directory(games / game / "game")) {
      GTEST_SKIP() << "no " << game << " in " << games.string();
    }
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(games / game / "game")) {
      if (entry.path().extension() == ".rpy") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    resetState();
    const std::string out = runOnCopies(game, scripts);
    const auto texts = recordedTexts(out);
    EXPECT_GT(texts.size(), 100u);
    if (game == std::string_view("the_question")) {
      EXPECT_TRUE(holds(texts, AboutKey));
      EXPECT_EQ(out, readBytes(std::string(LINTROVE_TEST_DATA) + "/thequestion/NuevosTextos.rpy"));
    } else {
      for (const char* text : {
               "It's probably not appropriate for most games, but we think it's kind of neat.",
               "While the slide transitions slide in the new scene, the slideaways slide out the "
               "old scene.",
               "We also have a couple of transitions that use a rectangular iris.",
           }) {
        EXPECT_TRUE(holds(texts, text)) << text;
      }
    }
  }
}

}  // namespace
}  // namespace lintrove
