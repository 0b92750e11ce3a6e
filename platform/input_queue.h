// What the user does, as the backend reports it: key downs, drops and the
// window close. The window backend writes from its own thread and the logic
// reads from its thread, so every member takes the one lock inside.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/text.h"

namespace lintrove {

// The key buffer: 16 slots that hold 15 keys; a key that finds it full is lost.
class KeyBuffer {
 public:
  static constexpr int Capacity = 15;
  // False when the key was lost.
  bool push(std::string_view key);
  // The oldest key, or "" when none waits.
  Text pop();
  void clear();
  int size() const { return count_; }

 private:
  std::array<Text, Capacity + 1> slots_{};
  int head_ = 0;
  int count_ = 0;
};

// The pending drop: a list of paths in drop order, with the cursor of the
// in-order fetch, and the number of the drop (1 for the first one taken).
class DropQueue {
 public:
  // A drop is refused until acceptance was switched on once.
  void accept() { accepting_ = true; }
  bool accepting() const { return accepting_; }
  // Replaces a pending drop; the in-order fetch starts at the first path.
  // Returns false (and changes nothing) while drops are refused.
  bool drop(std::vector<Text> paths);
  int count() const { return static_cast<int>(paths_.size()); }
  // 1-based; "" out of range. The next in-order fetch gives index + 1.
  Text path(int index);
  // The next path in order; fetching the last one finishes the drop.
  Text next();
  void finish();
  // The pending drop's number, or 0 when none is pending.
  std::uint64_t number() const { return paths_.empty() ? 0 : dropsTaken_; }
  // Finishes the pending drop only when it is the drop of that number, so a
  // drop that has replaced it stays pending.
  void finishIfStill(std::uint64_t dropNumber);

 private:
  std::vector<Text> paths_;
  int nextIndex_ = 1;
  std::uint64_t dropsTaken_ = 0;
  bool accepting_ = false;
};

class InputQueue {
 public:
  // A key went down. `key` is its text ("x", "\r", "\0H"); "" for a key that
  // gives no character (Shift, Ctrl, Alt, the lock keys): it only ends a waitKey.
  void keyDown(std::string_view key);
  // A list of full paths was dropped onto the window. False when refused.
  bool drop(std::vector<Text> paths);
  // The close button was pressed.
  void closeWindow();
  bool closed() const { return closed_.load(); }

  // The logic thread's side.
  Text readKey();
  void clearKeys();
  std::uint64_t keyDownCount() const;
  void acceptDrops();
  bool acceptingDrops() const;
  int droppedCount() const;
  Text droppedPath(int index);
  Text nextDroppedPath();
  void finishDrop();
  std::uint64_t dropNumber() const;
  void finishDropIfStill(std::uint64_t dropNumber);

 private:
  mutable std::mutex mutex_;
  KeyBuffer keys_;
  DropQueue drops_;
  std::uint64_t keyDowns_ = 0;
  std::atomic<bool> closed_{false};
};

}  // namespace lintrove
