// The extraction step: which lines give which text (a table of cases), the
// screen it shows, its early ends, the table across two extractions, bad
// input, and a real translation file of "The Question".
#include "workbench/steps/extraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/expect_failure.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/flow.h"
#include "workbench/steps/definitions_file.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::expectFailure;
using testing::readBytes;
using testing::writeBytes;

// Lines as the work files hold them: each ended by CR LF.
std::string workLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

class ExtractionTest : public testing::WorkbenchTest {
 protected:
  std::string script() const { return dir.file("script.rpy"); }
  std::string texts() const { return readBytes(script() + "E"); }
  std::string definitionsFile() const { return readBytes(dir.file("Definiciones.txt")); }

  // The step as the old menu's key runs it (`menuChoice` 3), or the chain (1).
  void prepare(std::string_view bytes, int option, int menuChoice = 1) {
    writeBytes(script(), bytes);
    // Language 2 selects the English screen words ("Reading ...", "FINISHED", "Does not exist
    // ...") that the other tests look for.
    state.language = 2;
    // Option 2 takes the source side (comment and "old" lines) and option 3 the translated side
    // (dialogue and "new" lines); per OtherOptionsOnlyClearTheScreen, 0 and 4 extract nothing.
    state.option = option;
    // With 1 (the chain) the step returns without showing FINISHED; with 3 it shows FINISHED and
    // waits for a key, so a test that uses 3 must script that key.
    state.menuChoice = menuChoice;
    state.nombrearchivo = script();
  }
  void extract(std::string_view bytes, int option) {
    // Runs the step with the chain's menu choice, so no key is awaited and no user script is
    // needed.
    prepare(bytes, option);
    ExtractTexts(wb);
  }
};

// One table row: the expected texts are in the order they appear in the work file, one per CR LF
// line, and an empty vector means an empty file.
struct LineCase {
  const char* name;
  int option;
  std::string script;
  std::vector<std::string> texts;
};

// Prints only the case's name, so a failure does not dump whole scripts into the test log.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

class ExtractionLinesTest : public ExtractionTest,
                            public ::testing::WithParamInterface<LineCase> {};

TEST_P(ExtractionLinesTest, WritesTextsOfTakenLines) {
  const LineCase& c = GetParam();
  extract(c.script, c.option);
  // The texts reach two work files, the script's name with "E" and with "E1" appended, and both
  // must hold the same bytes.
  EXPECT_EQ(texts(), workLines(c.texts));
  EXPECT_EQ(readBytes(script() + "E1"), workLines(c.texts));
  // The step reads the script and never writes it.
  EXPECT_EQ(readBytes(script()), c.script);
  // The walk ends with lineNo one past the last counted line, which shows that every line was
  // visited.
  EXPECT_EQ(state.lineNo, state.lineCount + 1);
}

// The source side takes "Hello" from the comment and "Start game" from "old"; the translated side
// takes "Hola" and "Empezar". The comment without a quote gives nothing on either side.
const std::string TranslationFile = R"(# game/script.rpy:10
translate spanish start_1a2b:

    # e "Hello"
    e "Hola"

    # a comment without a quote
translate spanish strings:

    old "Start game"
    new "Empezar"
)";

// Ren'Py shows a voiced line's source as a "    # voice " comment above the
// comment of its dialogue line, and its translation as a "    voice " line.
const std::string VoiceLines = R"(    # voice "audio/line01.ogg"
    # e "Hi"
    voice "audio/line01.ogg"
    e "Hi"
    # voice "audio/line01.ogg"
    # voice ""
    # voice "audio/line02.ogg"
    #voice "no blank"
)";

// Comments of every indent, a translator's commented-out pair among them.
const std::string CommentLines =
    "# \"top\"\n\t# e \"tab\"\n"
    R"(    #old "Disable"
    #new "Disabled"
      # "deep"
    old "Start"
    new "Empezar"
)";

// String assignments, with and without a prefix, beside texts that only
// look like them.
const std::string Assignments = R"(translate korean python:
    config.window_title = u"Title"
    a = R"raw"
    b = rb"bytes"
    c = "plain"
    d = fR"two letters"
    e "x = y"
    e "uses = ubr"
    new "n = \"q\""
)";

// A quote after an odd number of backslashes is escaped; after an even
// number it closes the string, whose text keeps its backslashes.
const std::string EscapedBackslashes = R"(    # e "C:\\"
    e "C:\\"
    # e "Odd \\\" inside"
    e "Impair \\\" dedans"
    # e "Four \\\\" with fade
    e "Quatre \\\\" with fade
    old "Path / or \\"
    new "Chemin / ou \\"
    old "Odd \\\" end"
    new "Impair \\\" fin"
    old "next"
    new "suivant"
)";

// "= ", prefix letters and a quote inside a text, beside assignments.
const std::string EqualsInTexts = R"(    e "Your grade = F"
    e "Set x = rb" with dissolve
    "Pick x = f"
    e "Total = "
    e "Say \"x\" = u"
    config.window_title = u"Title"
    gui.x = "y"
    $ t = "a = b"
    e "Done"
)";

// Comments of a strings block are notes and commented pairs, not sources;
// outside one they are sources again. The second header ends in blanks.
const std::string StringsBlockComments =
    "\xEF\xBB\xBF"
    R"(translate portuguese strings:

    # editor.rpy:12
    # description for the option: "Editra"
    old "Editra"
    new "Editra"

    # old "Disable"
    # new "Desactivar"
# "a comment at the margin"
	# "a tab"
    # voice "v.ogg"
    old "Start"
    new "Começar"

translate portuguese start_1a2b:

    # e "Hello"
    # old "Disable"
    e "Olá"

translate portuguese strings:  
    # old "x"
    old "End"
label after:
    # e "after"
)";

// A tab, three blanks, five blanks and "#e" with no blank: the source side takes none of these
// lines, while the translated side takes the three that are not comments, the "old" one included.
const std::string OddIndents =
    "\te \"tab\"\n\told \"tab old\"\n   # e \"three blanks\"\n"
    "     old \"five blanks\"\n    #e \"no blank\"\n";

// Where a string runs over a line end, "<LF>" stands in its place, so each text stays on one work
// line. On the source side a voice path becomes a table code: "audio/line01.ogg" is <a1> both
// times, an empty path gives "" and line02 gets <a2>. On the translated side the voice line gives
// its path as written. With two strings on a line, as in "Ana" "Hi there", the text comes from the
// second.
const LineCase LineCases[] = {
    {"TopSide", 2, TranslationFile, {"Hello", "Start game"}},
    {"BottomSide", 3, TranslationFile, {"Hola", "Empezar"}},
    {"SpeakerAsString", 2, "    # \"Ana\" \"Hi there\"\n", {"Hi there"}},
    {"EscapedQuotes", 2, R"(    # e "Say \"hi\" now" with fade)", {"Say \"hi\" now"}},
    {"FiveQuotes", 2, "    # \"a\" \"b\" \"c\n    old \"after\"\n", {"", "after"}},
    {"ThreeLines",
     2,
     "    # e \"one\ntwo\nthree\" with fade\n    old \"next\"\n",
     {"one<LF>two<LF>three", "next"}},
    {"IndentKeptInString", 2, "    # e \"one\n    two\n  three\"\n", {"one<LF>    two<LF>  three"}},
    {"ThreeQuoteOpener", 2, "    # \"Ana\" \"one\ntwo\"\n", {"one<LF>two"}},
    {"ClosingLineThreeQuotes", 2, "    # e \"one\ntwo\" \"three\"\n", {"three"}},
    {"ClosingLineEscapesCount", 2, "    # e \"one\nsay \\\"two\\\"\n", {"two\\"}},
    {"EscapesComeBackOverLines",
     2,
     "    # e \"say \\\"hi\\\"\nand @# there\" done\n",
     {"say \"hi\"<LF>and @# there"}},
    {"BackslashBeforeClosingQuote",
     2,
     R"(    old "C:\\"
    new "C:\\"
    old "next"
)",
     {"C:\\\\", "next"}},
    {"UntakenOpenerThenItsCloser",
     3,
     "    # e \"one\ntwo\"\nthree\"\n    new \"x\"\n",
     {"<LF>three", "x"}},
    {"StringOpenAtLastLine", 2, "    # e \"one\ntwo\n", {"one<LF>two"}},
    {"StringOpenOnLastLine", 2, "    old \"a\"\n    # e \"tail", {"a", "tail"}},
    {"VoiceTop", 2, VoiceLines, {"<a1>", "Hi", "<a1>", "", "<a2>"}},
    {"VoiceBottom", 3, VoiceLines, {"audio/line01.ogg", "Hi"}},
    {"CommentsTop", 2, CommentLines, {"Start"}},
    {"CommentsBottom", 3, CommentLines, {"Empezar"}},
    {"AssignmentsBottom", 3, Assignments, {"x = y", "uses = ubr", "n = \"q\""}},
    {"EscapedBackslashesTop",
     2,
     EscapedBackslashes,
     {R"(C:\\)", R"(Odd \\" inside)", R"(Four \\\\)", R"(Path / or \\)", R"(Odd \\" end)", "next"}},
    {"EscapedBackslashesBottom",
     3,
     EscapedBackslashes,
     {R"(C:\\)", R"(Impair \\" dedans)", R"(Quatre \\\\)", R"(Chemin / ou \\)", R"(Impair \\" fin)",
      "suivant"}},
    {"EqualsInTextsBottom",
     3,
     EqualsInTexts,
     {"Your grade = F", "Set x = rb", "Pick x = f", "Total = ", "Say \"x\" = u", "Done"}},
    {"StringsBlockCommentsTop",
     2,
     StringsBlockComments,
     {"Editra", "Start", "Hello", "Disable", "End", "after"}},
    {"StringsBlockCommentsBottom", 3, StringsBlockComments, {"Editra", "Começar", "Olá"}},
    // A byte order mark begins each file of a combined one.
    {"StringsBlockAfterByteOrderMark",
     2,
     "    # e \"Hi\"\n\xEF\xBB\xBFtranslate french strings:\n    # \"note\"\n    old \"a\"\n",
     {"Hi", "a"}},
    // Every line counts for the block's end, one that a string runs over too.
    {"StringOverLinesEndsStringsBlock",
     2,
     "translate french strings:\n    old \"one\ntwo\"\n    # \"x\"\n",
     {"one<LF>two", "x"}},
    {"IndentedHeaderOpensNoBlock", 2, "  translate french strings:\n    # \"x\"\n", {"x"}},
    // Ren'Py takes a header with a comment after its colon.
    {"StringsHeaderWithAComment",
     2,
     "translate french strings:  # menu texts\n    # old \"Disable\"\n    old \"a\"\n"
     "translate french strings:# \"b\"\n    # \"c\"\n",
     {"a"}},
    {"CommentSayingStringsOpensNoBlock", 2, "translate french a1: # strings:\n    # \"x\"\n", {"x"}},
    {"OddIndentsTop", 2, OddIndents, {}},
    {"OddIndentsBottom", 3, OddIndents, {"tab", "tab old", "five blanks"}},
    // A literal "@#" is text like any other.
    {"GrawlixTop",
     2,
     "    # e \"What the @#$%!\"\n    old \"Say \\\"@#\\\" now\"\n",
     {"What the @#$%!", "Say \"@#\" now"}},
    {"GrawlixBottom",
     3,
     "    e \"What the @#$%!\"\n    new \"Say \\\"@#\\\" now\"\n",
     {"What the @#$%!", "Say \"@#\" now"}},
    {"CrLf", 2, "    # e \"Hi\"\r\n    # e \"a\rb\"\r\n    old \"c\"\r\n", {"Hi", "a\rb", "c"}},
    {"MarkupStaysForPreparation",
     2,
     "    # e \"{i}[name]{/i} 100% \\n %(n)s\"\n",
     {"{i}[name]{/i} 100% \\n %(n)s"}},
    {"NoQuotes", 3, "label start:\n    pass\n", {}},
};

// The case name becomes the test's name, so each name must be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(Lines, ExtractionLinesTest, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One or two bytes after the last line end are a line of their own (a
// Python block's closing ")") unless each only ends a line or the data.
TEST_F(ExtractionTest, ShortLastLineCountsUnlessItOnlyEndsLines) {
  struct Case {
    const char* name;
    std::string tail;
    std::int64_t lines;
    std::vector<std::string> texts;
  };
  // Each tail follows "    e "a"\n". With "No" the count is 2 lines and lineNo ends at 3, but only
  // "a" is taken. With "\"\"" the second line is taken too and gives an empty text. A lone CR LF,
  // LF or byte 26 adds no line.
  const Case cases[] = {
      {"Parenthesis", ")\n", 2, {"a"}},
      {"TwoBytes", "No", 2, {"a"}},
      {"EmptyString", "\"\"", 2, {"a", ""}},
      {"CrLf", "\r\n", 1, {"a"}},
      {"Lf", "\n", 1, {"a"}},
      {"Byte26", "\x1a", 1, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Option 3 takes the dialogue line "a" itself rather than a comment.
    extract("    e \"a\"\n" + c.tail, 3);
    EXPECT_EQ(state.lineCount, c.lines);
    EXPECT_EQ(state.lineNo, c.lines + 1);
    EXPECT_EQ(texts(), workLines(c.texts));
  }
}

TEST_F(ExtractionTest, OtherOptionsOnlyClearTheScreen) {
  for (const int option : {0, 4}) {
    SCOPED_TRACE(option);
    // A stale texts file is written first, so that finding it unchanged afterwards shows the step
    // never reopened it.
    writeBytes(script() + "E", "old texts\r\n");
    prepare("    # e \"Hi\"\n", option);
    io.printText("before", LineEnd::Yes);
    // A file left open by the caller stays open: the step closes nothing.
    io.openFile(3, dir.file("open.txt"), FileMode::Output);
    ExtractTexts(wb);
    io.writeLine(3, "still open");
    io.closeFile(3);
    EXPECT_EQ(readBytes(dir.file("open.txt")), "still open\r\n");
    // Even options that extract nothing still set filePath to the script's folder, separator
    // included.
    EXPECT_EQ(state.filePath, dir.folder());
    EXPECT_EQ(texts(), "old texts\r\n");
    EXPECT_FALSE(exists(script() + "E1"));
    EXPECT_FALSE(exists(dir.file("Definiciones.txt")));
    // The step clears the screen, so the text printed before it is gone.
    EXPECT_FALSE(io.screen().shows("before"));
  }
}

TEST_F(ExtractionTest, ShowsCountsAndFinishedWordOutsideTheChain) {
  const std::string lines = "    # e \"a\"\n    e \"b\"\n    old \"c\"\n";
  struct Case {
    const char* name;
    int menuChoice;
    bool finished;
  };
  for (const Case c : {Case{"Chain", 1, false}, Case{"OldMenu", 3, true}}) {
    SCOPED_TRACE(c.name);
    prepare(lines, 2, c.menuChoice);
    // Only the old menu's run waits for a key, and the scripted user presses it once FINISHED
    // appears.
    if (c.finished) user.whenShows("FINISHED").press("x");
    ExtractTexts(wb);
    // The source side takes two of the three lines, the comment and the "old" line, so both rows
    // show 2. Each label, in colour 2, is followed by the number field in columns 14 to 16, in
    // colour 7.
    EXPECT_EQ(row(1), "Reading ...   2" + std::string(60, ' '));
    EXPECT_EQ(row(2), "Saving ...... 2" + std::string(60, ' '));
    EXPECT_EQ(io.screen().uniformForeground(1, 1, 11), 2);
    EXPECT_EQ(io.screen().uniformForeground(1, 14, 16), 7);
    EXPECT_EQ(io.screen().uniformForeground(2, 1, 13), 2);
    EXPECT_EQ(io.screen().uniformForeground(2, 14, 16), 7);
    if (c.finished) {
      EXPECT_EQ(row(5).substr(0, 9), "FINISHED ");
      EXPECT_EQ(io.screen().uniformForeground(5, 1, 8), 2);
      // This shows the scripted key was consumed, so the step did wait for it.
      EXPECT_TRUE(user.scriptDone());
    } else {
      EXPECT_FALSE(io.screen().shows("FINISHED"));
    }
  }
}

TEST_F(ExtractionTest, TextsOfEachLanguage) {
  struct Case {
    int language;
    std::string reading;
    std::string saving;
    std::string finished;
    std::string missing;
    std::string empty;
  };
  const Case cases[] = {
      {1, "Leyendo ...", "Guardando ...", "TERMINADO", "No existe ...", "Archivo vacio"},
      {2, "Reading ...", "Saving ......", "FINISHED", "Does not exist ...", "Empty file"},
      {3, "Lendo .....", "Salvando ....", "CONCLUIDO", "Nao existe ...", "Arquivo vazio"},
      {4, "Lettura ...", "Salvataggio .", "FINITO", "Non esiste ...", "File vuoto"},
  };
  // A row from column 1: the text, then blanks up to the column where the
  // next thing on that row begins.
  const auto rowStarts = [this](int number, const std::string& text, std::size_t width) {
    // Pads the expected text with blanks to the given width. The labels use 13 columns and the
    // messages 20, and the row is compared over that width only.
    return row(number).substr(0, width) == text + std::string(width - text.size(), ' ');
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    prepare("    old \"a\"\n", 2, 3);
    // Set after prepare, which always sets language 2.
    state.language = c.language;
    user.whenShows(c.finished).press("x");
    ExtractTexts(wb);
    EXPECT_TRUE(rowStarts(1, c.reading, 13)) << row(1);
    EXPECT_TRUE(rowStarts(2, c.saving, 13)) << row(2);
    EXPECT_TRUE(rowStarts(5, c.finished, 20)) << row(5);

    // With the script removed, the same run shows the missing-file message and then leaves for the
    // main menu once a key comes.
    std::filesystem::remove(script());
    user.whenShows(c.missing).press("x");
    EXPECT_THROW(ExtractTexts(wb), LeaveForMainMenu);
    EXPECT_TRUE(rowStarts(1, c.missing, 20)) << row(1);

    // An empty script gives the empty-file message, waits for "Press any key" and ends the whole
    // run.
    writeBytes(script(), "");
    user.whenShows("Press any key").press("x");
    EXPECT_THROW(ExtractTexts(wb), RunEnded);
    EXPECT_TRUE(rowStarts(1, c.empty, 20)) << row(1);
    EXPECT_TRUE(user.scriptDone());
    io.closeAllFiles();  // the end of the run leaves nothing open
  }
}

TEST_F(ExtractionTest, OldMenuRunWaitsForKeyAfterFinishedWord) {
  prepare("    old \"c\"\n", 2, 3);
  // No key comes: the scripted user closes the window once it has waited a minute.
  EXPECT_THROW(ExtractTexts(wb), WindowClosed);
  EXPECT_TRUE(io.screen().shows("FINISHED"));
}

TEST_F(ExtractionTest, NoTakenLineLeavesCountAtSavingLabel) {
  prepare("label start:\n", 2, 3);
  user.whenShows("FINISHED").press("x");
  ExtractTexts(wb);
  // With nothing taken, the saving row shows its label followed by a blank and no count.
  EXPECT_EQ(row(2).substr(0, 14), "Saving ...... ");
  EXPECT_EQ(row(5).substr(0, 8), "FINISHED");
  EXPECT_EQ(texts(), "");
}

TEST_F(ExtractionTest, MissingScriptLeavesForMainMenuAfterKey) {
  state.language = 2;
  state.option = 2;
  state.menuChoice = 1;
  // Set by hand rather than through prepare, so no script file exists at that path.
  state.nombrearchivo = script();
  writeBytes(dir.file("Definiciones.txt"), "kept");
  writeBytes(script() + "E2", "kept");
  // Colour 44 is set before the call, and the message is then drawn in it.
  io.setColor(44);  // the caller's colour, which the message keeps
  user.whenShows("Does not exist ...").press("x");
  EXPECT_THROW(ExtractTexts(wb), LeaveForMainMenu);
  EXPECT_TRUE(user.scriptDone());
  EXPECT_EQ(row(1).substr(0, 19), "Does not exist ... ");
  EXPECT_EQ(io.screen().uniformForeground(1, 1, 18), 44);
  // A missing script creates no work file and leaves the existing ones alone.
  EXPECT_FALSE(exists(script() + "E"));
  EXPECT_EQ(readBytes(dir.file("Definiciones.txt")), "kept");
  EXPECT_EQ(readBytes(script() + "E2"), "kept");

  // A folder of the script's name counts as missing too.
  std::filesystem::create_directory(script());
  user.whenShows("Does not exist ...").press("x");
  EXPECT_THROW(ExtractTexts(wb), LeaveForMainMenu);
}

TEST_F(ExtractionTest, EmptyScriptEndsTheRun) {
  // Every work file gets stale bytes first, to show which ones an empty script empties and which
  // it removes.
  for (const char* suffix : {"E", "E1", "E2", "EE", "EXP"}) writeBytes(script() + suffix, "stale");
  writeBytes(dir.file("Definiciones.txt"), "stale");
  prepare("", 2);
  io.setColor(9);  // the caller's colour, which the message keeps
  user.whenShows("Press any key").press("x");
  EXPECT_THROW(ExtractTexts(wb), RunEnded);
  EXPECT_EQ(row(1).substr(0, 11), "Empty file ");
  // The empty-file message is drawn in the caller's colour 9.
  EXPECT_EQ(io.screen().uniformForeground(1, 1, 10), 9);
  EXPECT_EQ(texts(), "");
  EXPECT_EQ(readBytes(script() + "E1"), "");
  EXPECT_EQ(definitionsFile(), "");
  // E, E1 and the table are emptied, while E2, EE and EXP are deleted.
  for (const char* suffix : {"E2", "EE", "EXP"}) EXPECT_FALSE(exists(script() + suffix)) << suffix;
}

TEST_F(ExtractionTest, StaleWorkFilesAreReplaced) {
  for (const char* suffix : {"E", "E1", "E2", "EE", "EXP"}) writeBytes(script() + suffix, "stale");
  writeBytes(dir.file("Definiciones.txt"), "stale");
  extract("    old \"[who]\"\n", 2);
  EXPECT_EQ(texts(), "[who]\r\n");
  EXPECT_EQ(readBytes(script() + "E1"), "[who]\r\n");
  // A table row is the item padded with blanks to 14 columns ("[who]" plus 9 blanks), a comma, 10
  // blanks and the code. The text in E keeps the item as written.
  EXPECT_EQ(definitionsFile(), "[who]         ,          <a1>\r\n");
  for (const char* suffix : {"E2", "EE", "EXP"}) EXPECT_FALSE(exists(script() + suffix)) << suffix;
}

TEST_F(ExtractionTest, TableGathersExtractionsWithoutReusingCodes) {
  // "[name]" appears twice but gets one code, <a1>, ahead of "%(n)s" at <a2>. The second line's
  // "[name]" reuses <a1>.
  extract("    # e \"[name] and [name], %(n)s\"\n    old \"[name]\"\n", 2);
  EXPECT_EQ(texts(), "[name] and [name], %(n)s\r\n[name]\r\n");
  EXPECT_EQ(definitionsFile(),
            "[name]        ,          <a1>\r\n%(n)s         ,          <a2>\r\n");

  // A merge between the two sets the number back, so the second extraction's
  // walk starts at <a1> again and must pass over the codes already given.
  state.codeNumber = 0;
  // The second script lies in another folder, so its E file and table are written there.
  testing::TempDir other;
  const std::string second = other.file("second.rpy");
  writeBytes(second, "    # voice \"v.ogg\"\n    # e \"[who] [name]\"\n");
  state.nombrearchivo = second;
  ExtractTexts(wb);
  // The voice path "v.ogg" gets <a3> because <a1> and <a2> are taken. "[name]" keeps <a1>, so
  // "[who]" is the only new item, at <a4>. The rows of the first extraction stay in the table
  // written to the second folder.
  EXPECT_EQ(readBytes(second + "E"), "<a3>\r\n[who] [name]\r\n");
  EXPECT_EQ(readBytes(other.file("Definiciones.txt")),
            "[name]        ,          <a1>\r\n%(n)s         ,          <a2>\r\n"
            "v.ogg         ,          <a3>\r\n[who]         ,          <a4>\r\n");
}

TEST_F(ExtractionTest, LookupsFollowRowsLoadedByPreparation) {
  extract("    old \"[a]\"\n    old \"[b]\"\n", 2);
  // A preparation step run on another folder loads its table over rows 1 and 2.
  testing::TempDir other;
  writeBytes(other.file("Definiciones.txt"),
             "[c]           ,          <a1>\r\n[d]           ,          <a2>\r\n");
  state.filePath = other.folder();
  LoadDefinitions(wb);
  // The same script is extracted again. "[a]" and "[b]" are no longer in the table, so they are
  // added after the loaded rows as <a3> and <a4>.
  ExtractTexts(wb);
  // The table is written to the script's folder, not to the folder set just before the call,
  // because the step takes filePath from the script's name again.
  EXPECT_EQ(definitionsFile(),
            "[c]           ,          <a1>\r\n[d]           ,          <a2>\r\n"
            "[a]           ,          <a3>\r\n[b]           ,          <a4>\r\n");
}

TEST_F(ExtractionTest, BadInputNeverChangesTheScript) {
  std::string binary;
  // A fixed seed makes the 200,000 bytes the same on every run; each step keeps the top byte of
  // the 32-bit state.
  std::uint32_t seed = 12345;
  for (int i = 0; i < 200'000; ++i) {
    seed = seed * 1103515245u + 12345u;
    binary += static_cast<char>(seed >> 24);
  }
  // NUL bytes inside strings and on a line of their own.
  std::string nulBytes = "    # e \"a";
  nulBytes += '\0';
  nulBytes += "b\"\n";
  nulBytes += std::string(3, '\0');
  nulBytes += "\n    old \"[x";
  nulBytes += '\0';
  nulBytes += "]\"\n";

  struct Case {
    const char* name;
    std::string script;
    int option;
  };
  const Case cases[] = {
      {"BinaryTop", binary, 2},
      {"BinaryBottom", binary, 3},
      {"NulBytes", nulBytes, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the table and counters so that no case sees codes or lines from the one before.
    state.reset();
    extract(c.script, c.option);
    EXPECT_EQ(readBytes(script()), c.script);
    EXPECT_EQ(texts(), readBytes(script() + "E1"));
    EXPECT_EQ(state.lineNo, state.lineCount + 1);
  }
  // After the loop the texts are those of the last case. NULs inside a string pass into the text
  // unchanged, and the line of three NULs gives nothing.
  EXPECT_EQ(texts(), workLines({std::string("a\0b", 3), std::string("[x\0]", 4)}));
}

TEST_F(ExtractionTest, TenMegabyteLine) {
  // Escaped quotes and items far beyond 32,767 bytes are handled like any other.
  std::string body;
  while (body.size() < 10'000'000) body += "word \\\"quoted\\\" [name] %(n)s 50% ";
  // "[last]" appears only at the end, yet it is listed before "%(n)s". This shows a text's
  // bracketed items are entered before its "%(...)s" items.
  body += "[last]";
  const std::string line = "    # e \"" + body + "\" with fade";
  extract(line, 2);
  std::string expected;
  for (std::size_t at = 0; at < body.size(); ++at) {
    // Each backslash-quote pair is the backslash of an escaped quote, so only the quote is
    // expected.
    if (body.compare(at, 2, "\\\"") == 0) continue;  // the backslash of an escaped quote goes
    expected += body[at];
  }
  EXPECT_EQ(texts(), expected + "\r\n");
  EXPECT_EQ(definitionsFile(),
            "[name]        ,          <a1>\r\n[last]        ,          <a2>\r\n"
            "%(n)s         ,          <a3>\r\n");
  // The script is read and never rewritten, even at this size.
  EXPECT_EQ(readBytes(script()), line);
}

TEST_F(ExtractionTest, ScriptLineLimit) {
  struct Case {
    const char* name;
    std::int64_t lines;
    bool fails;
  };
  for (const Case c : {Case{"AtLimit", 1'800'000, false}, Case{"OneMore", 1'800'001, true}}) {
    SCOPED_TRACE(c.name);
    state.reset();
    // Closes anything a failed earlier case left open, so that the work files can be opened again.
    io.closeAllFiles();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(c.lines) * 4);
    // c.lines - 1 short lines plus the "old" line make exactly c.lines lines, at about 4 bytes
    // each as reserved.
    for (std::int64_t i = 1; i < c.lines; ++i) bytes += "ab\n";
    bytes += "    old \"end\"\n";
    prepare(bytes, 2);
    if (c.fails) {
      expectFailure(ErrorNumber::SubscriptOutOfRange, [&] { ExtractTexts(wb); });
      io.closeAllFiles();  // as the restart does
      // The work files were opened and emptied before the failure, so they end empty.
      EXPECT_EQ(texts(), "");
      EXPECT_EQ(readBytes(script() + "E1"), "");
      EXPECT_EQ(definitionsFile(), "");
    } else {
      ExtractTexts(wb);
      EXPECT_EQ(state.lineCount, c.lines);
      EXPECT_EQ(texts(), "end\r\n");
    }
    EXPECT_EQ(readBytes(script()), bytes);
  }
}

TEST_F(ExtractionTest, RealTranslationFile) {
  // The French translation file of the game under the test data folder, read as raw bytes.
  const std::string source =
      std::string(LINTROVE_TEST_DATA) + "/thequestion/game/tl/french/script.rpy";
  const std::string original = readBytes(source);
  ASSERT_FALSE(original.empty());

  struct Case {
    const char* name;
    int option;
    // Each pair is a 0-based line index in the E file and the text expected there.
    std::vector<std::pair<std::size_t, std::string>> known;  // 0-based line of "E", text
    std::string last;
  };
  const Case cases[] = {
      {"Top",
       2,
       {{0,
         "It's only when I hear the sounds of shuffling feet and supplies being put away "
         "that I realize that the lecture's over."},
        {8, "Hi there! How was class?"},
        {9, "Good..."},
        {23, "Sure, but what's a \"visual novel?\""}},
       "It's an interactive book."},
      {"Bottom",
       3,
       {{0,
         "C\u2019est seulement quand j\u2019entends les bruits de pas et de fournitures "
         "qu\u2019on range que je r\u00e9alise que la conf\u00e9rence est termin\u00e9e."},
        {9, "Bien\u2026"},
        {23, "Bien s\u00fbr, mais c\u2019est quoi un \"roman visuel?\""}},
       "C\u2019est un livre interactif."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.reset();
    extract(original, c.option);
    std::vector<std::string> lines;
    const std::string bytes = texts();
    // Splits the E file at CR LF; a text without its line end fails the assertion.
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", at);
      ASSERT_NE(end, std::string::npos);
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    // Both sides give 77 texts, one for each dialogue line or string.
    ASSERT_EQ(lines.size(), 77u);  // 70 dialogue lines and 7 strings
    for (const auto& [index, text] : c.known) EXPECT_EQ(lines[index], text) << "line " << index;
    EXPECT_EQ(lines.back(), c.last);
    EXPECT_EQ(readBytes(script() + "E1"), bytes);
    // The real file gives no table row, so Definiciones.txt ends empty.
    EXPECT_EQ(definitionsFile(), "");
  }
}

}  // namespace
}  // namespace lintrove
