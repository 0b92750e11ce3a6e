// The key buffer, the pending drop and their thread-safe wrapper.
#include "platform/input_queue.h"

#include <utility>

namespace lintrove {

// The slot after the newest key is (head_ + count_) mod 16. With head_ 14 and count_ 1 the key
// goes to slot 15; with count_ 2 it wraps to slot 0. At 15 keys the push is refused, so one slot
// always stays free.
bool KeyBuffer::push(std::string_view key) {
  if (count_ == Capacity) return false;
  const auto slot = static_cast<std::size_t>((head_ + count_) % static_cast<int>(slots_.size()));
  slots_[slot] = Text(key);
  ++count_;
  return true;
}

// Moves the oldest key out and advances head_ with the same wrap at 16.
Text KeyBuffer::pop() {
  if (count_ == 0) return {};
  Text key = std::move(slots_[static_cast<std::size_t>(head_)]);
  head_ = (head_ + 1) % static_cast<int>(slots_.size());
  --count_;
  return key;
}

// Resetting the indices is enough: stale texts left in the slots are never read and are
// overwritten by later pushes.
void KeyBuffer::clear() {
  head_ = 0;
  count_ = 0;
}

// An empty list still counts as a drop taken, but number() then reports 0 because nothing is
// pending.
bool DropQueue::drop(std::vector<Text> paths) {
  if (!accepting_) return false;
  paths_ = std::move(paths);
  nextIndex_ = 1;
  ++dropsTaken_;
  return true;
}

// Fetching by index does not finish the drop. path(2) of three paths leaves the in-order fetch at
// path 3.
Text DropQueue::path(int index) {
  if (index < 1 || index > count()) return {};
  nextIndex_ = index + 1;
  return paths_[static_cast<std::size_t>(index - 1)];
}

Text DropQueue::next() {
  // After an indexed fetch of the last path the order stands past the end:
  // the drop stays pending (its paths can still be fetched by index) and an
  // in-order fetch gives "".
  if (nextIndex_ > count()) return {};
  Text path = paths_[static_cast<std::size_t>(nextIndex_ - 1)];
  ++nextIndex_;
  // With two paths, the second next() moves the cursor to 3, past the count, so the drop is
  // cleared.
  if (nextIndex_ > count()) finish();
  return path;
}

void DropQueue::finish() {
  paths_.clear();
  nextIndex_ = 1;
}

void DropQueue::finishIfStill(std::uint64_t dropNumber) {
  // 0 means no drop is pending, so it never matches a drop that was taken.
  if (dropNumber != 0 && dropNumber == number()) finish();
}

void InputQueue::keyDown(std::string_view key) {
  const std::lock_guard lock(mutex_);
  // Every key down is counted, even one that adds no key or is lost to a full buffer. waitKey
  // depends on this count.
  ++keyDowns_;
  if (!key.empty()) keys_.push(key);
}

bool InputQueue::drop(std::vector<Text> paths) {
  const std::lock_guard lock(mutex_);
  return drops_.drop(std::move(paths));
}

// closed_ is atomic, so closing takes no lock and close checks never wait on the mutex.
void InputQueue::closeWindow() { closed_.store(true); }

Text InputQueue::readKey() {
  const std::lock_guard lock(mutex_);
  return keys_.pop();
}

void InputQueue::clearKeys() {
  const std::lock_guard lock(mutex_);
  keys_.clear();
}

std::uint64_t InputQueue::keyDownCount() const {
  const std::lock_guard lock(mutex_);
  return keyDowns_;
}

void InputQueue::acceptDrops() {
  const std::lock_guard lock(mutex_);
  drops_.accept();
}

bool InputQueue::acceptingDrops() const {
  const std::lock_guard lock(mutex_);
  return drops_.accepting();
}

int InputQueue::droppedCount() const {
  const std::lock_guard lock(mutex_);
  return drops_.count();
}

Text InputQueue::droppedPath(int index) {
  const std::lock_guard lock(mutex_);
  return drops_.path(index);
}

Text InputQueue::nextDroppedPath() {
  const std::lock_guard lock(mutex_);
  return drops_.next();
}

void InputQueue::finishDrop() {
  const std::lock_guard lock(mutex_);
  drops_.finish();
}

std::uint64_t InputQueue::dropNumber() const {
  const std::lock_guard lock(mutex_);
  return drops_.number();
}

void InputQueue::finishDropIfStill(std::uint64_t dropNumber) {
  const std::lock_guard lock(mutex_);
  drops_.finishIfStill(dropNumber);
}

}  // namespace lintrove
