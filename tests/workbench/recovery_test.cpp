// The recovery after a failure and the restart that follows it: the message
// and its pauses, and bad input among several dropped files driven from Main.
#include "workbench/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/full_disk.h"
#include "tests/support/unprivileged.h"
#include "tests/workbench/main_runner.h"

namespace lintrove {
namespace {

using testing::allEmpty;
using testing::MainTest;
using testing::readBytes;
using testing::Snapshot;
using testing::trimmed;

constexpr const char* LanguageMenuShown = " 9- Link to tutorial";

struct MessageCase {
  const char* name;
  int language;
  const char* message;  // "" : the screen stays blank
};

class RecoverFromErrorTest : public MainTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(RecoverFromErrorTest, PausesShowsTheMessageInTheColourInForceAndRestarts) {
  const MessageCase& c = GetParam();
  state.language = c.language;
  io.setColor(44);
  io.printText("what the failed step printed", LineEnd::Yes);
  Snapshot beforeClear;
  Snapshot shown;
  user.at(990).call(take(beforeClear)).at(2990).call(take(shown));

  EXPECT_THROW(RecoverFromError(wb), RestartRequested);

  EXPECT_EQ(user.nowMs(), 3000);
  ASSERT_TRUE(beforeClear.taken);
  EXPECT_EQ(trimmed(beforeClear.screen, 1), "what the failed step printed");
  ASSERT_TRUE(shown.taken);
  EXPECT_EQ(trimmed(shown.screen, 1), c.message);
  EXPECT_EQ(trimmed(shown.screen, 2), "");
  const int length = static_cast<int>(std::string_view(c.message).size());
  if (length > 0) {
    EXPECT_EQ(shown.screen.uniformForeground(1, 1, length), 44);
  }
  EXPECT_EQ(state.language, c.language);
}

INSTANTIATE_TEST_SUITE_P(Languages, RecoverFromErrorTest,
                         ::testing::Values(MessageCase{"NoneChosen", 0, ""},
                                           MessageCase{"Spanish", 1, "No se puede hacer"},
                                           MessageCase{"English", 2, "It can not be done"},
                                           MessageCase{"Portuguese", 3, "Nao se pode fazer"},
                                           MessageCase{"Italian", 4, "Non si puo fare"}),
                         [](const ::testing::TestParamInfo<MessageCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- From Main ----------------------------------------------------------

constexpr const char* GoodFirst = "    old \"Hello\"\r\n# TODO: x\r\n    new \"\"\r\n";
constexpr const char* GoodLast = "    old \"Bye\"\r\n";

class RestartTest : public MainTest {
 protected:
  // English, main-menu key 1, then the drop of `paths` and a key.
  void dropFromTheMainMenu(const std::vector<Text>& paths) {
    user.whenShows(LanguageMenuShown)
        .press("2")
        .whenShows(" 3- Old menu")
        .press("1")
        .whenShows("Drag the files to this window")
        .drop(paths)
        .whenShows("  archivos")
        .press("x");
  }
};

TEST_F(RestartTest, FailureInEnglishShowsTheMessageThenTheLanguageMenu) {
  const std::string first = file("a.rpy", GoodFirst);
  const std::string empty = file("empty.rpy", "");
  const std::string last = file("c.rpy", GoodLast);
  std::int64_t keyMs = -1;
  Snapshot duringPause;
  Snapshot message;
  Snapshot menuAgain;
  bool tablesEmpty = false;
  int pendingAfterRestart = -1;
  bool acceptingAfterRestart = false;

  user.whenShows(LanguageMenuShown).call([this] {
    // Rows written above the counts in use: only the restart empties them.
    state.seenTable.at(40, 2) = "expression";
    state.definitions.at(12, 1) = "[name]";
    state.scriptLines.at(7) = "a line";
    state.expressionSwitch = "1";
  });
  dropFromTheMainMenu({first, empty, last});
  user.call([&] { keyMs = user.nowMs(); })
      .after(500)
      .call(take(duringPause))
      .whenShows("It can not be done")
      .call(take(message))
      .whenShows(LanguageMenuShown)
      .call([&] {
        take(menuAgain)();
        tablesEmpty = allEmpty(state.seenTable) && allEmpty(state.definitions) &&
                      allEmpty(state.scriptLines) && allEmpty(state.expressions);
        EXPECT_EQ(state.expressionSwitch, "");
        // The drop, read by index and left pending, outlives the restart,
        // and so does the acceptance of drops.
        pendingAfterRestart = io.droppedCount();
        acceptingAfterRestart = io.input().acceptingDrops();
      })
      .close();
  runMain();

  // The failing statement is never resumed and the screen keeps what it
  // showed until the first pause is over.
  ASSERT_TRUE(duringPause.taken);
  EXPECT_EQ(trimmed(duringPause.screen, 1), " 1   " + first);
  ASSERT_TRUE(message.taken);
  EXPECT_GE(message.atMs - keyMs, 1000);
  EXPECT_LE(message.atMs - keyMs, 1100);  // the failure comes within the key's pass
  EXPECT_EQ(trimmed(message.screen, 1), "It can not be done");
  // No colour of its own: the green of the path listed last.
  EXPECT_EQ(message.screen.uniformForeground(1, 1, 18), 2);
  EXPECT_EQ(message.language, 2);
  ASSERT_TRUE(menuAgain.taken);
  EXPECT_EQ(menuAgain.atMs - message.atMs, 2000);
  EXPECT_EQ(menuAgain.language, 0);
  EXPECT_EQ(trimmed(menuAgain.screen, 1), " 1- Spanish");
  EXPECT_TRUE(tablesEmpty);
  EXPECT_EQ(pendingAfterRestart, 3);
  EXPECT_TRUE(acceptingAfterRestart);
  // The combined file keeps what was written before the failure.
  EXPECT_EQ(readBytes(dir.file("TEXTOS.rpy")), "    old \"Hello\"\r\n    new \"\"\r\n");
}

// Files left open by the failure are closed by the restart, so the same
// numbers open again on the next try.
TEST_F(RestartTest, AfterTheRestartTheNextDropIsCombined) {
  const std::string first = file("a.rpy", GoodFirst);
  const std::string empty = file("empty.rpy", "");
  const std::string last = file("c.rpy", GoodLast);
  dropFromTheMainMenu({first, empty, last});
  dropFromTheMainMenu({first, last});
  user.after(2000).close();
  runMain();
  EXPECT_EQ(readBytes(dir.file("TEXTOS.rpy")),
            "    old \"Hello\"\r\n    new \"\"\r\n    old \"Bye\"\r\n");
}

// The placeholder table and its codes belong to one start: after the
// restart, the first extraction numbers its items from <a1> again and the
// saved table holds only that file's rows.
TEST_F(RestartTest, AfterTheRestartCodesAndTheTableStartAfresh) {
  const std::string first = file("a.rpy", "    old \"Hi [name]\"\r\n    new \"\"\r\n");
  const std::string second = file("b.rpy", "    old \"Bye [who], %(n)s\"\r\n    new \"\"\r\n");
  const std::string later = file("c.rpy", "    old \"See [other]\"\r\n    new \"\"\r\n");
  const std::string definitions = dir.file("Definiciones.txt");
  std::string tableBeforeFailure;
  std::string tableAfterRestart;
  std::string textsAfterRestart;
  dropFromTheMainMenu({first, second});
  user.whenShows("1 - Divide the text.")
      .call([&] { tableBeforeFailure = readBytes(definitions); })
      .press("2")
      .whenShows("Now do the translation of the file")
      // Missing at the end of a several-file chain: the failure.
      .call([&] { std::filesystem::remove(definitions); })
      .press("a")
      .after(200)
      .press("b")
      .whenShows("It can not be done");
  dropFromTheMainMenu({later});
  user.whenShows("1 - Divide the text.")
      .call([&] {
        tableAfterRestart = readBytes(definitions);
        textsAfterRestart = readBytes(later + "E");
      })
      .close();
  runMain();

  EXPECT_EQ(tableBeforeFailure,
            "[name]        ,          <a1>\r\n[who]         ,          <a2>\r\n"
            "%(n)s         ,          <a3>\r\n");
  EXPECT_EQ(tableAfterRestart, "[other]       ,          <a1>\r\n");
  EXPECT_EQ(textsAfterRestart, "See <a1>\r\n");
}

// The disk fills while the extraction writes "E" and "E1": the closing of
// "E" fails, and "E1", whose lines still wait in memory, cannot be written
// either when the recovery pauses. The failure still ends in the recovery
// and the tool goes on; each work file holds what reached the disk.
TEST_F(RestartTest, ADiskThatFillsDuringTheExtractionEndsInTheRecovery) {
  constexpr std::int64_t DiskRoom = 4096;
  std::string script;
  std::string texts;
  for (int n = 1000; n < 1300; ++n) {
    const std::string text = "Line " + std::to_string(n) + " of a long script";
    script += "    old \"" + text + "\"\r\n    new \"\"\r\n";
    texts += text + "\r\n";
  }
  const std::string path = file("long.rpy", script);
  Snapshot message;
  Snapshot languageMenu;
  Snapshot mainMenu;
  dropFromTheMainMenu({path});
  user.whenShows("It can not be done")
      .call(take(message))
      .whenShows(LanguageMenuShown)
      .call(take(languageMenu))
      .press("2")
      .whenShows(" 3- Old menu")
      .call(take(mainMenu))
      .close();
  {
    const testing::FullDisk full(DiskRoom);
    runMain();
  }

  ASSERT_TRUE(message.taken);
  EXPECT_EQ(trimmed(message.screen, 1), "It can not be done");
  ASSERT_TRUE(languageMenu.taken);
  EXPECT_EQ(languageMenu.language, 0);
  EXPECT_EQ(trimmed(languageMenu.screen, 1), " 1- Spanish");
  EXPECT_TRUE(mainMenu.taken);
  EXPECT_EQ(readBytes(path), script);
  for (const char* suffix : {"E", "E1"}) {
    SCOPED_TRACE(suffix);
    EXPECT_EQ(readBytes(path + suffix), texts.substr(0, DiskRoom));
  }
}

TEST_F(RestartTest, ClosingTheWindowDuringTheRecoveryEndsAtOnce) {
  const std::string first = file("a.rpy", GoodFirst);
  const std::string empty = file("empty.rpy", "");
  Snapshot message;
  dropFromTheMainMenu({first, empty});
  user.whenShows("It can not be done").call(take(message)).close();
  runMain();
  ASSERT_TRUE(message.taken);
  EXPECT_EQ(user.nowMs(), message.atMs);
}

namespace fs = std::filesystem;

// One dropped path and the bytes it held before the drop.
struct DroppedFile {
  Text path;
  std::string bytes;
};

DroppedFile writeDropped(const std::string& path, std::string_view bytes) {
  testing::writeBytes(path, bytes);
  return {path, std::string(bytes)};
}

struct BadInputCase {
  const char* name;
  bool needsNonRoot;  // run as an ordinary user: root reads and writes anywhere
  // Makes the files in `folder` and gives them in drop order.
  std::function<std::vector<DroppedFile>(const std::string& folder)> make;
};

const BadInputCase badInputCases[] = {
    {"EmptyFileAmongThem", false,
     [](const std::string& folder) {
       return std::vector{writeDropped(folder + "a.rpy", GoodFirst),
                          writeDropped(folder + "empty.rpy", ""),
                          writeDropped(folder + "c.rpy", GoodLast)};
     }},
    {"EmptyFileFirst", false,
     [](const std::string& folder) {
       return std::vector{writeDropped(folder + "empty.rpy", ""),
                          writeDropped(folder + "c.rpy", GoodLast)};
     }},
    {"FolderThatCannotBeWrittenTo", true,
     [](const std::string& folder) {
       const std::string locked = folder + "locked/";
       fs::create_directory(locked);
       auto files = std::vector{writeDropped(locked + "a.rpy", GoodFirst),
                                writeDropped(locked + "b.rpy", GoodLast)};
       fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
       return files;
     }},
    {"FileThatCannotBeRead", true,
     [](const std::string& folder) {
       auto files = std::vector{writeDropped(folder + "a.rpy", GoodFirst),
                                writeDropped(folder + "secret.rpy", GoodLast),
                                writeDropped(folder + "c.rpy", GoodLast)};
       fs::permissions(files[1].path, fs::perms::none);
       return files;
     }},
    {"CombinedFileAmongThem", false,
     [](const std::string& folder) {
       return std::vector{writeDropped(folder + "a.rpy", GoodFirst),
                          writeDropped(folder + "Textos.rpy", "    new \"merged earlier\"\r\n")};
     }},
};

void PrintTo(const BadInputCase& c, std::ostream* out) {
  *out << c.name;
}

class BadInputTest : public RestartTest, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(BadInputTest, EndsInTheRecoveryAndChangesNoDroppedFile) {
  const BadInputCase& c = GetParam();
  std::optional<testing::Unprivileged> asUser;
  if (c.needsNonRoot) {
    asUser.emplace(dir.path());
    if (!*asUser) GTEST_SKIP() << asUser->why();
  }
  const std::vector<DroppedFile> dropped = c.make(dir.folder());
  std::vector<Text> paths;
  for (const DroppedFile& d : dropped) paths.push_back(d.path);
  Snapshot message;
  Snapshot menuAgain;
  dropFromTheMainMenu(paths);
  user.whenShows("It can not be done")
      .call(take(message))
      .whenShows(LanguageMenuShown)
      .call(take(menuAgain))
      .close();
  runMain();

  EXPECT_TRUE(message.taken);
  ASSERT_TRUE(menuAgain.taken);
  EXPECT_EQ(menuAgain.language, 0);
  for (const DroppedFile& d : dropped) {
    SCOPED_TRACE(d.path);
    fs::permissions(d.path, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(readBytes(d.path), d.bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Drops, BadInputTest, ::testing::ValuesIn(badInputCases),
                         [](const ::testing::TestParamInfo<BadInputCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace lintrove
