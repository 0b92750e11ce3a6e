// Files by number: the line and item rules of each mode, output lines and
// their comma zones, byte access with reads and writes mixed, names matched
// in any case, the literal delete, and the failures of bad input.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/text.h"
#include "tests/support/expect_failure.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace lintrove {
namespace {

using testing::expectFailure;
using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;
namespace fs = std::filesystem;

// Gathers only the bare names of the folder's direct entries, so a test can compare the whole
// folder with a short list of expected names without knowing the temporary folder's path.
std::vector<std::string> entriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // Sorted because a directory listing comes in no fixed order; without this, the vector
  // comparisons in the case-name and delete tests could fail on one machine and pass on another.
  std::sort(names.begin(), names.end());
  return names;
}

// Reads every line of an open file, checking that the end shows exactly
// after the last one and that one more read fails.
void expectLines(FileTable& files, int number, const std::vector<std::string>& lines) {
  // Each line is read in turn and compared, and the end flag is checked right after it; with an
  // empty list the loop does nothing and only the failing read below is checked.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(files.readLine(number), lines[i]);
    // The end must be false after every line but the last and true right after it. For {"one",
    // "two"} that is false after "one" and true after "two", so an end reported early or late both
    // show.
    EXPECT_EQ(files.atEnd(number), i + 1 == lines.size());
  }
  // The read after the last line must throw InputPastEnd rather than return an empty string; an
  // empty last line and no line at all are told apart only by this.
  expectFailure(ErrorNumber::InputPastEnd, [&] { files.readLine(number); });
}

// The same text, bytes and expected lines in the two reading modes, so the
// cases side by side show where the modes part.
struct LineCase {
  // The case name is both the test's suffix and all that is printed of the case, so it must stay a
  // valid test name: letters, digits and underscores only.
  const char* name;
  // The mode in which the file is opened; the same bytes give different lines in the two reading
  // modes.
  FileMode mode;
  // Written to the file exactly as they stand, with no line-end conversion, before the file is
  // opened.
  std::string bytes;
  // Every line the reader must return, in order; an empty vector means the first read already
  // fails.
  std::vector<std::string> lines;
};

// Prints only the name when googletest shows a failing parameter, in place of the raw bytes, which
// may hold control characters.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

// The fixture holds no state of its own; each case builds its own folder and file table from the
// parameter.
class ReadLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLine, SplitsAndEndsAsTheModeSays) {
  // Each run writes a fresh file in its own temporary folder, so cases do not share files or open
  // numbers.
  const LineCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("in.txt");
  writeBytes(path, c.bytes);
  FileTable files;
  files.open(1, path, c.mode);
  // Byte access knows its end only once a read has met it.
  EXPECT_EQ(files.atEnd(1), c.mode == FileMode::LineInput && c.lines.empty());
  // The number is checked before the lines are read: line input knows at open that an empty file
  // has ended, while byte access knows only after a read. So only InputEmptyFile expects true
  // here.
  expectLines(files, 1, c.lines);
  files.close(1);
  // Reading in byte access may also write, so after the close the file must still hold exactly the
  // bytes the case wrote.
  EXPECT_EQ(readBytes(path), c.bytes) << "reading changed the file";
}

// The cases cover both reading modes. Line input takes CR, LF, CR LF and LF CR each as one end,
// and byte 26 ends the data. Byte access splits only at LF and drops one CR before it. For
// "a\r\n\r\n\n\r\r\rb" in line input, the ends come as CR LF, CR LF, LF CR, CR and CR, which gives
// "a", then four empty lines, then "b".
const LineCase lineCases[] = {
    {.name = "InputCrLf",
     .mode = FileMode::LineInput,
     .bytes = "one\r\ntwo\r\n",
     .lines = {"one", "two"}},
    {.name = "InputLf", .mode = FileMode::LineInput, .bytes = "one\ntwo", .lines = {"one", "two"}},
    {.name = "InputCr",
     .mode = FileMode::LineInput,
     .bytes = "one\rtwo\r",
     .lines = {"one", "two"}},
    {.name = "InputLfCr",
     .mode = FileMode::LineInput,
     .bytes = "one\n\rtwo\n\r",
     .lines = {"one", "two"}},
    {.name = "InputEmptyLines",
     .mode = FileMode::LineInput,
     .bytes = "a\r\n\r\n\n\r\r\rb",
     .lines = {"a", "", "", "", "", "b"}},
    {.name = "InputLfLfIsTwoEnds",
     .mode = FileMode::LineInput,
     .bytes = "a\n\nb",
     .lines = {"a", "", "b"}},
    {.name = "InputBlanksKept",
     .mode = FileMode::LineInput,
     .bytes = "  a \t\r\n",
     .lines = {"  a \t"}},
    {.name = "InputByte26EndsTheData",
     .mode = FileMode::LineInput,
     .bytes = "a\r\nb\x1a"
              "c\r\nd\r\n",
     .lines = {"a", "b"}},
    {.name = "InputByte26AfterALineEnd",
     .mode = FileMode::LineInput,
     .bytes = "a\r\n\x1a"
              "b\r\n",
     .lines = {"a"}},
    {.name = "InputEmptyFile", .mode = FileMode::LineInput, .bytes = "", .lines = {}},
    {.name = "BytesCrLfAndLf",
     .mode = FileMode::ByteAccess,
     .bytes = "one\r\ntwo\nthree",
     .lines = {"one", "two", "three"}},
    {.name = "BytesLoneCrIsOrdinary",
     .mode = FileMode::ByteAccess,
     .bytes = "a\rb\nlast",
     .lines = {"a\rb", "last"}},
    {.name = "BytesOnlyOneCrRemoved",
     .mode = FileMode::ByteAccess,
     .bytes = "a\r\r\nlast",
     .lines = {"a\r", "last"}},
    {.name = "BytesLfCrIsNoPair",
     .mode = FileMode::ByteAccess,
     .bytes = "a\n\rbcd",
     .lines = {"a", "\rbcd"}},
    {.name = "BytesByte26IsOrdinary",
     .mode = FileMode::ByteAccess,
     .bytes = "a\x1a"
              "b\nc\x1a"
              "d",
     .lines = {"a\x1a"
               "b",
               "c\x1a"
               "d"}},
    {.name = "BytesLastLineWithoutLfIsTheRest",
     .mode = FileMode::ByteAccess,
     .bytes = "a\nbcd\r",
     .lines = {"a", "bcd\r"}},
    {.name = "BytesEndsWithLf",
     .mode = FileMode::ByteAccess,
     .bytes = "a\nbcd\n",
     .lines = {"a", "bcd"}},
    // At most two bytes after the last LF are skipped, and only when each is
    // a CR, an LF or a byte 26; any other short tail is the last line.
    {.name = "BytesTailLfSkipped", .mode = FileMode::ByteAccess, .bytes = "a\n\n", .lines = {"a"}},
    {.name = "BytesTailCrLfSkipped",
     .mode = FileMode::ByteAccess,
     .bytes = "a\n\r\n",
     .lines = {"a"}},
    {.name = "BytesTailByte26Skipped",
     .mode = FileMode::ByteAccess,
     .bytes = "a\r\n\x1a",
     .lines = {"a"}},
    {.name = "BytesTailTwoByte26Skipped",
     .mode = FileMode::ByteAccess,
     .bytes = "a\n\x1a\x1a",
     .lines = {"a"}},
    {.name = "BytesTailOneByteWithLfIsALine",
     .mode = FileMode::ByteAccess,
     .bytes = "a\n)\n",
     .lines = {"a", ")"}},
    {.name = "BytesTailTwoBytesAreALine",
     .mode = FileMode::ByteAccess,
     .bytes = "a\nb\nNo",
     .lines = {"a", "b", "No"}},
    {.name = "BytesTailOneByteIsALine",
     .mode = FileMode::ByteAccess,
     .bytes = "a\nx",
     .lines = {"a", "x"}},
    {.name = "BytesTailByte26AndLetterIsALine",
     .mode = FileMode::ByteAccess,
     .bytes = "a\n\x1aZ",
     .lines = {"a", "\x1aZ"}},
    {.name = "BytesTailLfAndLetterIsTwoLines",
     .mode = FileMode::ByteAccess,
     .bytes = "a\n\nx",
     .lines = {"a", "", "x"}},
    {.name = "BytesThreeTrailingBytesAreALine",
     .mode = FileMode::ByteAccess,
     .bytes = "a\nbcd",
     .lines = {"a", "bcd"}},
    {.name = "BytesEmptyFile", .mode = FileMode::ByteAccess, .bytes = "", .lines = {}},
};

// Instantiates one test per case in lineCases, named from the case's name, so a failure reads like
// Files/ReadLine.SplitsAndEndsAsTheModeSays/BytesTailLfSkipped.
INSTANTIATE_TEST_SUITE_P(Files, ReadLine, ::testing::ValuesIn(lineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                           // The generator must return names unique within the suite, so no two
                           // cases in lineCases may share a name.
                           return std::string(info.param.name);
                         });

// A line end split over the edge of whatever buffer the reader uses must
// still count as one end; the edges tried cover the usual buffer sizes.
TEST(LongLines, LineEndsAcrossBufferEdges) {
  TempDir dir;
  const std::string path = dir.file("edge.txt");
  // The edges run through 4096, 8192 and so on up to 1048576 bytes, doubling each time, which
  // gives nine sizes.
  for (std::int64_t edge = 1 << 12; edge <= 1 << 20; edge *= 2) {
    // For each edge the line is edge-3 to edge bytes long. The line end then starts at each of the
    // last few offsets before the edge or right on it. With lead = edge-1, the CR is the last byte
    // below the edge and the LF the first above it.
    for (std::int64_t lead = edge - 3; lead <= edge; ++lead) {
      SCOPED_TRACE("line of " + std::to_string(lead) + " bytes");
      const std::string longLine(static_cast<std::size_t>(lead), 'x');
      FileTable files;
      // In line input, CR LF ends the long line, then "\n\r" is one end after "z", and "w" is the
      // last line without an end.
      writeBytes(path, longLine + "\r\nz\n\rw");
      files.open(1, path, FileMode::LineInput);
      expectLines(files, 1, {longLine, "z", "w"});
      files.close(1);
      // In byte access, CR LF ends the long line, and the second CR LF is a two-byte tail of
      // line-end bytes that is skipped, so only one line comes back.
      writeBytes(path, longLine + "\r\n\r\n");
      files.open(1, path, FileMode::ByteAccess);
      expectLines(files, 1, {longLine});
      files.close(1);
      // "ab" is a two-byte tail that is not all line-end bytes, so it must come back as a line
      // even when it lies right past an edge.
      writeBytes(path, longLine + "\r\nab");
      files.open(1, path, FileMode::ByteAccess);
      expectLines(files, 1, {longLine, "ab"});
      files.close(1);
      // Three bytes after the last LF are always a line, whatever they hold.
      writeBytes(path, longLine + "\nabc");
      files.open(1, path, FileMode::ByteAccess);
      expectLines(files, 1, {longLine, "abc"});
      files.close(1);
    }
  }
}

// Checks that neither mode cuts a line at some size limit or loses its tail. The file is written
// through the table's own output mode, so each writeLine ends with CR LF.
TEST(LongLines, TenMegabyteLineReadsBackIntact) {
  TempDir dir;
  const std::string path = dir.file("long.txt");
  std::string longLine(10'000'000, ' ');
  // The letters cycle a to z, so a chunk that was dropped, repeated or shifted changes the text
  // and the comparison fails; a line of one repeated byte would hide that.
  for (std::size_t i = 0; i < longLine.size(); ++i) longLine[i] = static_cast<char>('a' + i % 26);
  // The same file is written anew and read in each mode, so both readers must return the same
  // three lines from CR LF text.
  for (FileMode mode : {FileMode::LineInput, FileMode::ByteAccess}) {
    SCOPED_TRACE(mode == FileMode::LineInput ? "line input" : "byte access");
    FileTable files;
    files.open(1, path, FileMode::Output);
    files.writeLine(1, longLine);
    files.writeLine(1, "next line");
    files.writeLine(1, "last line");
    files.close(1);
    files.open(1, path, mode);
    expectLines(files, 1, {longLine, "next line", "last line"});
  }
}

// Items are read in line input, the only mode that offers readItem. Each case is read twice: once
// with readItem and the end flag, once with readLineItem, which also tells whether the item ended
// its line.
TEST(ReadItem, ItemsAndDelimiters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
    // For each item what came after it: ',' a comma, 'l' a line end or the
    // end of the data.
    std::string endings;
  };
  // In the quoted case, the item is the text between the quotes, blanks and comma kept, and "
  // junk" up to the comma is thrown away. In "empty items", ",,x" gives two empty items before
  // "x", and the blank line CR LF gives one empty item of its own.
  const std::vector<Case> cases = {
      {.name = "commas and every line end",
       .bytes = "a,b\r\nc\n\rd\re\nf",
       .items = {"a", "b", "c", "d", "e", "f"},
       .endings = ",lllll"},
      {.name = "blanks and tabs around",
       .bytes = " \t a b \t, \tc\t \r\n",
       .items = {"a b", "c"},
       .endings = ",l"},
      {.name = "quoted keeps commas and blanks, drops the rest",
       .bytes = "\" x, y \" junk,z",
       .items = {" x, y ", "z"},
       .endings = ",l"},
      {.name = "quoted runs over a line end",
       .bytes = "\"l1\r\nl2\",z",
       .items = {"l1\r\nl2", "z"},
       .endings = ",l"},
      {.name = "quote never closed", .bytes = "\"abc", .items = {"abc"}, .endings = "l"},
      {.name = "quote inside an unquoted item",
       .bytes = "ab\"c,d",
       .items = {"ab\"c", "d"},
       .endings = ",l"},
      {.name = "empty items",
       .bytes = ",,x\r\n\r\ny",
       .items = {"", "", "x", "", "y"},
       .endings = ",,lll"},
      {.name = "placeholder rows",
       .bytes = "[name]        ,          <a1>\r\n{b}           ,          <a2>\r\n",
       .items = {"[name]", "<a1>", "{b}", "<a2>"},
       .endings = ",l,l"},
      {.name = "byte 26 ends the data",
       .bytes = "a,b\x1a"
                "c,d",
       .items = {"a", "b"},
       .endings = ",l"},
  };
  TempDir dir;
  const std::string path = dir.file("items.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path, c.bytes);
    FileTable files;
    // The file is opened anew for each case, so the end flag and the position start over.
    files.open(1, path, FileMode::LineInput);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      SCOPED_TRACE("item " + std::to_string(i + 1));
      EXPECT_EQ(files.readItem(1), c.items[i]);
      // As with lines, the end is reported right after the last item and not before; "byte 26 ends
      // the data" checks that "c,d" after the byte 26 is never reached.
      EXPECT_EQ(files.atEnd(1), i + 1 == c.items.size());
    }
    // The read after the last item fails with InputPastEnd, even when the data ended inside a
    // quote.
    expectFailure(ErrorNumber::InputPastEnd, [&] { files.readItem(1); });
    files.close(1);

    // The same items, each telling whether its line ended with it.
    ASSERT_EQ(c.endings.size(), c.items.size());
    files.open(1, path, FileMode::LineInput);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      SCOPED_TRACE("line item " + std::to_string(i + 1));
      const LineItem item = files.readLineItem(1);
      EXPECT_EQ(item.text, c.items[i]);
      // The end of the data counts as a line end, so the last item of every case is marked 'l'
      // whether or not bytes for a line end follow it.
      EXPECT_EQ(item.endsLine, c.endings[i] == 'l');
    }
    expectFailure(ErrorNumber::InputPastEnd, [&] { files.readLineItem(1); });
  }
}

// Worked numbers: "[name]" has 6 characters and is padded to 14, so the comma lands in column 15.
// "thirteen char" has 13 and gets one blank. "fourteen chars" already fills 14, so the blank it
// must get pushes it on to 28, and the comma lands in column 29. The empty item is padded to 14.
TEST(WriteLine, EndsWithCrLfAndZonesLayOutItems) {
  struct Row {
    std::string item;
    std::string code;
    std::string expected;  // the line as it stands in the file, without CR LF
  };
  // Items padded to the next 14-column zone (comma in column 15, 29, ...),
  // always by at least one blank, then 10 blanks and the code.
  const std::vector<Row> rows = {
      {.item = "[name]", .code = "<a1>", .expected = "[name]        ,          <a1>"},
      {.item = "thirteen char", .code = "<a2>", .expected = "thirteen char ,          <a2>"},
      {.item = "fourteen chars",
       .code = "<a3>",
       .expected = "fourteen chars              ,          <a3>"},
      {.item = "", .code = "<a4>", .expected = "              ,          <a4>"},
  };
  TempDir dir;
  const std::string path = dir.file("Definiciones.txt");
  FileTable files;
  files.open(1, path, FileMode::Output);
  std::string expected;
  for (const Row& row : rows) {
    Text line = row.item;
    // padToZone changes the line in place, and its result is not used; the comma, ten blanks and
    // the code are joined after it.
    padToZone(line);
    files.writeLine(1, line + "," + std::string(10, ' ') + row.code);
    expected += row.expected + "\r\n";
  }
  // An empty writeLine still writes a CR LF, so the file ends with a blank line.
  files.writeLine(1, "");
  expected += "\r\n";
  files.close(1);
  // ASSERT stops the test here, because reading the items back only makes sense if the file holds
  // exactly these bytes.
  ASSERT_EQ(readBytes(path), expected);

  // Reading back drops the padding blanks before each comma and the ten blanks before each code,
  // so item and code come back as written; the empty item comes back as "". The closing blank line
  // is never read.
  files.open(1, path, FileMode::LineInput);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(files.readItem(1), row.item);
    EXPECT_EQ(files.readItem(1), row.code);
  }
}

// One position serves both reads and writes: a write goes over the byte at the position and moves
// past it, just as a read does.
TEST(ByteAccess, ReadsAndWritesAtOnePosition) {
  TempDir dir;
  const std::string path = dir.file("bytes.bin");
  writeBytes(path, "abcdef");
  FileTable files;
  files.open(1, path, FileMode::ByteAccess);
  EXPECT_FALSE(files.atEnd(1));
  EXPECT_EQ(files.readByte(1), 'a');
  // Written at offset 1 after reading 'a', so the next read gives 'c' and not 'b'.
  files.writeByte(1, 'Y');  // over the "b"
  EXPECT_EQ(files.readByte(1), 'c');
  // writeLine in byte access writes "Z" and CR LF, three bytes over "def"; the length stays 6
  // because nothing goes past the old end.
  files.writeLine(1, "Z");  // over "def"
  EXPECT_EQ(files.length(1), 6);
  EXPECT_FALSE(files.atEnd(1));
  // At the end: 0, the end set, the position kept.
  EXPECT_EQ(files.readByte(1), 0);
  EXPECT_TRUE(files.atEnd(1));
  EXPECT_EQ(files.readByte(1), 0);
  // A write at the end appends, so the length grows from 6 to 7.
  files.writeByte(1, '!');
  EXPECT_EQ(files.length(1), 7);
  files.close(1);
  EXPECT_EQ(readBytes(path), "aYcZ\r\n!");
}

// The end flag is not kept for good: each read looks at the file again, so bytes that another
// program appended after the end was met are read.
TEST(ByteAccess, ReadAfterTheFileGrewClearsTheEnd) {
  TempDir dir;
  const std::string path = dir.file("shared.bin");
  writeBytes(path, "a");
  FileTable files;
  files.open(1, path, FileMode::ByteAccess);
  EXPECT_EQ(files.readByte(1), 'a');
  // This read meets the end and sets the flag; the position stays at offset 1.
  EXPECT_EQ(files.readByte(1), 0);
  EXPECT_TRUE(files.atEnd(1));
  // Another program appends while the file is open.
  writeBytes(path, "ab");
  EXPECT_EQ(files.readByte(1), 'b');
  EXPECT_FALSE(files.atEnd(1));
}

// Reads and writes mixed over a file larger than any buffer, checked against
// a plain copy in memory.
TEST(ByteAccess, MixedReadsAndWritesMatchAModel) {
  TempDir dir;
  const std::string path = dir.file("big.bin");
  // 1,500,000 bytes, more than any buffer the reader is likely to use, so the mixed reads and
  // writes must cross several buffer edges.
  std::string model(1'500'000, '\0');
  // The pattern i*7 % 251 repeats every 251 bytes, which does not line up with power-of-two buffer
  // edges, so a block read from the wrong place shows.
  for (std::size_t i = 0; i < model.size(); ++i) model[i] = static_cast<char>(i * 7 % 251);
  writeBytes(path, model);
  FileTable files;
  files.open(1, path, FileMode::ByteAccess);
  for (std::size_t i = 0; i < model.size(); ++i) {
    // Writes come at every offset with i % 5 == 3, and across the whole of each 100,000-byte block
    // whose index % 3 == 1 (offsets 100,000 to 199,999, 400,000 to 499,999, ...). So the run has
    // short mixes of reads and writes and long stretches of writes only.
    if (i % 5 == 3 || (i / 100'000) % 3 == 1) {
      // The model changes first, so later reads and the final file comparison expect the written
      // byte.
      model[i] = static_cast<char>(255 - i % 256);
      files.writeByte(1, static_cast<std::uint8_t>(model[i]));
    } else {
      // ASSERT ends the test at the first wrong byte, and does not report the same shift once for
      // every byte after it.
      ASSERT_EQ(files.readByte(1), static_cast<std::uint8_t>(model[i])) << "at offset " << i;
    }
  }
  // After the last byte of the model, a read returns 0 and sets the end, as with a small file.
  EXPECT_EQ(files.readByte(1), 0);
  EXPECT_TRUE(files.atEnd(1));
  // Writes at the end must append one byte each, so the length grows by exactly 1000.
  for (int i = 0; i < 1000; ++i) {
    files.writeByte(1, 'q');
    model += 'q';
  }
  EXPECT_EQ(files.length(1), static_cast<std::int64_t>(model.size()));
  // flushAll must put every changed and appended byte on disk while the file is still open, so the
  // file matches the model before the close.
  files.flushAll();
  EXPECT_EQ(readBytes(path), model) << "flushAll left bytes in memory";
  files.close(1);
  EXPECT_EQ(readBytes(path), model);
}

// Output empties an existing file at the open; byte access keeps its bytes and writes over them
// from offset 0. Both create a missing file at the open, before anything is written.
TEST(OpenModes, CreateTruncateOrKeep) {
  struct Case {
    const char* name;
    FileMode mode;
    bool existing;
    std::string after;  // the file after writeLine("new") and close
  };
  const std::vector<Case> cases = {
      {.name = "output empties", .mode = FileMode::Output, .existing = true, .after = "new\r\n"},
      {.name = "output creates", .mode = FileMode::Output, .existing = false, .after = "new\r\n"},
      {.name = "byte access never shortens",
       .mode = FileMode::ByteAccess,
       .existing = true,
       .after = "new\r\nontents\r\n"},
      {.name = "byte access creates",
       .mode = FileMode::ByteAccess,
       .existing = false,
       .after = "new\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("f.txt");
    if (c.existing) writeBytes(path, "old contents\r\n");
    FileTable files;
    files.open(1, path, c.mode);
    // Only an existing file opened for byte access keeps its 14 bytes, "old contents\r\n"; Output
    // starts at 0 because it has already emptied the file.
    EXPECT_EQ(files.length(1), c.existing && c.mode == FileMode::ByteAccess ? 14 : 0);
    EXPECT_TRUE(fileExists(path)) << "not created at the open";
    files.writeLine(1, "new");
    files.close(1);
    // In byte access "new\r\n" overwrites the first five bytes, "old c", and leaves "ontents\r\n"
    // after it.
    EXPECT_EQ(readBytes(path), c.after);
  }
}

// Output reports its end both before and after a write, since each write only adds to the end.
TEST(OpenModes, OutputIsAlwaysAtItsEnd) {
  TempDir dir;
  FileTable files;
  files.open(1, dir.file("out.txt"), FileMode::Output);
  EXPECT_TRUE(files.atEnd(1));
  files.writeLine(1, "x");
  EXPECT_TRUE(files.atEnd(1));
}

TEST(Flushing, BufferedBytesCountAndReachTheDisk) {
  TempDir dir;
  const std::string first = dir.file("one.txt");
  const std::string second = dir.file("two.txt");
  {
    FileTable files;
    files.open(1, first, FileMode::Output);
    files.writeLine(1, "abc");
    // The length counts bytes still in the buffer: "abc" plus CR LF is 5, even before anything
    // reaches the disk.
    EXPECT_EQ(files.length(1), 5);
    files.flushAll();
    EXPECT_EQ(readBytes(first), "abc\r\n");
    files.writeLine(1, "def");
    files.open(2, second, FileMode::Output);
    files.writeLine(2, "ghi");
    // closeAll flushes and closes every open number, so the later "def" on number 1 and "ghi" on
    // number 2 are both on disk.
    files.closeAll();
    EXPECT_FALSE(files.isOpen(1));
    EXPECT_FALSE(files.isOpen(2));
    EXPECT_EQ(readBytes(first), "abc\r\ndef\r\n");
    EXPECT_EQ(readBytes(second), "ghi\r\n");
    // Opening the same file for output under another number empties it; no close follows, so only
    // the table's destruction at the end of the block can write the line.
    files.open(3, first, FileMode::Output);
    files.writeLine(3, "kept by the destructor");
  }
  // The file holds only the destructor's line: the output open emptied "abc" and "def".
  EXPECT_EQ(readBytes(first), "kept by the destructor\r\n");
}

// A second number opened for input on a file that number 1 is still writing sees the line,
// although no flushAll or close came between.
TEST(Flushing, OpeningSeesWhatOtherNumbersWrote) {
  TempDir dir;
  const std::string path = dir.file("E");
  FileTable files;
  files.open(1, path, FileMode::Output);
  files.writeLine(1, "written");
  files.open(2, path, FileMode::LineInput);
  EXPECT_EQ(files.readLine(2), "written");
}

// A write the full disk refuses fails once, where it is put on disk; the
// bytes that did not fit are gone, so the file reads, measures and ends as
// far as it reached the disk, and nothing fails again on it.
TEST(FullDisk, AFailedWriteIsReportedOnceAndItsRestDropped) {
  // The disk takes only 64 more bytes once FullDisk is in place; the cases write more than that.
  constexpr std::int64_t Room = 64;
  struct Case {
    const char* name;
    std::int64_t bytes;                           // written to file 1 before the disk fills
    std::function<void(FileTable&)> reachDisk;    // where the write fails
  };
  // In the first case the 100 bytes wait in memory until flushAll puts them on disk. In the
  // second, more than OpenFile::WindowBytes are written, so moving the window already reaches the
  // disk inside writeLine, and reachDisk does nothing.
  const std::vector<Case> cases = {
      {"at a flush", 100, [](FileTable& files) { files.flushAll(); }},
      {"where the window moves", OpenFile::WindowBytes + 10, [](FileTable&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.file("a.bin");
    const std::string bytes(static_cast<std::size_t>(c.bytes), 'x');
    FileTable files;
    files.open(1, path, FileMode::ByteAccess);
    // The disk fills only after the open, so the open itself does not fail and the failure comes
    // from the write.
    const testing::FullDisk full(Room);
    // expectFailure wraps both the write and reachDisk, since the two cases fail in different ones
    // of them.
    expectFailure(ErrorNumber::PathFileAccessError, [&] {
      files.writeLine(1, bytes);
      c.reachDisk(files);
    });
    // After the failure the length is what reached the disk, 64, and not the 100 or more bytes
    // that were written.
    EXPECT_EQ(files.length(1), Room);
    // These calls stand outside expectFailure, so any second failure from the dropped bytes would
    // end the test.
    files.flushAll();
    files.close(1);
    EXPECT_EQ(readBytes(path), bytes.substr(0, Room));
  }
}

// The recovery's settling: every file gets what fits, and no failure at all.
TEST(FullDisk, SettlingDropsWhatDoesNotFitUnreported) {
  // Each of the two large files keeps its first 64 bytes, and the 6-byte "fits\r\n" is written
  // whole; settleAll, flushAll and the closes must not throw.
  constexpr std::int64_t Room = 64;
  TempDir dir;
  const std::string text(100, 'x');
  FileTable files;
  files.open(1, dir.file("a.bin"), FileMode::ByteAccess);
  files.open(2, dir.file("b.txt"), FileMode::Output);
  files.open(3, dir.file("small.txt"), FileMode::Output);
  // Each writeLine adds CR LF, so numbers 1 and 2 hold 102 bytes in memory, number 3 holds 6, and
  // all of it is still unwritten when the disk fills.
  files.writeLine(1, text);
  files.writeLine(2, text);
  files.writeLine(3, "fits");
  {
    const testing::FullDisk full(Room);
    files.settleAll();
    files.flushAll();
    files.close(1);
    // Number 3 is not closed inside the block; its 6 bytes must already be on disk from the flush,
    // since the check below runs while it is still open.
    files.close(2);
  }
  EXPECT_EQ(readBytes(dir.file("a.bin")), text.substr(0, Room));
  EXPECT_EQ(readBytes(dir.file("b.txt")), text.substr(0, Room));
  EXPECT_EQ(readBytes(dir.file("small.txt")), "fits\r\n");
}

// Each case builds its folder from entries, asks for the query, and expects the path as it stands
// on disk. Where no entry matches, the query comes back unchanged.
TEST(CaseInsensitiveNames, ResolveName) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;  // a trailing "/" makes a folder
    std::string query;
    std::string expected;
  };
  // "TEXTOS.RPY" is chosen over "textos.rpy" because uppercase ASCII letters have smaller byte
  // values. For "GAME/new.rpy" the folder is matched to "Game" while the missing file keeps the
  // name asked for. "Ñ" and "ñ" differ outside ASCII, so they are not folded together.
  const std::vector<Case> cases = {
      {.name = "other case",
       .entries = {"TEXTOS.rpy"},
       .query = "Textos.rpy",
       .expected = "TEXTOS.rpy"},
      {.name = "exact form wins",
       .entries = {"TEXTOS.rpy", "Textos.rpy"},
       .query = "Textos.rpy",
       .expected = "Textos.rpy"},
      {.name = "several others: smallest by bytes",
       .entries = {"textos.rpy", "TEXTOS.RPY"},
       .query = "Textos.rpy",
       .expected = "TEXTOS.RPY"},
      {.name = "every component",
       .entries = {"Game/", "Game/Tl/", "Game/Tl/a.RPY"},
       .query = "game/TL/A.rpy",
       .expected = "Game/Tl/a.RPY"},
      {.name = "new file in a folder of other case",
       .entries = {"Game/"},
       .query = "GAME/new.rpy",
       .expected = "Game/new.rpy"},
      {.name = "nothing matches",
       .entries = {"other.rpy"},
       .query = "x/Y.rpy",
       .expected = "x/Y.rpy"},
      {.name = "only ASCII folds",
       .entries = {"\xc3\x91.txt"},
       .query = "\xc3\xb1.txt",
       .expected = "\xc3\xb1.txt"},
      {.name = "a longer name is no match",
       .entries = {"Textos.rpyE"},
       .query = "textos.rpy",
       .expected = "textos.rpy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    for (const std::string& entry : c.entries) {
      if (entry.ends_with('/')) {
        fs::create_directory(dir.file(entry));
      } else {
        writeBytes(dir.file(entry), "x");
      }
    }
    // dir.file joins the folder and the relative name, so both sides are full paths under the same
    // temporary folder.
    EXPECT_EQ(resolveName(dir.file(c.query)), dir.file(c.expected));
  }
}

// Every operation resolves names in any case, so a file created as "TEXTOS.rpy" is read,
// rewritten, renamed and deleted under other spellings, and no second file ever appears.
TEST(CaseInsensitiveNames, OneFileUnderBothForms) {
  TempDir dir;
  FileTable files;
  files.open(1, dir.file("TEXTOS.rpy"), FileMode::Output);
  files.writeLine(1, "uno");
  files.close(1);

  files.open(1, dir.file("Textos.rpy"), FileMode::LineInput);
  EXPECT_EQ(files.readLine(1), "uno");
  files.close(1);
  // fileExists matches in any case too: "textos.RPY" finds "TEXTOS.rpy".
  EXPECT_TRUE(fileExists(dir.file("textos.RPY")));

  // Output under the other form writes the existing file.
  files.open(1, dir.file("Textos.rpy"), FileMode::Output);
  files.writeLine(1, "dos");
  files.close(1);
  // Output under "Textos.rpy" emptied and wrote "TEXTOS.rpy"; the folder still holds that one
  // name.
  EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"TEXTOS.rpy"});
  EXPECT_EQ(readBytes(dir.file("TEXTOS.rpy")), "dos\r\n");

  // The source name is resolved, and the new name is taken as given, so the file ends up as
  // "Renamed.txt".
  renameFile(dir.file("textos.rpy"), dir.file("Renamed.txt"));
  EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"Renamed.txt"});
  deleteFiles(dir.file("RENAMED.TXT"));
  EXPECT_TRUE(entriesOf(dir.path()).empty());
}

// Only regular files count: a folder, a missing name and the empty name all give false, and the
// name is matched in any case.
TEST(FileExists, TrueOnlyForFiles) {
  TempDir dir;
  writeBytes(dir.file("file.txt"), "");
  fs::create_directory(dir.file("folder"));
  EXPECT_TRUE(fileExists(dir.file("file.txt")));
  EXPECT_TRUE(fileExists(dir.file("FILE.TXT")));
  EXPECT_FALSE(fileExists(dir.file("folder")));
  EXPECT_FALSE(fileExists(dir.file("missing.txt")));
  EXPECT_FALSE(fileExists(""));
}

// "*" and "?" are ordinary characters in the name: deleting "a*.rpyE" removes only the file with
// that very name, and "a?.rpyE" matches none of the files.
TEST(DeleteFiles, TakesTheNameLiterally) {
  TempDir dir;
  for (const char* name : {"a*.rpyE", "ab.rpyE", "ac.rpyE"}) writeBytes(dir.file(name), "x");
  deleteFiles(dir.file("a*.rpyE"));
  EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"ab.rpyE", "ac.rpyE"}));
  // The failure names the path as given, and the other two files stay.
  const auto failure =
      expectFailure(ErrorNumber::FileNotFound, [&] { deleteFiles(dir.file("a?.rpyE")); });
  EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"ab.rpyE", "ac.rpyE"}));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->context(), dir.file("a?.rpyE"));
}

// A folder under the given name is neither removed nor counted as a file, so the call fails just
// as for a missing name.
TEST(DeleteFiles, FolderIsSkippedAndThatFails) {
  TempDir dir;
  fs::create_directory(dir.file("work.rpyE"));
  expectFailure(ErrorNumber::FileNotFound, [&] { deleteFiles(dir.file("work.rpyE")); });
  EXPECT_TRUE(fs::is_directory(dir.file("work.rpyE")));
  expectFailure(ErrorNumber::FileNotFound, [&] { deleteFiles(dir.file("missing.rpyE")); });
}

// The test is skipped when Unprivileged cannot be set up for the folder, and why() gives the
// reason.
TEST(DeleteFiles, UndeletableFileFails) {
  TempDir dir;
  const testing::Unprivileged asUser(dir.path());
  if (!asUser) GTEST_SKIP() << asUser.why();
  fs::create_directory(dir.file("locked"));
  writeBytes(dir.file("locked/f.txt"), "x");
  // The folder may be read and entered but not written, so the file inside can be read but cannot
  // be removed from it.
  fs::permissions(dir.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  expectFailure(ErrorNumber::PermissionDenied, [&] { deleteFiles(dir.file("locked/f.txt")); });
  EXPECT_TRUE(fs::exists(dir.file("locked/f.txt")));
}

// Every failing rename leaves both existing files with their bytes. A target that exists in
// another case counts as existing, so the rename does not make a second name beside it.
TEST(RenameFile, Failures) {
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    ErrorNumber error;
  };
  const std::vector<Case> cases = {
      {.name = "source missing",
       .from = "missing.rpyS",
       .to = "new.rpy",
       .error = ErrorNumber::FileNotFound},
      {.name = "target exists",
       .from = "game.rpyS",
       .to = "game.rpy",
       .error = ErrorNumber::FileAlreadyExists},
      {.name = "target exists in another case",
       .from = "game.rpyS",
       .to = "GAME.RPY",
       .error = ErrorNumber::FileAlreadyExists},
      {.name = "target folder missing",
       .from = "game.rpyS",
       .to = "nowhere/game.rpy",
       .error = ErrorNumber::PathNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeBytes(dir.file("game.rpyS"), "merged");
    writeBytes(dir.file("game.rpy"), "original");
    expectFailure(c.error, [&] { renameFile(dir.file(c.from), dir.file(c.to)); });
    EXPECT_EQ(readBytes(dir.file("game.rpyS")), "merged");
    EXPECT_EQ(readBytes(dir.file("game.rpy")), "original");
  }
}

// The source name goes away and the target holds its bytes, so this is a move and not a copy.
TEST(RenameFile, MovesTheFile) {
  TempDir dir;
  writeBytes(dir.file("game.rpyS"), "merged");
  renameFile(dir.file("game.rpyS"), dir.file("game.rpy"));
  EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"game.rpy"});
  EXPECT_EQ(readBytes(dir.file("game.rpy")), "merged");
}

// "FOLDER" resolves to "folder" in any case and fails like the lower-case form. A regular file
// used as a folder in the path gives PathNotFound.
TEST(OpenFailures, BadNames) {
  struct Case {
    const char* name;
    std::string file;  // in the test folder, which holds "folder/" and "plain.txt"
    FileMode mode;
    ErrorNumber error;
  };
  const std::vector<Case> cases = {
      {.name = "missing for input",
       .file = "missing.txt",
       .mode = FileMode::LineInput,
       .error = ErrorNumber::FileNotFound},
      {.name = "folder for input",
       .file = "folder",
       .mode = FileMode::LineInput,
       .error = ErrorNumber::PathFileAccessError},
      {.name = "folder for output",
       .file = "folder",
       .mode = FileMode::Output,
       .error = ErrorNumber::PathFileAccessError},
      {.name = "folder for byte access",
       .file = "FOLDER",
       .mode = FileMode::ByteAccess,
       .error = ErrorNumber::PathFileAccessError},
      {.name = "missing folder for output",
       .file = "nowhere/out.txt",
       .mode = FileMode::Output,
       .error = ErrorNumber::PathNotFound},
      {.name = "missing folder for byte access",
       .file = "nowhere/out.bin",
       .mode = FileMode::ByteAccess,
       .error = ErrorNumber::PathNotFound},
      {.name = "file used as a folder",
       .file = "plain.txt/out.txt",
       .mode = FileMode::Output,
       .error = ErrorNumber::PathNotFound},
  };
  TempDir dir;
  fs::create_directory(dir.file("folder"));
  writeBytes(dir.file("plain.txt"), "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileTable files;
    const auto failure = expectFailure(c.error, [&] { files.open(1, dir.file(c.file), c.mode); });
    ASSERT_TRUE(failure);
    // The failure names the full path as given.
    EXPECT_EQ(failure->context(), dir.file(c.file));
    // A failed open leaves the number closed, and opening plain.txt under it right after proves
    // the number is free again.
    EXPECT_FALSE(files.isOpen(1));
    // The number is still free.
    files.open(1, dir.file("plain.txt"), FileMode::LineInput);
  }
  FileTable files;
  // An empty name is refused as a bad name, not as a missing file.
  expectFailure(ErrorNumber::BadFileNameOrNumber, [&] { files.open(1, "", FileMode::Output); });
}

TEST(OpenFailures, FilesWithoutPermission) {
  TempDir dir;
  const testing::Unprivileged asUser(dir.path());
  if (!asUser) GTEST_SKIP() << asUser.why();
  const std::string unreadable = dir.file("unreadable.txt");
  const std::string readOnly = dir.file("readonly.txt");
  writeBytes(unreadable, "secret\r\n");
  writeBytes(readOnly, "fixed\r\n");
  // The file may not even be read, so every mode fails, including output, which would only empty
  // it.
  fs::permissions(unreadable, fs::perms::none);
  fs::permissions(readOnly, fs::perms::owner_read);
  FileTable files;
  for (FileMode mode : {FileMode::LineInput, FileMode::ByteAccess, FileMode::Output}) {
    expectFailure(ErrorNumber::PathFileAccessError, [&] { files.open(1, unreadable, mode); });
  }
  // A file that may only be read refuses output, but opens and reads for line input.
  expectFailure(ErrorNumber::PathFileAccessError,
                [&] { files.open(1, readOnly, FileMode::Output); });
  files.open(1, readOnly, FileMode::LineInput);
  EXPECT_EQ(files.readLine(1), "fixed");
  // Nothing to read and nowhere to create it.
  fs::create_directory(dir.file("locked"));
  fs::permissions(dir.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  // Byte access of a missing file must create it; in a folder that may not be written this fails
  // and leaves no file.
  expectFailure(ErrorNumber::PathFileAccessError,
                [&] { files.open(2, dir.file("locked/new.bin"), FileMode::ByteAccess); });
  EXPECT_FALSE(fs::exists(dir.file("locked/new.bin")));
}

// A file that may only be read opens for byte access all the same; a write
// to it fails at that write, moves nothing and changes nothing.
TEST(OpenFailures, ReadOnlyFileForByteAccessFailsAtTheWrite) {
  TempDir dir;
  const testing::Unprivileged asUser(dir.path());
  if (!asUser) GTEST_SKIP() << asUser.why();
  const std::string path = dir.file("readonly.rpy");
  const std::string bytes = "fixed\r\nline\n";
  writeBytes(path, bytes);
  fs::permissions(path, fs::perms::owner_read);
  FileTable files;
  files.open(1, path, FileMode::ByteAccess);
  EXPECT_EQ(files.length(1), static_cast<std::int64_t>(bytes.size()));
  // readLine works in byte access too; it stops after the LF, so the next byte read is 'l'.
  EXPECT_EQ(files.readLine(1), "fixed");
  EXPECT_EQ(files.readByte(1), 'l');
  // Both write operations fail on the read-only file, and neither moves the position.
  expectFailure(ErrorNumber::PathFileAccessError, [&] { files.writeByte(1, 'x'); });
  expectFailure(ErrorNumber::PathFileAccessError, [&] { files.writeLine(1, "x"); });
  // 'i' is the byte after 'l', which shows the failed writes left the position where it was.
  EXPECT_EQ(files.readByte(1), 'i');
  files.flushAll();
  files.close(1);
  // Neither the flush nor the close writes anything, so the file keeps its original bytes.
  EXPECT_EQ(readBytes(path), bytes);
}

TEST(FileNumbers, RangeAndReuse) {
  TempDir dir;
  const std::string path = dir.file("n.txt");
  FileTable files;
  // 0, -1 and 256 fall outside the numbers 1 to 255, and 255 is accepted just below.
  for (int number : {0, -1, 256}) {
    SCOPED_TRACE(number);
    expectFailure(ErrorNumber::BadFileNameOrNumber,
                  [&] { files.open(number, path, FileMode::Output); });
  }
  files.open(255, dir.file("last.txt"), FileMode::Output);
  EXPECT_TRUE(files.isOpen(255));

  files.open(1, path, FileMode::Output);
  files.writeLine(1, "first");
  // A second open on a number that is in use fails and leaves the first file open at its position.
  expectFailure(ErrorNumber::FileAlreadyOpen,
                [&] { files.open(1, dir.file("other.txt"), FileMode::Output); });
  // The open file is untouched by the refused open.
  files.writeLine(1, "second");
  files.close(1);
  EXPECT_EQ(readBytes(path), "first\r\nsecond\r\n");
  // The refused open did not create its file.
  EXPECT_FALSE(fileExists(dir.file("other.txt")));

  // Closing a number that is not open does nothing and does not fail.
  files.close(1);  // no longer open: nothing happens
  files.close(7);
  // Closed numbers and numbers out of range give BadFileNameOrNumber for reads, writes and length.
  expectFailure(ErrorNumber::BadFileNameOrNumber, [&] { files.readLine(1); });
  expectFailure(ErrorNumber::BadFileNameOrNumber, [&] { files.writeLine(2, "x"); });
  expectFailure(ErrorNumber::BadFileNameOrNumber, [&] { files.length(0); });
  // The byte operations, which take their own short way to the file.
  expectFailure(ErrorNumber::BadFileNameOrNumber, [&] { files.readByte(3); });
  expectFailure(ErrorNumber::BadFileNameOrNumber, [&] { files.writeByte(256, 'x'); });
  expectFailure(ErrorNumber::BadFileNameOrNumber, [&] { files.atEnd(0); });
  try {
    files.readByte(3);
  } catch (const Failure& failure) {
    // For byte operations the failure's context is the number with a leading "#", since there is
    // no path to report.
    EXPECT_EQ(failure.context(), "#3");
  }
  // The number closed above can be reused for input, and the file holds what was written before.
  files.open(1, path, FileMode::LineInput);
  EXPECT_EQ(files.readLine(1), "first");
}

// The cases record what each mode refuses. Line input refuses writes and byte operations; output
// refuses every read and byte writes; byte access refuses readItem. Each refusal fails with
// BadFileMode.
TEST(FileModes, OperationsTheModeDoesNotOffer) {
  struct Case {
    const char* name;
    FileMode mode;
    std::function<void(FileTable&)> operation;
  };
  const std::vector<Case> cases = {
      {.name = "readItem in byte access",
       .mode = FileMode::ByteAccess,
       .operation = [](FileTable& f) { f.readItem(1); }},
      {.name = "readItem in output",
       .mode = FileMode::Output,
       .operation = [](FileTable& f) { f.readItem(1); }},
      {.name = "readLine in output",
       .mode = FileMode::Output,
       .operation = [](FileTable& f) { f.readLine(1); }},
      {.name = "writeLine in line input",
       .mode = FileMode::LineInput,
       .operation = [](FileTable& f) { f.writeLine(1, "x"); }},
      {.name = "readByte in line input",
       .mode = FileMode::LineInput,
       .operation = [](FileTable& f) { f.readByte(1); }},
      {.name = "readByte in output",
       .mode = FileMode::Output,
       .operation = [](FileTable& f) { f.readByte(1); }},
      {.name = "writeByte in output",
       .mode = FileMode::Output,
       .operation = [](FileTable& f) { f.writeByte(1, 'x'); }},
  };
  TempDir dir;
  const std::string path = dir.file("m.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is rewritten for each case because an earlier output open emptied it.
    writeBytes(path, "line\r\n");
    FileTable files;
    files.open(1, path, c.mode);
    expectFailure(ErrorNumber::BadFileMode, [&] { c.operation(files); });
  }
}

// Two names are the same file only if both name a file that exists and it is one file: other case
// and a "./" component still match, while a missing file is not the same even as itself.
TEST(SameFile, TellsOneFileUnderSeveralNames) {
  TempDir dir;
  writeBytes(dir.file("Textos.rpy"), "x");
  writeBytes(dir.file("other.rpy"), "x");
  const struct {
    std::string a;
    std::string b;
    bool same;
  } cases[] = {
      {dir.file("Textos.rpy"), dir.file("Textos.rpy"), true},
      {dir.file("Textos.rpy"), dir.file("TEXTOS.rpy"), true},
      {dir.file("Textos.rpy"), dir.folder() + "./Textos.rpy", true},
      {dir.file("Textos.rpy"), dir.file("other.rpy"), false},
      {dir.file("Textos.rpy"), dir.file("missing.rpy"), false},
      {dir.file("missing.rpy"), dir.file("missing.rpy"), false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(sameFile(c.a, c.b), c.same);
  }
}

// What the case-insensitive matching may take for one file: besides
// sameFile, two names of one folder that differ only in case, also where
// the folder holds both as separate files.
TEST(SameFileOrName, AlsoNamesOfOneFolderInAnotherCase) {
  // Two files that differ only in case count as one here although they are separate on disk. Names
  // of missing files match by case alone, and ".." and "." parts are taken into account. A name in
  // another folder, or a longer name, does not match.
  TempDir dir;
  writeBytes(dir.file("TEXTOS.RPY"), "user");
  writeBytes(dir.file("TEXTOS.rpy"), "leftover");
  fs::create_directory(dir.file("sub"));
  writeBytes(dir.file("sub/TEXTOS.rpy"), "other");
  const struct {
    std::string a;
    std::string b;
    bool same;
  } cases[] = {
      {dir.file("TEXTOS.RPY"), dir.file("TEXTOS.rpy"), true},
      {dir.file("TEXTOS.RPY"), dir.file("Textos.rpy"), true},
      {dir.file("Definiciones.txt"), dir.file("DEFINICIONES.TXT"), true},
      {dir.file("TEXTOS.RPY"), dir.folder() + "./textos.rpy", true},
      {dir.file("TEXTOS.RPY"), dir.folder() + "SUB/../Textos.rpy", true},
      {dir.file("TEXTOS.rpy"), dir.file("sub/TEXTOS.rpy"), false},
      {dir.file("TEXTOS.rpy"), dir.file("TEXTOS.rpyE"), false},
      {"Textos.rpy", "TEXTOS.RPY", true},
      {"Textos.rpy", dir.file("TEXTOS.rpy"), false},
      {dir.folder(), dir.folder(), true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    // Each pair is checked both ways, so the answer must not depend on which name comes first.
    EXPECT_EQ(sameFileOrName(c.a, c.b), c.same);
    EXPECT_EQ(sameFileOrName(c.b, c.a), c.same);
  }
}

// Counts every entry of the name's folder that matches the last part in any case. "SUB" finds
// "Sub", and there a folder named textos.RPY counts beside the file; "Textos.rpyE" is no match,
// and a missing folder gives 0.
TEST(EntriesInAnyCase, CountsTheNamesOfTheFolderThatDifferOnlyInCase) {
  TempDir dir;
  writeBytes(dir.file("TEXTOS.RPY"), "user");
  writeBytes(dir.file("TEXTOS.rpy"), "leftover");
  fs::create_directory(dir.file("Sub"));
  writeBytes(dir.file("Sub/Textos.rpy"), "alone");
  fs::create_directory(dir.file("Sub/textos.RPY"));
  fs::create_directory(dir.file("other"));
  writeBytes(dir.file("other/Textos.rpyE"), "work file");
  const struct {
    std::string name;
    int count;
  } cases[] = {
      {dir.file("Textos.rpy"), 2},       {dir.file("TEXTOS.rpy"), 2},
      {dir.file("SUB/TEXTOS.rpy"), 2},   {dir.file("other/Textos.rpy"), 0},
      {dir.file("missing/Textos.rpy"), 0}, {dir.folder() + "./textos.rpy", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(entriesInAnyCase(c.name), c.count);
  }
}

// A link under the name of a file that is written anew (output), or created
// (byte access of a missing file), never carries the write to another file:
// the open fails and the link and the file behind it stay as they were. An
// existing file is still read and written through a link by byte access.
TEST(Links, NoFileWrittenAnewThroughALink) {
  struct Case {
    const char* name;
    FileMode mode;
    bool dangling;  // the link points at a file that does not exist
    bool opens;
  };
  // Only the last case opens: byte access of an existing file through a link reads "line". Every
  // open that would write a file anew or create one through the link fails instead.
  const Case cases[] = {
      {.name = "output over a link", .mode = FileMode::Output, .dangling = false, .opens = false},
      {.name = "output over a dangling link",
       .mode = FileMode::Output,
       .dangling = true,
       .opens = false},
      {.name = "byte access creating through a dangling link",
       .mode = FileMode::ByteAccess,
       .dangling = true,
       .opens = false},
      {.name = "byte access of a file through a link",
       .mode = FileMode::ByteAccess,
       .dangling = false,
       .opens = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string target = dir.file("script.rpy");
    if (!c.dangling) writeBytes(target, "line\r\n");
    const std::string link = dir.file("script.rpyEXP");
    // The link gets the work-file name and points at the script, which does not exist in the
    // dangling cases.
    fs::create_symlink(target, link);
    FileTable files;
    if (c.opens) {
      files.open(1, link, c.mode);
      EXPECT_EQ(files.readLine(1), "line");
      files.close(1);
    } else {
      expectFailure(ErrorNumber::PathFileAccessError, [&] { files.open(1, link, c.mode); });
      EXPECT_FALSE(files.isOpen(1));
    }
    // Afterwards the link is still a link, so no open replaced it with a file of its own.
    EXPECT_TRUE(fs::is_symlink(link));
    if (c.dangling) {
      // No open created the missing target through the dangling link.
      EXPECT_FALSE(fs::exists(target));
    } else {
      // Where the target exists, its bytes are unchanged, including after the byte-access read
      // through the link.
      EXPECT_EQ(readBytes(target), "line\r\n");
    }
  }
}

}  // namespace
}  // namespace lintrove
