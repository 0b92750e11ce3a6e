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

struct ScanCase {
  const char* name;
  std::string data;
  std::vector<std::string> texts;
};

class DialogueScannerTest : public testing::WorkbenchTest {
 protected:
  // Scans `data` and gives the texts kept, in order.
  std::vector<std::string> scan(std::string_view data) {
    writeBytes(dir.file("NuevosTextos.txt"), data);
    io.openFile(1, dir.file("NuevosTextos.txt"), FileMode::ByteAccess);
    io.openFile(2, dir.file("NuevosTextos.rpy"), FileMode::ByteAccess);
    SeenIndex seen(state);
    ScanScripts(wb, seen);
    io.closeFile(1);
    io.closeFile(2);
    std::vector<std::string> texts;
    for (std::int64_t row = 1; row <= state.seenCount; ++row) {
      texts.push_back(state.seenTable.get(row, 1));
    }
    return texts;
  }
  // Scans each case's data on a fresh state.
  void expectTexts(std::span<const ScanCase> cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      state.reset();
      EXPECT_EQ(scan(c.data), c.texts);
    }
  }
};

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

// A line end inside a text, LF or CR LF, is recorded as the two bytes \n,
// which is also what the duplicate test compares.
TEST_F(DialogueScannerTest, TextsOverSeveralLines) {
  const ScanCase cases[] = {
      {"two lines, LF", "    e \"One\ntwo\"\n", {R"(One\ntwo)"}},
      {"two lines, CR LF", "    e \"One\r\ntwo\"\r\n", {R"(One\ntwo)"}},
      {"three lines, LF", "    e \"One\ntwo\nthree\"\n", {R"(One\ntwo\nthree)"}},
      {"three lines, CR LF", "    e \"One\r\ntwo\r\nthree\"\r\n", {R"(One\ntwo\nthree)"}},
      {"an empty line inside, and a line end last",
       "    e \"One\n\ntwo\n\"\n",
       {R"(One\n\ntwo\n)"}},
      {"a triple-quoted interface string",
       "define gui.about = _(\"\"\"Art: Deji.\r\n\r\nMusic: Alessio\"\"\")\r\n",
       {R"(Art: Deji.\n\nMusic: Alessio)"}},
      {"the same text with other line ends, or with \\n written",
       "    \"a\nb\"\n    \"a\r\nb\"\n    \"a\\nb\"\n    \"a\\\\nb\"\n",
       {R"(a\nb)", R"(a\\nb)"}},
      {"a carriage return alone stays", "    e \"One\rtwo\"\n", {"One\rtwo"}},
  };
  expectTexts(cases);
}

TEST_F(DialogueScannerTest, CountsPassesAndTextsOnTheScreen) {
  scan("    \"One\"\n    \"Two\"\n");
  // Three passes: two texts and the empty cut at the end of the data.
  EXPECT_EQ(row(1).substr(13, 3), " 3 ");
  EXPECT_EQ(row(2).substr(13, 3), " 2 ");
}

TEST_F(DialogueScannerTest, WritesEachRecordAfterAnEmptyLine) {
  scan("    e \"Hello\"\n    \"Say \\\"hi\\\"\"\n    \"Two\r\nlines\"\n");
  EXPECT_EQ(readBytes(dir.file("NuevosTextos.rpy")),
            "\n    old \"Hello\"\n    new _p(\"\"\"\"\"\")\n"
            "\n    old \"Say \\\"hi\\\"\"\n    new _p(\"\"\"\"\"\")\n"
            "\n    old \"Two\\nlines\"\n    new _p(\"\"\"\"\"\")\n");
}

TEST_F(DialogueScannerTest, TextsRecordedBeforeTheRunAreNotWrittenAgain) {
  state.seenTable.at(1, 1) = "Old";
  state.seenTable.at(2, 1) = "Beyond the count";
  state.seenCount = 1;
  EXPECT_EQ(scan("    \"Old\"\n    \"Beyond the count\"\n    \"New\"\n"),
            (std::vector<std::string>{"Old", "Beyond the count", "New"}));
  EXPECT_EQ(state.seenCount, 3);
}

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
