// The correction step: the repair of one translated line against its source,
// the step's frame around the work files "E", "E1" and "EE", and the round
// trip through preparation and correction of text without markup.
#include "workbench/steps/correction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "tests/support/expect_failure.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/steps/preparation.h"

namespace lintrove {
namespace {

using testing::exists;
using testing::expectFailure;
using testing::readBytes;
using testing::writeBytes;

// ---- One line -----------------------------------------------------------

struct LineCase {
  const char* name;
  std::string translated;  // the line of "E"
  std::string source;      // the line of "E1"
  std::string expected;
};

const LineCase lineCases[] = {
    // "~" back to "%": one blank after it goes unless the source holds "% ".
    {"PercentLosesTheBlankATranslatorAdded", "50~ of", "50%of", "50%of"},
    {"TwoPercents", "~~", "%%", "%%"},
    {"OnlyOneBlankGoes", "~  x", "%x", "% x"},
    {"FormatItemMended", "~ (name)s", "%(name)s", "%(name)s"},
    {"UntouchedPercentBlankStays", "50~ off", "50% off", "50% off"},
    {"EveryBlankStaysWhenSourceHasPercentBlank", "~  x ~ y", "%  x %y", "%  x % y"},
    {"SourceTildeComesBackAsPercent", "a~b", "a~b", "a%b"},
    // Markers.
    {"SpreadMarker", "< z1 >", "{i}", "{i}"},
    {"BlanksInAnyAngleBrackets", "x < y >", "x", "x <y>"},
    {"DoubledAngleStaysUnchanged", "<< z1>", "", "<< z1>"},
    {"OtherTagsInOrder", "<z1>Hola<z2> <z9>ahí<z9>", "{i}Hi{/i} {w=0.5}there{nw}",
     "{i}Hola{/i} {w=0.5}ahí{nw}"},
    {"MoreTagMarkersThanTags", "<z9>a<z9>b<z9><z9>", "x{w} y}z", "{w}a{ y}b{z{"},
    {"TagMarkerWithoutAnyTag", "<z9>", "ab}c", "{ab}"},
    {"DoubledBraceSource", "{<z9>", "{{not a tag}", "{{not a tag}"},
    {"BackslashN", "Uno<z>Dos", "One\\nTwo", "Uno\\nDos"},
    {"EveryOccurrenceOverThePasses", "<z1>a<z1>b<z>c<z>", "", "{i}a{i}b\\nc\\n"},
    // Codes: row 1 "[player]", row 2 an empty item, row 3 not loaded.
    {"CodeOfLoadedRow", "Hola <a1>", "Hello [player]", "Hola [player]"},
    {"CodeOfRowWithEmptyItem", "x<a2>y", "xy", "xy"},
    {"CodeOfUnloadedRow", "x<a3>y", "x[late]y", "x<a3>y"},
    // Parentheses.
    {"LostParenthesesBack", "Sigh.", "(Sighs).", "(Sigh.)"},
    {"LastByteParenthesisNotBack", "Sigh", "(Sighs)", "(Sigh"},
    {"InnerParenthesisAtTheEnd", "Hola mundo.", "Hello (world).", "Hola mundo.)"},
    {"EarlierCloseNeverAdds", "a y b.", "(a) and (b).", "(a y b."},
    {"TranslationAlreadyOpens", "(Sigh.", "(Sighs).", "(Sigh.)"},
    {"TranslationHoldsAClose", "Sigh (x) y", "(Sighs).", "(Sigh (x) y"},
    // Stars: each "*" of the source puts one "<z5>" back.
    {"ExpressionMarker", "<z5> x <z5>", "*a* x", "** x **"},
    {"PlainLineUnchanged", "Hola, ¿qué tal?", "Hello, how are you?", "Hola, ¿qué tal?"},
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

class RepairLineTest : public testing::WorkbenchTest,
                       public ::testing::WithParamInterface<LineCase> {
 protected:
  RepairLineTest() {
    state.expressionSwitch = "1";
    state.definitions.at(1, 1) = "[player]";
    state.definitions.at(1, 2) = "<a1>";
    state.definitions.at(2, 1) = "";
    state.definitions.at(2, 2) = "<a2>";
    state.definitions.at(3, 1) = "[late]";
    state.definitions.at(3, 2) = "<a3>";
    state.definitionsLoaded = 2;
  }
};

TEST_P(RepairLineTest, Repairs) {
  const LineCase& c = GetParam();
  EXPECT_EQ(repairLine(wb, c.translated, c.source), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairLineTest, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RepairLineLimitsTest : public testing::WorkbenchTest {};

// One or more "x" followed by `tail`: the item put back some number of times,
// ending on its code.
bool isRepeatedItemThen(const std::string& text, const std::string& tail) {
  if (text.size() <= tail.size() || !text.ends_with(tail)) return false;
  return text.find_first_not_of('x') == text.size() - tail.size();
}

// A table item that holds its own code would bring it back at every pass.
TEST_F(RepairLineLimitsTest, PassesEndWhenAnItemHoldsItsCode) {
  state.definitions.at(1, 1) = "x<a1>";
  state.definitions.at(1, 2) = "<a1>";
  state.definitionsLoaded = 1;
  const Text repaired = repairLine(wb, "<a1> <z1>", "[p] {i}");
  EXPECT_TRUE(isRepeatedItemThen(repaired, "<a1> {i}")) << repaired;
}

// Markers and codes far into a long line are still found.
TEST_F(RepairLineLimitsTest, WorksPastSixteenBitPositions) {
  state.definitions.at(1, 1) = "[player]";
  state.definitions.at(1, 2) = "<a1>";
  state.definitionsLoaded = 1;
  const std::string far(70'000, 'a');
  const Text repaired = repairLine(wb, far + "~ <z1><a1>" + far + "<z9>", "(" + far + "{w}).");
  EXPECT_EQ(repaired, "(" + far + "%{i}[player]" + far + "{w})");
}

// ---- The step -------------------------------------------------------------

class CorrectTextTest : public testing::WorkbenchTest {
 protected:
  CorrectTextTest() {
    state.language = 2;
    state.menuChoice = 1;
    state.expressionSwitch = "1";
    state.nombrearchivo = script;
    state.filePath = dir.folder();
  }

  const std::string script = dir.file("game.rpy");
  const std::string translated = script + "E";
  const std::string extracted = script + "E1";
  const std::string repaired = script + "EE";
};

struct StopCase {
  const char* name;
  std::optional<std::string> e;   // "E" before, or none
  std::optional<std::string> e1;  // "E1" before, or none
  std::string message;
  std::optional<std::string> eeAfter;  // none: no "EE" afterwards
};

const StopCase stopCases[] = {
    {"NoE", std::nullopt, "x\r\n", "No existe  ...", std::nullopt},
    {"EmptyE", "", "x\r\n", "Archivo vacio", ""},
    {"EmptyE1", "a\r\n", "", "Archivo vacio", ""},
    {"MissingE1", "a\r\n", std::nullopt, "Archivo vacio", ""},
};

TEST_F(CorrectTextTest, StopsWithItsMessageOnMissingOrEmptyInput) {
  for (const StopCase& c : stopCases) {
    SCOPED_TRACE(c.name);
    io.closeAllFiles();
    for (const auto& name : {translated, extracted, repaired}) {
      if (exists(name)) std::filesystem::remove(name);
    }
    if (c.e) writeBytes(translated, *c.e);
    if (c.e1) writeBytes(extracted, *c.e1);
    writeBytes(repaired, "stale\r\n");
    state.lineNo = 1;
    io.setColor(15);  // the step prints its message in grey whatever came before
    user.press("x");

    CorrectText(wb);

    EXPECT_TRUE(user.scriptDone()) << "no key wait";
    EXPECT_EQ(row(1).substr(0, c.message.size()), c.message);
    EXPECT_EQ(io.screen().uniformForeground(1, 1, static_cast<int>(c.message.size())), 7);
    io.closeAllFiles();
    EXPECT_EQ(exists(repaired), c.eeAfter.has_value());
    if (c.eeAfter) {
      EXPECT_EQ(readBytes(repaired), *c.eeAfter);
    }
    if (c.e) {
      EXPECT_EQ(readBytes(translated), *c.e);
    }
    EXPECT_EQ(exists(translated), c.e.has_value());
    // A missing "E1" is created by opening it; without "E" it is not opened.
    EXPECT_EQ(exists(extracted), c.e1.has_value() || c.e.has_value());
  }
}

TEST_F(CorrectTextTest, FailsWhenEitherFileHasFewerLinesThanLineNo) {
  struct Case {
    const char* name;
    std::string e;
    std::string e1;
  };
  const Case cases[] = {
      {"ShortE", "~a\r\n~b\r\n", "%a\r\n%b\r\n%c\r\n"},
      {"ShortE1", "~a\r\n~b\r\n~c\r\n", "%a\r\n%b\r\n"},
      // Line-end bytes and a byte 26 after the last line end are no line.
      {"TailOfLineEndBytes", "~a\r\n~b\r\n\r\n", "%a\r\n%b\r\n%c\r\n"},
      {"TailOfByte26", "~a\r\n~b\r\n\x1a", "%a\r\n%b\r\n%c\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    io.closeAllFiles();
    writeBytes(translated, c.e);
    writeBytes(extracted, c.e1);
    state.lineNo = 3;

    expectFailure(ErrorNumber::InputPastEnd, [&] { CorrectText(wb); });

    io.closeAllFiles();
    EXPECT_EQ(readBytes(translated), c.e);
    EXPECT_EQ(readBytes(repaired), "%a\r\n%b\r\n");
  }
}

TEST_F(CorrectTextTest, LinesPastLineNoAreKept) {
  struct Case {
    const char* name;
    std::int64_t lineNo;
    std::string e;
    std::string e1;
    std::string expected;
  };
  const Case cases[] = {
      {"RepairedBesideE1", 1, "~a\r\n<z1>b\r\n", "%a\r\n{i}b\r\n", "%a\r\n{i}b\r\n"},
      {"CopiedOnceE1RunsOut", 1, "~a\r\n~b\r\n<z1>c\r\n", "%a\r\n%b\r\n", "%a\r\n%b\r\n<z1>c\r\n"},
      {"AllRepairedWithLineNoZero", 0, "~a\r\n<z1>b\r\n", "%a\r\n{i}b\r\n", "%a\r\n{i}b\r\n"},
      {"ExactlyLineNo", 2, "~a\r\n~b\r\n", "%a\r\n%b\r\n%c\r\n", "%a\r\n%b\r\n"},
      {"LastLineWithoutLineEnd", 0, "~a\r\n~bcd", "%a\r\n%bcd\r\n", "%a\r\n%bcd\r\n"},
      // A translation tool that saved no line end after a two-byte last text.
      {"TwoByteLastLineWithoutLineEnd", 3, "~a\r\n~b\r\nNo", "%a\r\n%b\r\nNo\r\n",
       "%a\r\n%b\r\nNo\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(translated, c.e);
    writeBytes(extracted, c.e1);
    state.lineNo = c.lineNo;

    CorrectText(wb);

    EXPECT_EQ(readBytes(translated), c.expected);
    EXPECT_FALSE(exists(repaired));
    EXPECT_EQ(readBytes(extracted), c.e1);
  }
}

TEST_F(CorrectTextTest, ItemHoldingItsOwnCodeStillEnds) {
  writeBytes(dir.file("Definiciones.txt"), "x<a1>         ,          <a1>\r\n");
  writeBytes(translated, "<a1>\r\nfin\r\n");
  writeBytes(extracted, "[p]\r\nend\r\n");
  state.lineNo = 2;

  CorrectText(wb);

  const std::string result = readBytes(translated);
  EXPECT_TRUE(isRepeatedItemThen(result, "<a1>\r\nfin\r\n")) << result;
  EXPECT_EQ(state.definitionsLoaded, 1);
}

TEST_F(CorrectTextTest, CodesComeBackFromTheTableFile) {
  writeBytes(dir.file("Definiciones.txt"),
             "[player]      ,          <a1>\r\n[place]       ,          <a2>\r\n");
  writeBytes(translated, "<a2>, <a1>\r\n");
  writeBytes(extracted, "[player] at [place]\r\n");
  state.lineNo = 1;

  CorrectText(wb);

  EXPECT_EQ(readBytes(translated), "[place], [player]\r\n");
}

TEST_F(CorrectTextTest, OutsideTheChainEndsWithTheFinishedWordOnRowFive) {
  state.menuChoice = 3;
  writeBytes(translated, "Uno\r\nDos\r\n");
  writeBytes(extracted, "One\r\nTwo\r\n");
  state.lineNo = 2;
  user.press("x");

  CorrectText(wb);

  EXPECT_TRUE(user.scriptDone()) << "no key wait";
  EXPECT_EQ(row(2).substr(0, 16), "Saving ..... 2  ");
  EXPECT_EQ(io.screen().uniformForeground(2, 1, 12), 2);
  EXPECT_EQ(io.screen().uniformForeground(2, 13, 14), 7);
  EXPECT_EQ(row(5).substr(0, 9), "FINISHED ");
  EXPECT_EQ(io.screen().uniformForeground(5, 1, 8), 2);
  EXPECT_EQ(row(3), std::string(75, ' '));
  EXPECT_EQ(row(4), std::string(75, ' '));
}

TEST_F(CorrectTextTest, InsideTheChainReturnsAfterTheLastCountInGrey) {
  state.language = 1;
  writeBytes(translated, "Uno\r\n");
  writeBytes(extracted, "One\r\n");
  state.lineNo = 1;

  CorrectText(wb);

  EXPECT_EQ(row(2).substr(0, 16), "Guardando .. 1  ");
  EXPECT_EQ(row(5), std::string(75, ' '));
  EXPECT_EQ(io.screen().foreground(), 7);
  EXPECT_EQ(readBytes(translated), "Uno\r\n");
}

// ---- Round trip -----------------------------------------------------------

enum class PercentBlank { Avoided, Allowed };

// Text holding none of the characters that preparation turns into markers or
// that correction acts on comes back byte for byte from preparation and
// correction when the translation left it alone; "%" before a blank too, since
// the source line then holds "% " and every blank after a "~" stays.
std::string plainLine(std::mt19937& random, PercentBlank percentBlank) {
  static const std::string pieces[] = {"a", "Z", " ", "  ", "%", "%d", "\\n", "\\", "n", "\"",
                                       "'", ".", ",", "!",  "?", "\t", "é",   "ñ",  "¿", "#",
                                       "@", "&", "=", "-",  "_", "0",  "9",   "|",  "/", ";"};
  std::uniform_int_distribution<std::size_t> length(0, 30);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::string line;
  for (auto n = length(random); n > 0; --n) line += pieces[piece(random)];
  if (percentBlank == PercentBlank::Allowed) return line;
  // Replacing never makes a new "% ".
  return replaceAll(line, "% ", "%x");
}

class RoundTripTest : public testing::WorkbenchTest {};

TEST_F(RoundTripTest, PreparedThenCorrectedPlainLineComesBackUnchanged) {
  std::mt19937 random(20240607);
  const NameIndex noNames;
  for (const auto percentBlank : {PercentBlank::Avoided, PercentBlank::Allowed}) {
    for (int n = 0; n < 5000; ++n) {
      const std::string line = plainLine(random, percentBlank);
      SCOPED_TRACE(line);
      ASSERT_EQ(repairLine(wb, protectMarkup(line, noNames), line), line);
    }
  }
}

TEST_F(CorrectTextTest, PreparationThenCorrectionGivesTheFileBack) {
  std::mt19937 random(7);
  std::string texts;
  for (int n = 0; n < 200; ++n) texts += plainLine(random, PercentBlank::Allowed) + "\r\n";
  // A last line of fewer than three bytes would be skipped by the reading.
  texts += "The end.\r\n";
  writeBytes(translated, texts);
  writeBytes(extracted, texts);

  PrepareText(wb);
  ASSERT_NE(readBytes(translated), texts);
  CorrectText(wb);

  EXPECT_EQ(readBytes(translated), texts);
}

}  // namespace
}  // namespace lintrove
