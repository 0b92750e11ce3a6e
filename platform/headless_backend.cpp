// The scripted user on a virtual clock. The logic runs on the test's own
// thread; each of its sleeps advances the clock up to the moment the next
// action falls due, plays the actions whose conditions hold, in order, and
// then returns early, as a sleep cut short by an event.
#include "platform/headless_backend.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/platform.h"

namespace lintrove {

namespace {

// How long the user waits with nothing to do before closing the window.
constexpr std::int64_t IdleCloseMs = 60'000;

}  // namespace

HeadlessBackend::Action& HeadlessBackend::pending() { return next_; }

HeadlessBackend& HeadlessBackend::at(std::int64_t ms) {
  pending().atMs = ms;
  return *this;
}

HeadlessBackend& HeadlessBackend::after(std::int64_t ms) {
  pending().afterMs = ms;
  return *this;
}

HeadlessBackend& HeadlessBackend::whenShows(std::string utf8) {
  pending().screenShows = std::move(utf8);
  return *this;
}

HeadlessBackend& HeadlessBackend::press(Text key) {
  Action& action = pending();
  action.kind = Action::Kind::Key;
  action.key = std::move(key);
  script_.push_back(std::exchange(next_, Action{}));
  return *this;
}

HeadlessBackend& HeadlessBackend::pressModifier() { return press(""); }

HeadlessBackend& HeadlessBackend::drop(std::vector<Text> paths) {
  Action& action = pending();
  action.kind = Action::Kind::Drop;
  action.paths = std::move(paths);
  script_.push_back(std::exchange(next_, Action{}));
  return *this;
}

HeadlessBackend& HeadlessBackend::close() {
  pending().kind = Action::Kind::Close;
  script_.push_back(std::exchange(next_, Action{}));
  return *this;
}

HeadlessBackend& HeadlessBackend::call(std::function<void()> action) {
  Action& next = pending();
  next.kind = Action::Kind::Call;
  next.call = std::move(action);
  script_.push_back(std::exchange(next_, Action{}));
  return *this;
}

void HeadlessBackend::attach(Platform& platform) { platform_ = &platform; }

std::int64_t HeadlessBackend::dueMs(const Action& action) const {
  std::int64_t due = -1;
  if (action.atMs >= 0) due = action.atMs;
  if (action.afterMs >= 0) due = std::max(due, lastActionMs_ + action.afterMs);
  return due;
}

bool HeadlessBackend::ready(const Action& action) const {
  if (dueMs(action) > nowMs_) return false;
  return action.screenShows.empty() || platform_->screen().shows(action.screenShows);
}

bool HeadlessBackend::play() {
  bool played = false;
  while (!script_.empty() && ready(script_.front())) {
    played = true;
    Action action = std::move(script_.front());
    script_.pop_front();
    lastActionMs_ = nowMs_;
    switch (action.kind) {
      case Action::Kind::Key:
        platform_->input().keyDown(action.key);
        break;
      case Action::Kind::Drop:
        platform_->input().drop(std::move(action.paths));
        break;
      case Action::Kind::Close:
        platform_->input().closeWindow();
        break;
      case Action::Kind::Call:
        action.call();
        break;
    }
  }
  return played;
}

void HeadlessBackend::closeWhenIdle() {
  if (nowMs_ - lastActionMs_ < IdleCloseMs) return;
  // An action still waiting for its moment is not idleness.
  if (!script_.empty() && dueMs(script_.front()) > nowMs_) return;
  platform_->input().closeWindow();
}

void HeadlessBackend::sleepMs(std::int64_t ms) {
  assert(platform_ != nullptr && "the backend is attached by Platform's constructor");
  const std::int64_t target = nowMs_ + std::max<std::int64_t>(ms, 0);
  // Like a real window's sleep that an event cuts short, the sleep ends once
  // something was played, so a key wait returns at the key's own moment.
  if (play()) return;
  while (nowMs_ < target && !platform_->input().closed()) {
    // Stop at the next moment something can happen: the front action falls
    // due, or the user gives up waiting.
    std::int64_t step = target;
    if (!script_.empty()) {
      const std::int64_t due = dueMs(script_.front());
      if (due > nowMs_) step = std::min(step, due);
    }
    const std::int64_t idleAt = lastActionMs_ + IdleCloseMs;
    if (idleAt > nowMs_) step = std::min(step, idleAt);
    nowMs_ = step;
    if (play()) return;
    closeWhenIdle();
  }
}

}  // namespace lintrove
