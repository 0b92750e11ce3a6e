// The scanner's start rules, code strings and cuts, on small concatenations.
#include "scripts/dialogue_scanner.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/workbench_fixture.h"

namespace lintrove {
namespace {

using testing::readBytes;
using testing::writeBytes;

// One scan case: the script bytes and the texts the scan must keep, in order; name only labels
// failures.
struct ScanCase {
  const char* name;
  std::string data;
  std::vector<std::string> texts;
};

class DialogueScannerTest : public testing::WorkbenchTest {
 protected:
  // Scans `data` and gives the texts kept, in order.
  std::vector<std::string> scan(std::string_view data) {
    // The data goes into NuevosTextos.txt, opened as file 1; ScanScripts works on files 1 and 2,
    // and its records end up in NuevosTextos.rpy, which WritesEachRecordAfterAnEmptyLine reads
    // back.
    writeBytes(dir.file("NuevosTextos.txt"), data);
    io.openFile(1, dir.file("NuevosTextos.txt"), FileMode::ByteAccess);
    io.openFile(2, dir.file("NuevosTextos.rpy"), FileMode::ByteAccess);
    // The index is built from state before the scan, so texts already in seenTable up to seenCount
    // count as seen, which TextsRecordedBeforeTheRunAreNotWrittenAgain relies on.
    SeenIndex seen(state);
    ScanScripts(wb, seen);
    // Both files are closed before returning so the next scan can open file numbers 1 and 2 again.
    io.closeFile(1);
    io.closeFile(2);
    std::vector<std::string> texts;
    // The result is column 1 of seenTable rows 1 to seenCount, so texts recorded before the run
    // come first.
    for (std::int64_t row = 1; row <= state.seenCount; ++row) {
      texts.push_back(state.seenTable.get(row, 1));
    }
    return texts;
  }
  // Scans each case's data on a fresh state.
  void expectTexts(std::span<const ScanCase> cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // Without the reset, a text kept by an earlier case would count as seen and drop out of a
      // later case's result.
      state.reset();
      EXPECT_EQ(scan(c.data), c.texts);
    }
  }
};

// A quoted text is kept after the indent, a speaker, an assignment or an indented translation
// comment, but not after a code keyword such as == or play music. After _( the quote may come up
// to two bytes on; after (( or renpy.input( it may come up to three; further off the string is
// dropped. Repeats are kept once, with case counting, and the last case drops every text but the
// two blanks.
TEST_F(DialogueScannerTest, StartRulesCodeStringsAndCuts) {
  const ScanCase cases[] = {
      {"dialogue line", "    e \"Hello there.\"\n", {"Hello there."}},
      {"indented narration", "    \"It's late.\"\n", {"It's late."}},
      {"text in column 1", "\"Top\"\n", {"Top"}},
      {"translation comment line", "    # \"Source text\"\n", {"Source text"}},
      {"comment line without the indent", "# \"nothing\"\n", {}},
      {"quote after a later #", "    e \"a\" # \"b\"\n", {"a"}},
      {"assignment", "    $ name = \"Bob\"\n", {"Bob"}},
      {"comparison", "    if name == \"Bob\":\n", {}},
      {"music", "    play music \"theme\"\n", {}},
      {"expression", "    show expression \"img\"\n", {}},
      {"return", "    return \"x\"\n", {}},
      {"suffix of a longer word", "    scolor \"x\"\n", {}},
      {"marked interface string", "    textbutton _(\"Start\") action Start()\n", {"Start"}},
      {"marked string two bytes on", "    text _(xy\"Far\")\n", {"Far"}},
      {"marked string three bytes on", "    text _(xyz\"Far\")\n", {}},
      {"unmarked character name", "define e = Character(\"Eileen\")\n", {}},
      {"bracket after a blank", "    menu (\"Choice\")\n", {"Choice"}},
      {"bracket after a blank, three bytes on", "    menu (xyz\"Far\")\n", {}},
      {"choice", "    $ choices.append((\"Go\", 1))\n", {"Go"}},
      {"choice three bytes on", "    $ choices.append((abc\"Go\", 1))\n", {"Go"}},
      {"choice four bytes on", "    $ choices.append((abcd\"Go\", 1))\n", {}},
      {"input prompt four bytes on", "    $ n = renpy.input(abcd\"Name\")\n", {}},
      {"input prompt", "    $ n = renpy.input(\"Your name?\")\n", {"Your name?"}},
      {"input prompt three bytes on", "    $ n = renpy.input(abc\"Name\")\n", {"Name"}},
      {"escaped quotes", "    e \"Say \\\"hi\\\" now\"\n", {"Say \\\"hi\\\" now"}},
      {"escaped backslash at the end", "    e \"a\\\\\" b \"c\"\n", {"a\\\\", "c"}},
      {"code string with an escaped quote", "    if x == \"a\\\" \"z\"\n", {"z"}},
      // The code string's closing quote stays in the line, so a quote right
      // after it is no quote at the start of a line.
      {"quote right after a code string", "    if x == \"a\"\"b\"\n", {}},
      {"# inside a code string", "    if x == \"#\" \"y\"\n", {"y"}},
      {"two strings joined by a plus", "    $ s = f(\"Hello \" + \"world\")\n", {" + "}},
      {"data ending inside a text", "    e \"unfinished\n", {"unfinished"}},
      {"data without quotes", "label start:\n    pass\n", {}},
      {"new _p on the line", "    new _p(\"\"\"hello\"\"\")\n", {}},
      {"old line of a strings block", "    old \"Yes\"\n    new \"\"\n", {"Yes"}},
      {"tab before the quote", "\te \"tabbed\"\n\t\"x\"\n", {"tabbed"}},
      {"same text twice", "    \"Hi\"\n    \"Hi\"\n    \"hi\"\n", {"Hi", "hi"}},
      {"dropped texts", "    \"a.png\"\n    \"renpy.x\"\n    \"#c\"\n    \" \"\n    \"  \"\n", {"  "}},
  };
  expectTexts(cases);
}

// A quote after an odd run of backslashes is escaped; after an even run (none
// included) it closes the text. The texts keep their backslashes.
TEST_F(DialogueScannerTest, BackslashRunsBeforeAQuote) {
  // An even run closes the text: in "C:\\" the two backslashes escape each other and the quote
  // ends it, so "Next" is a text of its own. In a\\\"b the run of three escapes the quote, which
  // stays inside.
  const ScanCase cases[] = {
      {"escaped backslash at a string's end",
       R"(    e "C:\\"
    e "Next"
)",
       {R"(C:\\)", "Next"}},
      {"escaped backslash, then an escaped quote",
       R"(    e "a\\\"b" c
)",
       {R"(a\\\"b)"}},
      {"two escaped backslashes at the end",
       R"(    e "a\\\\"
    e "Next"
)",
       {R"(a\\\\)", "Next"}},
      {"two escaped backslashes, then an escaped quote",
       R"(    e "a\\\\\"b"
)",
       {R"(a\\\\\"b)"}},
      {"a string of one escaped backslash in code",
       R"(    s = s.replace(quote, "\\" + quote)
    s = "Next"
)",
       {R"(\\)", "Next"}},
      {"backslashes before other bytes",
       R"(    e "a\b\\c"
)",
       {R"(a\b\\c)"}},
  };
  expectTexts(cases);
}

// A text over several lines is recorded as Ren'Py reads the say statement:
// each run of white space is one blank. A triple-quoted text keeps each line
// end, LF or CR LF, as the two bytes \n, which is Ren'Py's key for it.
TEST_F(DialogueScannerTest, TextsOverSeveralLines) {
  // Across lines, each run of white space, line end included, becomes one blank, so "One", two
  // blanks, a line end, two blanks and "two" record as "One two". A line end just before the
  // closing quote leaves a trailing blank, a CR without LF is kept, and a one-line text keeps its
  // double blank.
  const ScanCase cases[] = {
      {"two lines, LF", "    e \"One\ntwo\"\n", {"One two"}},
      {"two lines, CR LF", "    e \"One\r\ntwo\"\r\n", {"One two"}},
      {"a tab after the line end", "    e \"One\n\ttwo\"\n", {"One two"}},
      {"two blanks each side", "    e \"One  \n  two\"\n", {"One two"}},
      {"a no-break space before the line end", "    e \"One\xC2\xA0\ntwo\"\n", {"One two"}},
      {"white space of every width within a line",
       "    e \"a\xE3\x80\x80\xE2\x80\x8A\x0B\x1F b  c\nd\xC2\x85\"\n",
       {"a b c d "}},
      {"a byte that only begins a wide space stays", "    e \"a\xE2\x80\x8B\nb\"\n",
       {"a\xE2\x80\x8B b"}},
      {"an indented continuation",
       "    e \"While the slide transitions slide in the new scene, the\n"
       "       slideaways slide out the old scene.\"\n",
       {"While the slide transitions slide in the new scene, the slideaways slide out the old "
        "scene."}},
      {"three lines, CR LF", "    e \"One\r\ntwo\r\nthree\"\r\n", {"One two three"}},
      {"an empty line inside, and a line end last", "    e \"One\n\ntwo\n\"\n", {"One two "}},
      {"a triple-quoted interface string",
       "define gui.about = _(\"\"\"Art: Deji.\r\n\r\nMusic: Alessio\"\"\")\r\n",
       {R"(Art: Deji.\n\nMusic: Alessio)"}},
      {"a triple-quoted say statement", "    e \"\"\"One\n  two\"\"\"\n", {R"(One\n  two)"}},
      {"an escaped quote and the closing one are no two quotes before it",
       "    e \"a\\\"\"\"b\nc\"\n",
       {"a\\\"", "b c"}},
      {"two quotes that do not end right before it",
       "    e \"\" \"One\ntwo\"\n",
       {"One two"}},
      {"a carriage return alone stays", "    e \"One\rtwo\"\n", {"One\rtwo"}},
      {"one line keeps its blanks", "    e \"Here.  Then\"\n", {"Here.  Then"}},
  };
  expectTexts(cases);
}

// The escapes of a text over several lines, as Ren'Py reads them: the record
// keeps only the ones Python reads as Ren'Py does, so a record of each text
// below reads as its key.
TEST_F(DialogueScannerTest, EscapesOfATextOverSeveralLines) {
  const struct {
    const char* escape;
    const char* recorded;
  } cases[] = {
      {R"(\{)", "{{"},          {R"(\[)", "[["},          {R"(\%)", "%%"},
      {R"(\\)", R"(\\)"},       {R"(\")", R"(\")"},       {R"(\')", R"(\')"},
      {R"(\n)", R"(\n)"},       {R"(\u41)", R"(\u0041)"}, {R"(\u0041)", R"(\u0041)"},
      {R"(\uz)", "z"},          {R"(\t)", "t"},           {R"(\x)", "x"},
      {R"(\xg)", "xg"},         {R"(\N)", "N"},           {R"(\U0001F600)", "U0001F600"},
      {R"(\U1)", "U1"},         {R"(\u12345)", R"(\u12345)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escape);
    state.reset();
    EXPECT_EQ(scan("    e \"a " + std::string(c.escape) + " b\n  c\"\n"),
              std::vector<std::string>{"a " + std::string(c.recorded) + " b c"});
  }
}

// On one line a text is written as cut, unless it holds an escape Python
// refuses: then, lest Ren'Py refuse the whole file, it is written as Ren'Py
// reads it, blanks and all.
TEST_F(DialogueScannerTest, EscapesOfATextOnOneLine) {
  const struct {
    const char* text;
    const char* recorded;
  } cases[] = {
      {R"(a \{ b)", R"(a \{ b)"},
      {R"(a \[ b)", R"(a \[ b)"},
      {R"(a \% b)", R"(a \% b)"},
      {R"(a \\ b)", R"(a \\ b)"},
      {R"(a \" b)", R"(a \" b)"},
      {R"(a \' b)", R"(a \' b)"},
      {R"(a \n b)", R"(a \n b)"},
      {R"(a \u0041 b)", R"(a \u0041 b)"},
      {R"(a \t b)", R"(a \t b)"},
      {R"(a \x41 b)", R"(a \x41 b)"},
      {R"(a \U0001F600 b)", R"(a \U0001F600 b)"},
      {R"(a \N{BULLET} b)", R"(a \N{BULLET} b)"},
      {R"(a \q b)", R"(a \q b)"},
      {R"(a \u41 b)", R"(a \u0041 b)"},
      {R"(a \uz b)", "a z b"},
      {R"(C:\xgames)", "C:xgames"},
      {R"(a \x4 b)", "a x4 b"},
      {R"(a \U1 b)", "a U1 b"},
      {R"(a \U00110000 b)", "a U00110000 b"},
      {R"(Open C:\New folder now.)", "Open C:New folder now."},
      {R"(Here.  \{b} \x)", "Here. {{b} x"},
      {R"(C:\\xgames)", R"(C:\\xgames)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    state.reset();
    EXPECT_EQ(scan("    e \"" + std::string(c.text) + "\"\n"),
              std::vector<std::string>{c.recorded});
  }
}

// One record for each string Python reads: the first spelling is written.
TEST_F(DialogueScannerTest, TextsThatPythonReadsAlikeGiveOneRecord) {
  const ScanCase cases[] = {
      {"an escaped apostrophe", "    e \"It's fine.\"\n    e \"It\\'s fine.\"\n", {"It's fine."}},
      {"an escaped apostrophe first", "    e \"It\\'s fine.\"\n    e \"It's fine.\"\n",
       {"It\\'s fine."}},
      {"a hex escape", "    e \"\\x41\"\n    e \"A\"\n    e \"\\101\"\n    e \"\\u0041\"\n",
       {"\\x41"}},
      {"over two lines, then on one", "    e \"the\n   end\"\n    e \"the end\"\n", {"the end"}},
      {"a triple-quoted line end, then a written one",
       "    _(\"\"\"a\nb\"\"\")\n    e \"a\\nb\"\n",
       {"a\\nb"}},
      {"a backslash before a letter is no escape",
       "    e \"a\\qb\"\n    e \"aqb\"\n    e \"a\\\\qb\"\n",
       {"a\\qb", "aqb"}},
  };
  expectTexts(cases);
}

// The pass count sits at offset 13 of row 1 and the text count at the same offset of row 2, each
// with a blank before and after.
TEST_F(DialogueScannerTest, CountsPassesAndTextsOnTheScreen) {
  scan("    \"One\"\n    \"Two\"\n");
  // Three passes: two texts and the empty cut at the end of the data.
  EXPECT_EQ(row(1).substr(13, 3), " 3 ");
  EXPECT_EQ(row(2).substr(13, 3), " 2 ");
}

TEST_F(DialogueScannerTest, WritesEachRecordAfterAnEmptyLine) {
  // Each record is an empty line, then old with the text as recorded, then new _p with an empty
  // triple-quoted string. The CR LF of a two-line text becomes a blank, and a triple-quoted line
  // end is written as \n.
  scan("    e \"Hello\"\n    \"Say \\\"hi\\\"\"\n    \"Two\r\nlines\"\n    _(\"\"\"A\r\nB\"\"\")\n");
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")),
            "\n    old \"Hello\"\n    new _p(\"\"\"\"\"\")\n"
            "\n    old \"Say \\\"hi\\\"\"\n    new _p(\"\"\"\"\"\")\n"
            "\n    old \"Two lines\"\n    new _p(\"\"\"\"\"\")\n"
            "\n    old \"A\\nB\"\n    new _p(\"\"\"\"\"\")\n");
}

// Rows 1 to 3 are filled but seenCount is 2, so only Old and It\'s count as seen. It's reads like
// It\'s in Python and adds nothing; Beyond the count lies past the count, so it is recorded again
// at row 3, and New takes row 4.
TEST_F(DialogueScannerTest, TextsRecordedBeforeTheRunAreNotWrittenAgain) {
  state.seenTable.at(1, 1) = "Old";
  state.seenTable.at(2, 1) = "It\\'s";
  state.seenTable.at(3, 1) = "Beyond the count";
  state.seenCount = 2;
  EXPECT_EQ(scan("    \"Old\"\n    \"It's\"\n    \"Beyond the count\"\n    \"New\"\n"),
            (std::vector<std::string>{"Old", "It\\'s", "Beyond the count", "New"}));
  EXPECT_EQ(state.seenCount, 4);
}

// With the table full, keeping one more text must fail with SubscriptOutOfRange before anything
// changes: the count stays at maxRow and the .rpy stays empty, so the row is checked before the
// record is written.
TEST_F(DialogueScannerTest, RecordingPastTheLastRowFailsAndWritesNothing) {
  SeenIndex seen(state);
  state.seenCount = state.seenTable.maxRow();
  io.openFile(2, dir.file("NuevosTextos.rpy"), FileMode::ByteAccess);
  try {
    KeepText(wb, "Hello", seen);
    FAIL() << "row 1,800,001 is past the table";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.number(), ErrorNumber::SubscriptOutOfRange);
  }
  io.closeFile(2);
  EXPECT_EQ(state.seenCount, state.seenTable.maxRow());
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")), "");
}

// CodeKeywords tells whether the line so far ends in a code keyword followed by its blank, which
// makes a following string code. A bare = after $ is no keyword, but + is; "    if" without the
// blank is not one, and neither is a speaker name.
TEST(CodeKeywords, AreSuffixesOfTheLine) {
  const struct {
    const char* line;
    bool code;
  } cases[] = {
      {"    if x == ", true}, {"    $ a = ", false}, {"    $ a = b + ", true},
      {"    x - ", true},      {"    a > ", true},     {"    a < ", true},
      {"    if ", true},       {"    elif ", true},    {"    return ", true},
      {"    play sound ", true}, {"    play music ", true}, {"    font ", true},
      {"    style ", true},    {"    color ", true},   {"    show expression ", true},
      {"    e ", false},       {"    if", false},      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CodeKeywords(c.line), c.code);
  }
}

}  // namespace
}  // namespace lintrove
