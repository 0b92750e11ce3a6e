// The placeholder table: the code sequence, the items each pass records, the
// index beside the table, and "Definiciones.txt" as the later steps read it.
#include "workbench/steps/definitions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/expect_failure.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/steps/definitions_file.h"

namespace lintrove {
namespace {

using testing::expectFailure;
using testing::readBytes;
using Rows = std::vector<std::pair<Text, Text>>;

// Fixture over the workbench state, with helpers to read the definitions table back as pairs and
// to write pairs out through SaveDefinitions.
class DefinitionsTest : public testing::WorkbenchTest {
 protected:
  // The table is 1-based and holds the item in column 1 and its code in column 2; only rows up to
  // definitionCount count, whatever lies past them.
  Rows rows() const {
    Rows result;
    for (std::int64_t row = 1; row <= state.definitionCount; ++row) {
      result.emplace_back(state.definitions.get(row, 1), state.definitions.get(row, 2));
    }
    return result;
  }

  // Writes rows to "Definiciones.txt" with SaveDefinitions and gives its bytes.
  std::string saved(const Rows& table) {
    // New rows go after any already counted, so callers reset the state first when they want the
    // file to hold just this table.
    for (const auto& [item, code] : table) {
      ++state.definitionCount;
      state.definitions.at(state.definitionCount, 1) = item;
      state.definitions.at(state.definitionCount, 2) = code;
    }
    const std::string name = dir.file("Definiciones.txt");
    // SaveDefinitions takes no file name: file number 8 is opened on "Definiciones.txt" for it and
    // closed again before the bytes are read back.
    io.openFile(8, name, FileMode::Output);
    SaveDefinitions(wb);
    io.closeFile(8);
    return readBytes(name);
  }
};

// Codes run <a1>..<a9>, <b1>..<y9> (25 letters, no z), 225 in all; then the letters start again
// with ten added to the number. Code 226 is 225+1, so <a1> becomes <a11>; code 451 is 2×225+1, so
// it is <a21>.
TEST_F(DefinitionsTest, CodesRunThroughTheLettersThenAddTenToTheNumber) {
  // The three passes share one numbering, so the items are asked for in turn
  // by each of them.
  std::vector<Text> codes;
  // 451 codes cross the letter sequence twice, into the third round.
  for (int i = 1; i <= 451; ++i) {
    const Text name = std::to_string(i);
    // Each recorder gets a new item, so each call adds exactly one row, as the assertion below
    // checks.
    switch (i % 3) {
      case 0:
        RecordBracketItems(wb, "[n" + name + "]");
        break;
      case 1:
        RecordPercentItems(wb, "%(n" + name + ")s");
        break;
      case 2: {
        Text voice = "voice" + name + ".ogg";
        CodeVoiceText(wb, voice);
        break;
      }
    }
    ASSERT_EQ(state.definitionCount, i);
    codes.push_back(state.definitions.get(i, 2));
  }
  const std::pair<int, const char*> expected[] = {
      {1, "<a1>"},   {9, "<a9>"},    {10, "<b1>"},   {18, "<b9>"},   {19, "<c1>"},
      {225, "<y9>"}, {226, "<a11>"}, {450, "<y19>"}, {451, "<a21>"},
  };
  for (const auto& [ordinal, code] : expected) {
    EXPECT_EQ(codes[static_cast<std::size_t>(ordinal - 1)], code) << "code number " << ordinal;
  }
  for (const Text& code : codes) EXPECT_EQ(code.find('z'), Text::npos) << code;
}

TEST_F(DefinitionsTest, LaterExtractionPassesOverCodesAlreadyGiven) {
  // Twelve rows hold <a1>..<a9>, <b1>..<b3>. Each extraction starts the
  // letter and offset again; the number goes on from 3, or from 0 after a merge.
  struct Case {
    const char* name;
    std::int64_t codeNumber;
  };
  // In both cases the new items get <b4> and <b5>, so a code already in the table is passed over
  // rather than given twice.
  for (const Case c : {Case{"NumberGoesOn", 3}, Case{"AfterMerge", 0}}) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty table.
    state.reset();
    for (int i = 1; i <= 12; ++i) RecordBracketItems(wb, "[first" + std::to_string(i) + "]");
    state.codeNumber = c.codeNumber;
    state.codeLetter = 0;
    state.codeOffset = 0;
    // "[first3]" is already known and adds no row, which leaves 14 rows.
    RecordBracketItems(wb, "[second1] [second2] [first3]");
    const Rows table = rows();
    ASSERT_EQ(table.size(), 14u);
    EXPECT_EQ(table[12], (std::pair<Text, Text>{"[second1]", "<b4>"}));
    EXPECT_EQ(table[13], (std::pair<Text, Text>{"[second2]", "<b5>"}));
  }
}

// One text and the rows that the bracket and percent passes should leave for it, in order.
struct PassCase {
  const char* name;
  Text text;
  Rows rows;
};

// Lets gtest print a case by its name instead of by its fields.
void PrintTo(const PassCase& c, std::ostream* out) {
  *out << c.name;
}

class RecordPassesTest : public testing::WorkbenchTest,
                         public ::testing::WithParamInterface<PassCase> {};

// The bracket pass, then the percent pass, as extraction runs them on a text.
TEST_P(RecordPassesTest, RecordsItemsOfText) {
  const PassCase& c = GetParam();
  // The bracket pass runs first, so its rows come before the percent rows, as
  // "BracketsBeforePercent" shows.
  RecordBracketItems(wb, c.text);
  RecordPercentItems(wb, c.text);
  Rows table;
  for (std::int64_t row = 1; row <= state.definitionCount; ++row) {
    table.emplace_back(state.definitions.get(row, 1), state.definitions.get(row, 2));
  }
  EXPECT_EQ(table, c.rows);
}

// "[[" ends the bracket pass for the rest of the text, and an unclosed item runs to the end of the
// text. A percent item ends at the first ")s" and the scan resumes inside it, so "%(a %(b)s x"
// yields two rows. An item that reaches the end of the text ends its pass. A known item adds no
// row, and a lone "%" or "(" records nothing.
const PassCase PassCases[] = {
    {"NameTwice", "[name] and [name]", {{"[name]", "<a1>"}}},
    {"Adjacent", "[a][b]", {{"[a]", "<a1>"}, {"[b]", "<a2>"}}},
    {"DoubleBracketFirstStopsAll", "[[x]] and [name]", {}},
    {"DoubleBracketLaterStopsRest", "[name] and [[x]] [later]", {{"[name]", "<a1>"}}},
    {"DoubleBracketAfterName", "[a][[b]", {{"[a]", "<a1>"}}},
    {"Unclosed", "see [abc", {{"[abc", "<a1>"}}},
    {"TwoUnclosed", "[a [b", {{"[a [b", "<a1>"}, {"[b", "<a2>"}}},
    {"CloseBeforeOpen", "a] b [c]", {{"[c]", "<a1>"}}},
    {"NestedOpenInsideName", "[a [b] c]", {{"[a [b]", "<a1>"}}},
    {"Percent", "%(a)s and %(b)s", {{"%(a)s", "<a1>"}, {"%(b)s", "<a2>"}}},
    {"PercentWithoutS", "%(n)d items", {{"%(n)d items", "<a1>"}}},
    {"PercentInsidePercent", "%(a %(b)s x", {{"%(a %(b)s", "<a1>"}, {"%(b)s", "<a2>"}}},
    {"PercentInsideEndingText", "%(a %(b)s", {{"%(a %(b)s", "<a1>"}}},
    {"PercentEndingTextStops", "%(a)s", {{"%(a)s", "<a1>"}}},
    {"PercentAgainAfterEnd", "%(a)s, %(a)s", {{"%(a)s", "<a1>"}}},
    {"BracketsBeforePercent", "%(n)s [name]", {{"[name]", "<a1>"}, {"%(n)s", "<a2>"}}},
    {"PlainText", "Hello, 100% sure (really)", {}},
    {"CaseMatters", "[Name] [name]", {{"[Name]", "<a1>"}, {"[name]", "<a2>"}}},
};

// Names each instantiated test after its case name.
INSTANTIATE_TEST_SUITE_P(Texts, RecordPassesTest, ::testing::ValuesIn(PassCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefinitionsTest, VoiceTextBecomesItsCode) {
  struct Step {
    Text text;
    Text becomes;
  };
  // A voice text equal to a recorded item takes that item's code instead of a new one.
  RecordBracketItems(wb, "[shared]");  // <a1>, taken by a voice text that equals it
  // A known voice text gets its earlier code back, and an empty one stays empty and adds no row,
  // which leaves three rows.
  const Step steps[] = {
      {"audio/line01.ogg", "<a2>"}, {"audio/line02.ogg", "<a3>"},
      {"audio/line01.ogg", "<a2>"}, {"", ""},
      {"[shared]", "<a1>"},
  };
  for (const Step& step : steps) {
    Text text = step.text;
    CodeVoiceText(wb, text);
    EXPECT_EQ(text, step.becomes) << "voice text '" << step.text << "'";
  }
  EXPECT_EQ(state.definitionCount, 3);
}

TEST_F(DefinitionsTest, LookupFollowsRowsRewrittenByLoading) {
  RecordBracketItems(wb, "[old] [kept]");
  // The preparation step loads a file over the rows, one item standing twice.
  state.definitions.at(1, 1) = "[twice]";
  state.definitions.at(1, 2) = "<c7>";
  state.definitions.at(2, 1) = "[twice]";
  state.definitions.at(2, 2) = "<c8>";
  // The index beside the table is rebuilt from the rewritten rows before any lookup.
  rebuildDefinitionIndex(state);

  Text voice = "[twice]";
  CodeVoiceText(wb, voice);
  EXPECT_EQ(voice, "<c7>");  // the first row holding it, as an in-order search finds
  RecordBracketItems(wb, "[old]");
  // "[old]" is no longer in the table, so it gets a new row, and its code continues the sequence
  // where it stood, at <a3>.
  EXPECT_EQ(rows(), (Rows{{"[twice]", "<c7>"}, {"[twice]", "<c8>"}, {"[old]", "<a3>"}}));
}

// Row 20000 is code 19999 from the start: 88 full rounds (19800) leave 199, which is letter 22 (w)
// with digit 2, plus 880, so <w882>.
TEST_F(DefinitionsTest, RowBeyondTwentyThousandFails) {
  for (int i = 1; i <= 20'000; ++i) RecordBracketItems(wb, "[" + std::to_string(i) + "]");
  EXPECT_EQ(state.definitions.get(20'000, 2), "<w882>");
  RecordBracketItems(wb, "[1] [20000]");  // known items add no row
  // The table holds at most 20000 rows, so a new item fails with SubscriptOutOfRange.
  expectFailure(ErrorNumber::SubscriptOutOfRange, [&] { RecordPercentItems(wb, "%(new)s"); });
}

// Each item is padded to the end of a 14-column zone, then a comma, ten blanks, the code and CR
// LF. "[name]" (6 bytes) gets 8 blanks. A 14-byte item fills its zone and is padded to 28. Items
// with a comma or a leading blank are written in quotes, and the quotes count toward the width.
TEST_F(DefinitionsTest, FileLinesPadTheItemToTheCommaZone) {
  struct Case {
    const char* name;
    Rows table;
    std::string bytes;
  };
  const Case cases[] = {
      {"Name", {{"[name]", "<a1>"}}, "[name]        ,          <a1>\r\n"},
      {"ThirteenBytes", {{"[abcdefghijk]", "<b2>"}}, "[abcdefghijk] ,          <b2>\r\n"},
      {"FourteenBytes",
       {{"[abcdefghijkl]", "<y19>"}},
       "[abcdefghijkl]              ,          <y19>\r\n"},
      {"TwoRows",
       {{"%(n)s", "<a1>"}, {"[who]", "<a2>"}},
       "%(n)s         ,          <a1>\r\n[who]         ,          <a2>\r\n"},
      {"CommaQuoted", {{"[a, b]", "<a1>"}}, "\"[a, b]\"      ,          <a1>\r\n"},
      {"LeadingBlankQuoted", {{" x.ogg", "<a1>"}}, "\" x.ogg\"      ,          <a1>\r\n"},
      // Cannot be carried through the item reading; written as it stands.
      {"QuoteAndCommaBare", {{"[say \"a, b\"]", "<a1>"}}, "[say \"a, b\"]  ,          <a1>\r\n"},
      {"Empty", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the table so each case's rows start at row 1.
    state.reset();
    EXPECT_EQ(saved(c.table), c.bytes);
  }
}

// The items include commas, leading and trailing blanks, a tab, a lone CR, quotes and line ends,
// so they check that the quoting written by SaveDefinitions reads back to the same text.
TEST_F(DefinitionsTest, ItemsComeBackThroughTheItemReading) {
  const Rows table = {
      {"[name]", "<a1>"},        {"[a, b]", "<a2>"},     {"%(count)s", "<a3>"},
      {"voice/a b.ogg", "<a4>"}, {"  lead", "<a5>"},     {"trail\t", "<a6>"},
      {"x,y,z", "<a7>"},         {"cr\rinside", "<a8>"}, {"[abcdefghijklmnopqrstu]", "<a9>"},
      {"[say \"hi\"]", "<b1>"},  {"lf\ninside", "<b2>"}, {"two\r\nlines,", "<b3>"},
  };
  saved(table);
  io.openFile(1, dir.file("Definiciones.txt"), FileMode::LineInput);
  Rows readBack;
  // Each row is two items, the item and then its code, read until the file ends.
  while (!io.atEnd(1)) {
    Text item = io.readItem(1);
    Text code = io.readItem(1);
    readBack.emplace_back(std::move(item), std::move(code));
  }
  io.closeFile(1);
  EXPECT_EQ(readBack, table);

  // The steps' loading, a row a line, gives the same rows: a quoted item
  // that holds a line end stays one row.
  for (std::int64_t row = 1; row <= state.definitionCount; ++row) {
    // Clears the rows so that the rows compared after loading can only have come from the file.
    state.definitions.at(row, 1).clear();
    state.definitions.at(row, 2).clear();
  }
  // LoadDefinitions reads "Definiciones.txt" from the folder held in filePath.
  state.filePath = dir.folder();
  LoadDefinitions(wb);
  Rows loaded;
  for (std::int64_t row = 1; row <= state.definitionsLoaded; ++row) {
    loaded.emplace_back(state.definitions.get(row, 1), state.definitions.get(row, 2));
  }
  EXPECT_EQ(loaded, table);
}

}  // namespace
}  // namespace lintrove
