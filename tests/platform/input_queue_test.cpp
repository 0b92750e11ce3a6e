// The key buffer (16 slots holding 15), the order rules of the pending drop,
// and the key-down count that key waits watch.
#include "platform/input_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lintrove {
namespace {

// A push reports with its bool whether the key found room, so the refused push leaves the first
// fifteen untouched. A pop on an empty buffer gives the empty string rather than failing.
TEST(KeyBuffer, HoldsFifteenAndLosesTheSixteenth) {
  KeyBuffer keys;
  for (int n = 0; n < 15; ++n) {
    // For n from 0 to 14 this pushes 'a' to 'o'; the streamed n labels any failed expectation with
    // its index.
    EXPECT_TRUE(keys.push(std::string(1, static_cast<char>('a' + n)))) << n;
  }
  EXPECT_FALSE(keys.push("z"));
  EXPECT_EQ(keys.size(), 15);
  for (int n = 0; n < 15; ++n) EXPECT_EQ(keys.pop(), std::string(1, static_cast<char>('a' + n))) << n;
  EXPECT_EQ(keys.pop(), "");
}

// Each of the 45 rounds pops the oldest key and pushes one new one into the freed slot. The second
// push is refused, so the buffer stays at fifteen the whole time while its head passes the end of
// the slots.
TEST(KeyBuffer, KeepsOrderAcrossTheWrapOfItsSlots) {
  KeyBuffer keys;
  // Move the head round the ring several times with the buffer kept full.
  for (int n = 0; n < 15; ++n) keys.push(std::to_string(n));
  for (int n = 15; n < 60; ++n) {
    EXPECT_EQ(keys.pop(), std::to_string(n - 15));
    EXPECT_TRUE(keys.push(std::to_string(n)));
    EXPECT_FALSE(keys.push("lost"));
  }
  // Only keys 45 to 59, the last fifteen pushed, remain, and they come out in push order.
  for (int n = 45; n < 60; ++n) EXPECT_EQ(keys.pop(), std::to_string(n));
}

// The std::string constructor with a length is needed because a plain literal would stop at its
// leading NUL. size counts slots, so the two-byte key and "\r" give 2.
TEST(KeyBuffer, ExtendedKeysAreTwoBytesInOneSlot) {
  KeyBuffer keys;
  const std::string f1("\0;", 2);
  keys.push(f1);
  keys.push("\r");
  EXPECT_EQ(keys.size(), 2);
  EXPECT_EQ(keys.pop(), f1);
  EXPECT_EQ(keys.pop(), "\r");
}

// Twenty pushes fill the buffer and lose five; clear must also free the slots so the next push
// succeeds.
TEST(KeyBuffer, ClearEmptiesIt) {
  KeyBuffer keys;
  for (int n = 0; n < 20; ++n) keys.push("k");
  keys.clear();
  EXPECT_EQ(keys.size(), 0);
  EXPECT_EQ(keys.pop(), "");
  EXPECT_TRUE(keys.push("after"));
  EXPECT_EQ(keys.pop(), "after");
}

// One operation on a drop queue and what it gives.
struct DropOp {
  // Kind picks which DropQueue call the test makes, and the fields below are read only by the
  // kinds named beside them. countAfter is checked after every kind.
  enum class Kind { Drop, Path, Next, Finish } kind = Kind::Next;
  std::vector<Text> paths;  // Drop
  int index = 0;            // Path
  Text gives;               // Path, Next
  int countAfter = 0;
};

// Designated initializers must follow declaration order, so each helper fills every field in
// order.
DropOp dropOf(std::vector<Text> paths, int countAfter) {
  return {.kind = DropOp::Kind::Drop, .paths = std::move(paths), .index = 0, .gives = "", .countAfter = countAfter};
}
DropOp pathOf(int index, Text gives, int countAfter) {
  return {.kind = DropOp::Kind::Path, .paths = {}, .index = index, .gives = std::move(gives), .countAfter = countAfter};
}
DropOp nextGives(Text gives, int countAfter) {
  return {.kind = DropOp::Kind::Next, .paths = {}, .index = 0, .gives = std::move(gives), .countAfter = countAfter};
}
DropOp finishDrop() {
  return {.kind = DropOp::Kind::Finish, .paths = {}, .index = 0, .gives = "", .countAfter = 0};
}

struct DropCase {
  std::string name;
  std::vector<DropOp> ops;
};

class DropOrder : public ::testing::TestWithParam<DropCase> {};

// Each case runs on a fresh queue with acceptance already on, so every drop in it is expected to
// succeed. The count is checked after each operation, and the trace numbers operations from 1.
TEST_P(DropOrder, EachFetchGivesItsPath) {
  DropQueue drops;
  drops.accept();
  int step = 0;
  for (const DropOp& op : GetParam().ops) {
    SCOPED_TRACE("operation " + std::to_string(++step));
    switch (op.kind) {
      case DropOp::Kind::Drop: EXPECT_TRUE(drops.drop(op.paths)); break;
      case DropOp::Kind::Path: EXPECT_EQ(drops.path(op.index), op.gives); break;
      case DropOp::Kind::Next: EXPECT_EQ(drops.next(), op.gives); break;
      case DropOp::Kind::Finish: drops.finish(); break;
    }
    EXPECT_EQ(drops.count(), op.countAfter);
  }
}

// Indexes count from 1, so path(2) of three paths gives "/b", and 0, -1 or an index past the last
// give "". An indexed fetch also sets where next resumes: after path(2), next gives "/c". Fetching
// the last path through next ends the drop and takes the count from 3 to 0. After path of the last
// path, next has nothing left in order, but the count stays until next is called again from an
// earlier point.
const DropCase DropCases[] = {
    {.name = "in_order_fetch_of_the_last_finishes",
     .ops = {dropOf({"/a", "/b", "/c"}, 3), nextGives("/a", 3), nextGives("/b", 3), nextGives("/c", 0),
             nextGives("", 0), pathOf(1, "", 0)}},
    {.name = "single_file_drop_finishes_at_once",
     .ops = {dropOf({"/only"}, 1), nextGives("/only", 0), nextGives("", 0)}},
    {.name = "indexed_fetch_keeps_the_drop_and_moves_the_order",
     .ops = {dropOf({"/a", "/b", "/c"}, 3), pathOf(2, "/b", 3), nextGives("/c", 0)}},
    {.name = "indexed_fetch_can_move_the_order_back",
     .ops = {dropOf({"/a", "/b", "/c"}, 3), nextGives("/a", 3), nextGives("/b", 3), pathOf(1, "/a", 3),
             nextGives("/b", 3)}},
    {.name = "indexed_fetch_of_the_last_leaves_nothing_in_order",
     .ops = {dropOf({"/a", "/b"}, 2), pathOf(2, "/b", 2), nextGives("", 2), pathOf(1, "/a", 2),
             nextGives("/b", 0)}},
    {.name = "index_out_of_range_gives_nothing_and_keeps_the_order",
     .ops = {dropOf({"/a", "/b"}, 2), pathOf(0, "", 2), pathOf(3, "", 2), pathOf(-1, "", 2), nextGives("/a", 2)}},
    {.name = "new_drop_replaces_the_pending_one_and_restarts_the_order",
     .ops = {dropOf({"/a", "/b", "/c"}, 3), nextGives("/a", 3), dropOf({"/x", "/y"}, 2), nextGives("/x", 2),
             pathOf(3, "", 2)}},
    {.name = "finish_empties_and_the_next_drop_starts_at_its_first",
     .ops = {dropOf({"/a", "/b"}, 2), nextGives("/a", 2), finishDrop(), nextGives("", 0), pathOf(1, "", 0),
             dropOf({"/c", "/d"}, 2), nextGives("/c", 2)}},
    {.name = "nothing_dropped",
     .ops = {nextGives("", 0), pathOf(1, "", 0), finishDrop()}},
    {.name = "long_paths_pass_whole",
     .ops = {dropOf({"/" + std::string(400, 'p') + ".rpy"}, 1), pathOf(1, "/" + std::string(400, 'p') + ".rpy", 1)}},
};

// The lambda turns each case's name into the test's name, so case names must be unique and valid
// test identifiers.
INSTANTIATE_TEST_SUITE_P(DropQueue, DropOrder, ::testing::ValuesIn(DropCases),
                         [](const auto& info) { return info.param.name; });

// A refused drop leaves the count at 0. After finish, a one-path drop is accepted and sets the
// count to 1.
TEST(DropQueue, RefusedUntilAcceptanceIsOn) {
  DropQueue drops;
  EXPECT_FALSE(drops.accepting());
  EXPECT_FALSE(drops.drop({"/a"}));
  EXPECT_EQ(drops.count(), 0);
  drops.accept();
  EXPECT_TRUE(drops.drop({"/a"}));
  EXPECT_EQ(drops.count(), 1);
  // Finishing a drop does not switch acceptance off.
  drops.finish();
  EXPECT_TRUE(drops.drop({"/b"}));
  EXPECT_EQ(drops.count(), 1);
}

// A drop is finished by its number only while no later drop has replaced
// it, even one of the same paths.
TEST(DropQueue, FinishingByNumberLeavesALaterDropPending) {
  // number() is 0 while nothing is pending, and a fresh nonzero value for each accepted drop.
  // finishIfStill(n) acts only when n is the current number: here it clears the first drop, but
  // leaves the second drop of the same two paths pending. After finish, calling it with 0 or with
  // the old number does nothing either.
  DropQueue drops;
  EXPECT_EQ(drops.number(), 0u);
  EXPECT_FALSE(drops.drop({"/refused"}));
  drops.accept();
  ASSERT_TRUE(drops.drop({"/a", "/b"}));
  const std::uint64_t first = drops.number();
  EXPECT_NE(first, 0u);
  drops.finishIfStill(first);
  EXPECT_EQ(drops.count(), 0);
  EXPECT_EQ(drops.number(), 0u);

  ASSERT_TRUE(drops.drop({"/a", "/b"}));
  const std::uint64_t taken = drops.number();
  EXPECT_EQ(drops.path(2), "/b");
  ASSERT_TRUE(drops.drop({"/a", "/b"}));  // the same files again
  EXPECT_NE(drops.number(), taken);
  drops.finishIfStill(taken);
  EXPECT_EQ(drops.count(), 2);
  EXPECT_EQ(drops.next(), "/a");  // the later drop, from its first file

  drops.finish();
  drops.finishIfStill(0);  // nothing pending: nothing happens
  ASSERT_TRUE(drops.drop({"/c"}));
  drops.finishIfStill(taken);
  EXPECT_EQ(drops.count(), 1);
}

// The empty string stands for a key without a character: it raises the count but adds nothing to
// the buffer. The two-byte key is buffered whole, in arrival order.
TEST(InputQueue, EveryKeyDownCountsButOnlyCharacterKeysAreBuffered) {
  InputQueue input;
  input.keyDown("a");
  input.keyDown("");  // Shift
  input.keyDown(std::string("\0H", 2));
  EXPECT_EQ(input.keyDownCount(), 3u);
  EXPECT_EQ(input.readKey(), "a");
  EXPECT_EQ(input.readKey(), std::string("\0H", 2));
  EXPECT_EQ(input.readKey(), "");
}

// The sixteenth key is lost from the buffer but still counted. clearKeys empties the buffer
// without touching the count, so a wait that compares counts still sees every press.
TEST(InputQueue, LostKeysStillCountAsKeyDowns) {
  InputQueue input;
  for (int n = 0; n < 16; ++n) input.keyDown("k");
  EXPECT_EQ(input.keyDownCount(), 16u);
  input.clearKeys();
  EXPECT_EQ(input.readKey(), "");
  EXPECT_EQ(input.keyDownCount(), 16u);
}

// droppedPath(2) fetches the last path and leaves nothing in order, so nextDroppedPath gives "".
// The count stays 2 until finishDrop.
TEST(InputQueue, DropsPassThroughAcceptance) {
  InputQueue input;
  EXPECT_FALSE(input.drop({"/early"}));
  EXPECT_EQ(input.droppedCount(), 0);
  input.acceptDrops();
  EXPECT_TRUE(input.acceptingDrops());
  EXPECT_TRUE(input.drop({"/a", "/b"}));
  EXPECT_EQ(input.droppedCount(), 2);
  EXPECT_EQ(input.droppedPath(2), "/b");
  EXPECT_EQ(input.nextDroppedPath(), "");
  input.finishDrop();
  EXPECT_EQ(input.droppedCount(), 0);
}

// The close is kept as a flag; nothing shown here clears it.
TEST(InputQueue, CloseIsRemembered) {
  InputQueue input;
  EXPECT_FALSE(input.closed());
  input.closeWindow();
  EXPECT_TRUE(input.closed());
}

}  // namespace
}  // namespace lintrove
