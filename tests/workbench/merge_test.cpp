// The translation merge: rebuilding of one line around its text, the choice
// of the script lines that take a text, the leftover "EE", and the screen.
#include "workbench/steps/merge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "tests/support/script_lines.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/steps/extraction.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::linesOf;
using testing::mergedLineFor;
using testing::readBytes;
using testing::writeBytes;

// ---- MergeLine ----------------------------------------------------------

struct LineCase {
  // The name is used by PrintTo and as the suffix of each test instance.
  const char* name;
  std::string script;      // the template as it stands in the script
  std::string translated;  // the line of "E"
  std::string expected;    // the line of "S", without its CR LF
};

// MergeLine swaps the template's text string for the translation and keeps the prefix (speaker
// strings included) and any suffix. A _p("""...""") call is the exception: it drops whatever
// follows it. In the translation, a quote gets a backslash put before it, while backslashes
// already there stay as they are. "<LF>" becomes a line feed, "@#" stays literal, and "I.." at a
// word start becomes "Yo..". For example, "Dijo \"no\"" yields "Dijo \\"no\\"".
const LineCase lineCases[] = {
    {"Dialogue", R"(    e "Hello")", "Hola", R"(    e "Hola")"},
    {"SuffixKept", R"(    e "Hello" with dissolve)", "Hola", R"(    e "Hola" with dissolve)"},
    {"EmptyNewString", R"(    new "")", "Hola", R"(    new "Hola")"},
    {"EmptyTranslation", R"(    e "Hello")", "", R"(    e "")"},
    {"EmptyTripleQuoteCall", R"(    new _p(""""""))", "Hola", R"(    new _p("""Hola"""))"},
    {"FilledTripleQuoteCall", R"(    new _p("""Old text"""))", "Hola", R"(    new _p("""Hola"""))"},
    {"TripleQuoteCallDropsTheRest", R"(    new _p("""Old""") # note "x")", "Hola",
     R"(    new _p("""Hola"""))"},
    {"SpeakerAsString", R"(    "Mary" "Hello")", "Hola", R"(    "Mary" "Hola")"},
    {"EscapedQuotesInOldText", R"(    e "Say \"hi\"")", "Hola", R"(    e "Hola")"},
    {"EscapedQuotesInPrefix", R"(    "Mr \"M\"" "Hello")", "Hola", R"(    "Mr \"M\"" "Hola")"},
    {"QuotesInTranslation", R"(    e "Hello")", R"(Dijo "no")", R"(    e "Dijo \"no\"")"},
    // A literal "@#" (a grawlix) is text like any other, wherever it stands.
    {"GrawlixInTranslation", R"(    e "Hello")", "Dijo @#no@#", R"(    e "Dijo @#no@#")"},
    {"GrawlixBeforeTheText", R"(    "@#$%!" "Hello")", "Hola", R"(    "@#$%!" "Hola")"},
    {"GrawlixAfterTheText", R"(    e "Hello" # @#)", "Hola", R"(    e "Hola" # @#)"},
    {"GrawlixBesideEscapedQuotes", R"(    e "Say \"@#\"")", R"(Di "@#")", R"(    e "Di \"@#\"")"},
    {"EscapedQuoteInTranslation", R"(    e "Hello")", R"(Dijo \"no\")", R"(    e "Dijo \\"no\\"")"},
    // After an even number of backslashes a quote is bare: the text keeps
    // its backslashes, the line its escaped ones.
    {"EscapedBackslashClosesTheString", R"(    new "Path / or \\")", R"(Chemin / ou \\)",
     R"(    new "Chemin / ou \\")"},
    {"EscapedBackslashThenEscapedQuote", R"(    e "Odd \\\" end")", R"(Impair \\" fin)",
     R"(    e "Impair \\\" fin")"},
    {"FourBackslashes", R"(    e "Four \\\\" with fade)", R"(Quatre \\\\)",
     R"(    e "Quatre \\\\" with fade)"},
    {"EscapedBackslashBeforeTheText", R"(    "C:\\" "Hello")", "Hola", R"(    "C:\\" "Hola")"},
    {"LastByteAfterClosingQuote", R"(    e "Hello":)", "Hola", R"(    e "Hola":)"},
    {"LineFeeds", R"(    e "Hello")", "Hola<LF>mundo<LF>", "    e \"Hola\nmundo\n\""},
    {"UnicodeKept", R"(    e "Hello")", "¿Qué tal? ñ", R"(    e "¿Qué tal? ñ")"},
    // "I.." becomes "Yo.." where the "I" starts a word.
    {"YoAtStart", R"(    e "Hello")", "I... no.", R"(    e "Yo... no.")"},
    {"YoAfterBlankAndQuote", R"(    e "Hello")", R"(Dijo "I..")", R"(    e "Dijo \"Yo..\"")"},
    {"YoAfterParenthesis", R"(    e "Hello")", "(I..)", "    e \"(Yo..)\""},
    {"NoYoAfterLetter", R"(    e "Hello")", "HI..", R"(    e "HI..")"},
    {"NoYoAfterDigit", R"(    e "Hello")", "1I..", R"(    e "1I..")"},
    {"NoYoAfterUtf8Letter", R"(    e "Hello")", "éI..", R"(    e "éI..")"},
    {"NoYoForOneDot", R"(    e "Hello")", "I.", R"(    e "I.")"},
    {"YoNotInLowerCase", R"(    e "Hello")", "i..", R"(    e "i..")"},
    // Only positions the text had at first are tested: the fourth has moved
    // past them.
    {"YoSideBySide", R"(    e "Hello")", "I..I..", R"(    e "Yo..Yo..")"},
    {"YoWithinFirstLength", R"(    e "Hello")", "I.. I.. I.. I..", R"(    e "Yo.. Yo.. Yo.. I..")"},
};

// Googletest finds this overload by argument-dependent lookup, because it sits in the same
// namespace as LineCase. Failure messages then print the case name instead of its bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

class MergeLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(MergeLineTest, RebuildsTheLine) {
  const LineCase& c = GetParam();
  // The whole rebuilt line is compared; MergeLine returns it without a line end.
  EXPECT_EQ(MergeLine(c.script, c.translated), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeLineTest, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The escaped quotes, the "<LF>" marker and the "@#" each stand behind a 70,000-byte run, so each
// replacement must reach far into the line.
TEST(MergeLineLong, MarkersFarIntoLongLinesAreReplaced) {
  const std::string far(70'000, 'a');
  // The template is a speaker string holding far plus \"x\", followed by the text "Hello".
  const Text line = "    \"" + far + "\\\"x\\\"\" \"Hello\"";
  // The expected line keeps the speaker string as is, escapes the quotes around y, turns "<LF>"
  // into "\n" and leaves "@#" untouched.
  const Text translated = far + "\"y\"" + far + "<LF>" + far + "@#";
  EXPECT_EQ(MergeLine(line, translated),
            "    \"" + far + "\\\"x\\\"\" \"" + far + "\\\"y\\\"" + far + "\n" + far + "@#\"");
}

// ---- MergeTranslation ---------------------------------------------------

class MergeTranslationTest : public testing::WorkbenchTest {
 protected:
  // Option 6 is the one the merge acts on; the options 0, 2, 3 and 9 do nothing, as
  // OtherOptionsDoNothing shows. Members are set up before this body runs, so script already holds
  // its path here.
  MergeTranslationTest() {
    state.language = 2;
    state.option = 6;
    state.menuChoice = 1;
    state.nombrearchivo = script;
  }

  // "E", "EE" and "S" are sibling files named by adding a suffix to the script's path. For
  // example, ".../script.rpy" gives ".../script.rpyE".
  const std::string script = dir.file("script.rpy");
  const std::string texts = script + "E";
  const std::string rewrite = script + "EE";
  const std::string merged = script + "S";
};

struct SelectionCase {
  const char* name;
  std::string script;
  std::string texts;   // "E"
  std::string merged;  // "S" expected
};

// Lines indented by four blanks or one tab that hold a text string take the next text. Comments,
// assignments (prefixed strings included), one-quote continuation lines and five-blank indents are
// copied as they are. Every output line ends in CR LF. A tail of one or two bytes is dropped only
// when it is just line ends or byte 26. Texts left over are ignored. When the texts run out, the
// remaining lines are copied.
const SelectionCase selectionCases[] = {
    {"DialogueAndStringsBlocks",
     "# game/script.rpy:10\n"
     "translate spanish start_1a2b:\n"
     "\n"
     "    # e \"Hello\"\n"
     "    e \"Hello\"\n"
     "\n"
     "translate spanish strings:\n"
     "\n"
     "    # game/screens.rpy:5\n"
     "    old \"Start\"\n"
     "    new \"Start\"\n",
     "Hola\r\nEmpezar\r\n",
     "# game/script.rpy:10\r\n"
     "translate spanish start_1a2b:\r\n"
     "\r\n"
     "    # e \"Hello\"\r\n"
     "    e \"Hola\"\r\n"
     "\r\n"
     "translate spanish strings:\r\n"
     "\r\n"
     "    # game/screens.rpy:5\r\n"
     "    old \"Start\"\r\n"
     "    new \"Empezar\"\r\n"},
    {"TripleQuoteCallSelected",
     "    old \"Yes\"\n    new _p(\"\"\"\"\"\")\n    $ t = \"x\";    new _p(\"\"\"a\"\"\")\n",
     "Si\nNo\n",
     "    old \"Yes\"\r\n    new _p(\"\"\"Si\"\"\")\r\n    $ t = \"x\";    new "
     "_p(\"\"\"No\"\"\")\r\n"},
    {"OneQuoteLinesCopied",
     "    # e \"one\n"
     "two\"\n"
     "    e \"uno\n"
     "dos\"\n"
     "    e \"Bye\"\n",
     "Adios\n", "    # e \"one\r\ntwo\"\r\n    e \"uno\r\ndos\"\r\n    e \"Adios\"\r\n"},
    {"AssignmentsCopied", "    $ name = \"Bob\"\n    $ t = \"a = b\"\n    e \"Hi\"\n", "Hola\n",
     "    $ name = \"Bob\"\r\n    $ t = \"a = b\"\r\n    e \"Hola\"\r\n"},
    // "= " inside a string is text; so is a prefix letter after it.
    {"EqualsInTextsSelected",
     "    e \"Your grade = F\"\n    e \"Set x = rb\"\n    \"Pick x = f\"\n    e \"Total = \"\n"
     "    e \"a = \"b\"\"\n",
     "1\n2\n3\n4\n5\n",
     "    e \"1\"\r\n    e \"2\"\r\n    \"3\"\r\n    e \"4\"\r\n    e \"a = \"b\"5\"\r\n"},
    {"VoicedBlock", "    # voice \"a.ogg\"\n    # e \"Hi\"\n    voice \"a.ogg\"\n    e \"Hi\"\n",
     "a.ogg\nHola\n",
     "    # voice \"a.ogg\"\r\n    # e \"Hi\"\r\n    voice \"a.ogg\"\r\n    e \"Hola\"\r\n"},
    {"CommentsCopied",
     "    #old \"Disable\"\n    #new \"Off\"\n# \"a\" \"b\"\n\t# \"c\"\n"
     "    #    new _p(\"\"\"\"\"\")\n    old \"On\"\n    new \"On\"\n",
     "Encendido\n",
     "    #old \"Disable\"\r\n    #new \"Off\"\r\n# \"a\" \"b\"\r\n\t# \"c\"\r\n"
     "    #    new _p(\"\"\"\"\"\")\r\n    old \"On\"\r\n    new \"Encendido\"\r\n"},
    {"PrefixedAssignmentsCopied",
     "    t = u\"T\"\n    a = R\"r\"\n    b = rb\"b\"\n    f = Fu\"f\"\n    e \"x = ubr\"\n",
     "Hola\n",
     "    t = u\"T\"\r\n    a = R\"r\"\r\n    b = rb\"b\"\r\n    f = Fu\"f\"\r\n"
     "    e \"Hola\"\r\n"},
    {"FiveBlankIndentTakesNoText", "        \"Say \\\"x\\\"\"\n     e \"Hi\"\n    e \"Hi\"\n",
     "Hola\n", "        \"Say \\\"x\\\"\"\r\n     e \"Hi\"\r\n    e \"Hola\"\r\n"},
    {"TabIndentSelected", "\te \"Hello\"\n", "Hola\n", "\te \"Hola\"\r\n"},
    {"BackslashBeforeClosingQuote", "    e \"C:\\\\\"\n    e \"Hi\"\n", "D:\\\\\nHola\n",
     "    e \"D:\\\\\"\r\n    e \"Hola\"\r\n"},
    {"GrawlixInUnselectedLines", "# a @# b\n    # e \"@#\"\n", "",
     "# a @# b\r\n    # e \"@#\"\r\n"},
    {"CrLfInput", "    # e \"Hi\"\r\n    e \"Hi\"\r\n", "Hola\r\n",
     "    # e \"Hi\"\r\n    e \"Hola\"\r\n"},
    {"LastLineWithoutLineEnd", "# x\n    e \"Hi\"", "Hola\n", "# x\r\n    e \"Hola\"\r\n"},
    // One or two bytes after the last line end are the last line unless each
    // only ends a line or the data.
    {"OneByteLastLineKept", "    e \"Hi\"\n)\n", "Hola\n", "    e \"Hola\"\r\n)\r\n"},
    {"TwoByteLastLineKept", "    e \"Hi\"\nNo", "Hola\n", "    e \"Hola\"\r\nNo\r\n"},
    {"CrLfTailSkipped", "    e \"Hi\"\n\r\n", "Hola\n", "    e \"Hola\"\r\n"},
    {"LfTailSkipped", "    e \"Hi\"\n\n", "Hola\n", "    e \"Hola\"\r\n"},
    {"Byte26TailSkipped", "    e \"Hi\"\n\x1a", "Hola\n", "    e \"Hola\"\r\n"},
    {"ThreeTrailingBytesKept", "    e \"Hi\"\nabc", "Hola\n", "    e \"Hola\"\r\nabc\r\n"},
    {"TextsLeftOver", "    e \"Hi\"\n", "Hola\nSobra\nOtra\n", "    e \"Hola\"\r\n"},
    {"TextsRunOut", "    e \"Hi\"\n    e \"Say \\\"x\\\"\"\n# end\n", "Hola\n",
     "    e \"Hola\"\r\n    e \"Say \\\"x\\\"\"\r\n# end\r\n"},
    {"EmptyTexts", "    e \"Hi\"\n", "", "    e \"Hi\"\r\n"},
};

// All cases share one fixture in turn. Each one rewrites the script and "E", so "S" must be
// produced again every time.
TEST_F(MergeTranslationTest, SelectsTheLinesThatTakeATextAndCopiesTheRest) {
  for (const SelectionCase& c : selectionCases) {
    SCOPED_TRACE(c.name);
    writeBytes(script, c.script);
    writeBytes(texts, c.texts);
    MergeTranslation(wb);
    EXPECT_EQ(readBytes(merged), c.merged);
    // The merge only reads "E"; it must come out byte for byte as written.
    EXPECT_EQ(readBytes(texts), c.texts);
  }
}

// Both sides of a translation file meet the merge: the top side (`option`
// 2) and the bottom side (`option` 3) give one text for each line that the
// merge selects, in its order, so the n-th translation line receives the
// n-th text. "E" here holds "t1", "t2", ... in place of translated texts.
struct MeetingCase {
  const char* name;
  std::string script;
  std::vector<std::string> top;
  std::vector<std::string> bottom;
  std::string merged;  // "S" with "t1", "t2", ... as the texts
};

// In each case top and bottom hold the same number of texts, which lets t1 to tn line up with the
// translation lines in order.
const MeetingCase meetingCases[] = {
    {"VoicedBlock",
     "translate french start_1:\n"
     "\n"
     "    # voice \"v1.ogg\"\n"
     "    # e \"Hello there.\"\n"
     "    voice \"v1.ogg\"\n"
     "    e \"Hello there.\"\n",
     {"<a1>", "Hello there."},
     {"v1.ogg", "Hello there."},
     "translate french start_1:\r\n"
     "\r\n"
     "    # voice \"v1.ogg\"\r\n"
     "    # e \"Hello there.\"\r\n"
     "    voice \"t1\"\r\n"
     "    e \"t2\"\r\n"},
    {"VoicedBlocksAroundAnUnvoicedOne",
     "    # voice \"v1.ogg\"\n"
     "    # e \"One.\"\n"
     "    voice \"v1.ogg\"\n"
     "    e \"One.\"\n"
     "    # e \"Two.\"\n"
     "    e \"Two.\"\n"
     "    # voice \"v3.ogg\"\n"
     "    # e \"Three.\"\n"
     "    voice \"v3.ogg\"\n"
     "    e \"Three.\"\n",
     {"<a1>", "One.", "Two.", "<a2>", "Three."},
     {"v1.ogg", "One.", "Two.", "v3.ogg", "Three."},
     "    # voice \"v1.ogg\"\r\n"
     "    # e \"One.\"\r\n"
     "    voice \"t1\"\r\n"
     "    e \"t2\"\r\n"
     "    # e \"Two.\"\r\n"
     "    e \"t3\"\r\n"
     "    # voice \"v3.ogg\"\r\n"
     "    # e \"Three.\"\r\n"
     "    voice \"t4\"\r\n"
     "    e \"t5\"\r\n"},
    {"CommentedPair",
     "    # screens.rpy:5\n"
     "    #old \"Disable\"\n"
     "    #new \"Off\"\n"
     "    old \"Start\"\n"
     "    new \"Go\"\n",
     {"Start"},
     {"Go"},
     "    # screens.rpy:5\r\n"
     "    #old \"Disable\"\r\n"
     "    #new \"Off\"\r\n"
     "    old \"Start\"\r\n"
     "    new \"t1\"\r\n"},
    {"StringAssignments",
     "translate korean python:\n"
     "    config.window_title = u\"Title\"\n"
     "    a = R\"raw\"\n"
     "    b = rb\"bytes\"\n"
     "    c = \"plain\"\n"
     "    old \"Start\"\n"
     "    new \"Go\"\n",
     {"Start"},
     {"Go"},
     "translate korean python:\r\n"
     "    config.window_title = u\"Title\"\r\n"
     "    a = R\"raw\"\r\n"
     "    b = rb\"bytes\"\r\n"
     "    c = \"plain\"\r\n"
     "    old \"Start\"\r\n"
     "    new \"t1\"\r\n"},
    {"EscapedBackslashes",
     R"(    # e "C:\\"
    e "C:\\"
    # e "Odd \\\" inside"
    e "Impair \\\" dedans"
    old "Path / or \\"
    new "Chemin / ou \\"
    old "next"
    new "suivant"
)",
     {R"(C:\\)", R"(Odd \\" inside)", R"(Path / or \\)", "next"},
     {R"(C:\\)", R"(Impair \\" dedans)", R"(Chemin / ou \\)", "suivant"},
     "    # e \"C:\\\\\"\r\n"
     "    e \"t1\"\r\n"
     "    # e \"Odd \\\\\\\" inside\"\r\n"
     "    e \"t2\"\r\n"
     "    old \"Path / or \\\\\"\r\n"
     "    new \"t3\"\r\n"
     "    old \"next\"\r\n"
     "    new \"t4\"\r\n"},
    {"EqualsInTexts",
     "    # e \"Your grade = F\"\n"
     "    e \"Ta note = F\"\n"
     "    # \"Total = \"\n"
     "    \"Total = \"\n"
     "translate french python:\n"
     "    config.window_title = u\"Titre\"\n"
     "    gui.x = \"y\"\n"
     "translate french strings:\n"
     "    old \"Pick x = f\"\n"
     "    new \"Choisis x = f\"\n",
     {"Your grade = F", "Total = ", "Pick x = f"},
     {"Ta note = F", "Total = ", "Choisis x = f"},
     "    # e \"Your grade = F\"\r\n"
     "    e \"t1\"\r\n"
     "    # \"Total = \"\r\n"
     "    \"t2\"\r\n"
     "translate french python:\r\n"
     "    config.window_title = u\"Titre\"\r\n"
     "    gui.x = \"y\"\r\n"
     "translate french strings:\r\n"
     "    old \"Pick x = f\"\r\n"
     "    new \"t3\"\r\n"},
    {"StringsBlockComments",
     "translate portuguese strings:\n"
     "    # description for the option: \"Editra\"\n"
     "    old \"Editra\"\n"
     "    new \"Editra\"\n"
     "    # old \"Disable\"\n"
     "    # new \"Desactivar\"\n"
     "    old \"Start\"\n"
     "    new \"Começar\"\n"
     "translate portuguese start_1:\n"
     "    # e \"Hello\"\n"
     "    e \"Olá\"\n",
     {"Editra", "Start", "Hello"},
     {"Editra", "Começar", "Olá"},
     "translate portuguese strings:\r\n"
     "    # description for the option: \"Editra\"\r\n"
     "    old \"Editra\"\r\n"
     "    new \"t1\"\r\n"
     "    # old \"Disable\"\r\n"
     "    # new \"Desactivar\"\r\n"
     "    old \"Start\"\r\n"
     "    new \"t2\"\r\n"
     "translate portuguese start_1:\r\n"
     "    # e \"Hello\"\r\n"
     "    e \"t3\"\r\n"},
    {"Grawlix",
     "# @# stays\n"
     "    # e \"What the @#$%!\"\n"
     "    e \"What the @#$%!\"\n"
     "    old \"Say \\\"@#\\\"\"\n"
     "    new \"Say \\\"@#\\\"\"\n",
     {"What the @#$%!", "Say \"@#\""},
     {"What the @#$%!", "Say \"@#\""},
     "# @# stays\r\n"
     "    # e \"What the @#$%!\"\r\n"
     "    e \"t1\"\r\n"
     "    old \"Say \\\"@#\\\"\"\r\n"
     "    new \"t2\"\r\n"},
};

TEST_F(MergeTranslationTest, BothSidesGiveOneTextForEachLineTheMergeSelects) {
  for (const MeetingCase& c : meetingCases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a reset state with the same language, menu choice and file name.
    state.reset();
    state.language = 2;
    state.menuChoice = 1;
    state.nombrearchivo = script;
    writeBytes(script, c.script);
    // Options 2 and 3 each write "E", and it is checked after each run against that side's list,
    // split on CR LF.
    for (const int option : {2, 3}) {
      state.option = option;
      ExtractTexts(wb);
      EXPECT_EQ(linesOf(readBytes(texts), "\r\n"), option == 2 ? c.top : c.bottom) << option;
    }
    // One numbered text per top entry; for example, five entries give "t1\r\n" through "t5\r\n".
    std::string numbered;
    for (std::size_t at = 1; at <= c.top.size(); ++at)
      numbered += "t" + std::to_string(at) + "\r\n";
    writeBytes(texts, numbered);
    // The merge then runs with option 6 on the numbered texts.
    state.option = 6;
    MergeTranslation(wb);
    EXPECT_EQ(readBytes(merged), c.merged);
  }
}

struct RewriteCase {
  const char* name;
  std::string texts;    // "E"
  std::string rewrite;  // the leftover "EE"
  bool adopted;         // whether "EE" becomes "E"
  std::string merged;   // "S" expected
};

// "EE" takes the place of "E" when it has at least as many lines as "E", with lines counted and
// not bytes. For example, "One\nTwo" has 2 lines against 2 and is adopted, while "One\r\n" has 1
// against 2 and is deleted.
const RewriteCase rewriteCases[] = {
    {"WholeRewriteTakesThePlace", "Uno\r\nDos\r\n", "One\r\nTwo\r\n", true,
     "    e \"One\"\r\n    e \"Two\"\r\n"},
    {"LongerRewriteTakesThePlace", "Uno\r\n", "One\r\nTwo\r\n", true,
     "    e \"One\"\r\n    e \"Two\"\r\n"},
    // Lines are counted, not bytes: LF ends and a last line without one count
    // as CR LF ends do.
    {"SameLinesFewerBytes", "Uno\r\nDos\r\n", "One\nTwo", true,
     "    e \"One\"\r\n    e \"Two\"\r\n"},
    {"ShortRewriteDeleted", "Uno\r\nDos\r\n", "One\r\n", false,
     "    e \"Uno\"\r\n    e \"Dos\"\r\n"},
    {"EmptyRewriteDeleted", "Uno\r\nDos\r\n", "", false, "    e \"Uno\"\r\n    e \"Dos\"\r\n"},
};

TEST_F(MergeTranslationTest, LeftoverRewriteReplacesTextsOnlyWhenItIsWhole) {
  for (const RewriteCase& c : rewriteCases) {
    SCOPED_TRACE(c.name);
    // The two-line script takes exactly two texts, from "E" or from an adopted "EE".
    writeBytes(script, "    e \"Hi\"\n    e \"Bye\"\n");
    writeBytes(texts, c.texts);
    writeBytes(rewrite, c.rewrite);
    MergeTranslation(wb);
    // In every case "EE" is gone after the merge, whether it was adopted or deleted.
    EXPECT_FALSE(exists(rewrite));
    EXPECT_EQ(readBytes(texts), c.adopted ? c.rewrite : c.texts);
    EXPECT_EQ(readBytes(merged), c.merged);
  }
}

// With "EE" present but no "E", the merge throws FileNotFound. "EE" stays, and neither "E" nor "S"
// is created.
TEST_F(MergeTranslationTest, LeftoverRewriteWithoutTextsFailsAndStays) {
  writeBytes(script, "    e \"Hi\"\n");
  writeBytes(rewrite, "One\r\n");
  try {
    MergeTranslation(wb);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.number(), ErrorNumber::FileNotFound);
  }
  EXPECT_EQ(readBytes(rewrite), "One\r\n");
  EXPECT_FALSE(exists(texts));
  EXPECT_FALSE(exists(merged));
}

// "S" holds "old" beforehand, so any write by a wrong option would show.
TEST_F(MergeTranslationTest, OtherOptionsDoNothing) {
  writeBytes(script, "    e \"Hi\"\n");
  writeBytes(texts, "Hola\n");
  writeBytes(merged, "old");
  for (const int option : {0, 2, 3, 9}) {
    SCOPED_TRACE(option);
    state.option = option;
    MergeTranslation(wb);
    EXPECT_EQ(readBytes(merged), "old");
  }
}

// File 4 is opened beforehand. Without "E" the merge shows the message and waits for a key.
// Afterwards the earlier "S" is gone, and file 4 can be opened again.
TEST_F(MergeTranslationTest, WithoutTextsSaysSoWaitsAndLeavesNoMergedScript) {
  writeBytes(script, "    e \"Hi\"\n");
  writeBytes(merged, "old");
  io.openFile(4, script, FileMode::LineInput);
  user.whenShows("Cannot open input file.").press("x");
  MergeTranslation(wb);
  EXPECT_TRUE(user.scriptDone());
  EXPECT_TRUE(io.screen().shows("Cannot open input file."));
  EXPECT_FALSE(exists(merged));
  EXPECT_NO_THROW(io.openFile(4, script, FileMode::LineInput));
}

// An empty script shows the message, leaves "S" empty and codeNumber at 5. File 3 is still open,
// so opening it again throws FileAlreadyOpen.
TEST_F(MergeTranslationTest, EmptyScriptReturnsAtOnceWithTheFilesOpen) {
  writeBytes(script, "");
  writeBytes(texts, "Hola\n");
  state.codeNumber = 5;
  MergeTranslation(wb);
  EXPECT_TRUE(io.screen().shows("Archivo vacio"));
  EXPECT_EQ(readBytes(merged), "");
  EXPECT_EQ(state.codeNumber, 5);
  try {
    io.openFile(3, merged, FileMode::Output);
    FAIL() << "file 3 was closed";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.number(), ErrorNumber::FileAlreadyOpen);
  }
}

// A nonzero codeNumber makes this a chain run: row 1 counts the 3 script lines, with columns 1 to
// 19 in colour 2 and columns 24 to 26 in colour 7. The run then resets codeNumber to 0 and returns
// without the FINISHED word.
TEST_F(MergeTranslationTest, ChainRunShowsTheCountAndReturnsWithoutWaiting) {
  writeBytes(script, "# a\n    e \"Hi\"\n# b\n");
  writeBytes(texts, "Hola\n");
  state.codeNumber = 7;
  MergeTranslation(wb);
  EXPECT_TRUE(row(1).starts_with("Generating file ...     3 ")) << row(1);
  EXPECT_EQ(io.screen().uniformForeground(1, 1, 19), 2);
  EXPECT_EQ(io.screen().uniformForeground(1, 24, 26), 7);
  EXPECT_EQ(io.screen().foreground(), 7);
  EXPECT_EQ(io.screen().cursorRow(), 2);
  EXPECT_EQ(state.codeNumber, 0);
  EXPECT_FALSE(io.screen().shows("FINISHED"));
  // Files 1 to 5 are closed again.
  EXPECT_NO_THROW(io.openFile(1, script, FileMode::LineInput));
}

// Menu choice 3 with the Portuguese language ends on "CONCLUIDO" in colour 2 on row 4 and waits
// for the scripted key; row 1 counts 1 line.
TEST_F(MergeTranslationTest, OldMenuRunEndsWithTheFinishedWordAndAKey) {
  writeBytes(script, "    e \"Hi\"\n");
  writeBytes(texts, "Hola\n");
  state.menuChoice = 3;
  state.language = 3;
  user.whenShows("CONCLUIDO").press("x");
  MergeTranslation(wb);
  EXPECT_TRUE(user.scriptDone());
  EXPECT_TRUE(row(1).starts_with("Geraçâo de ficheiro ... 1 ")) << row(1);
  EXPECT_TRUE(row(4).starts_with("CONCLUIDO ")) << screen();
  EXPECT_EQ(io.screen().uniformForeground(4, 1, 9), 2);
}

// Extraction of the top lines of a real translation file and a merge of the
// untouched texts give back, in each translation line, the source text of the
// line above it.
TEST_F(MergeTranslationTest, RoundTripOnARealTranslationFile) {
  const std::string source =
      readBytes(std::string(LINTROVE_TEST_DATA) + "/thequestion/game/tl/french/script.rpy");
  // An empty read would let the round trip pass on nothing, so the test stops there.
  ASSERT_FALSE(source.empty());
  writeBytes(script, source);
  state.option = 2;
  ExtractTexts(wb);
  state.option = 6;
  MergeTranslation(wb);

  // The script is split on LF and "S" on CR LF. Equal counts mean one output line for each input
  // line.
  const auto scriptLines = linesOf(source, "\n");
  const auto mergedLines = linesOf(readBytes(merged), "\r\n");
  ASSERT_EQ(mergedLines.size(), scriptLines.size());
  int translated = 0;
  for (std::size_t index = 0; index < scriptLines.size(); ++index) {
    SCOPED_TRACE("line " + std::to_string(index + 1) + ": " + scriptLines[index]);
    // These texts hold no "I..", so each comes back as it stands.
    const std::string expected =
        mergedLineFor(index > 0 ? scriptLines[index - 1] : "", scriptLines[index]);
    // Lines that change are counted. More than 50 shows the round trip replaced many translation
    // lines rather than copying the file.
    translated += expected != scriptLines[index];
    EXPECT_EQ(mergedLines[index], expected);
  }
  EXPECT_GT(translated, 50);
}

}  // namespace
}  // namespace lintrove
