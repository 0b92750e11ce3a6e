// A complete backend without a window, for tests: a virtual clock that moves
// only when the logic waits (a 2-second pause costs no real time) and a
// scripted user whose actions are played, in order, while the logic waits.
//
// [x] keys, extended keys, modifier key downs, drops, window close
// [x] actions at a virtual moment, after a delay, or once the screen shows a text
// [x] openLink records the link instead of opening it
// [ ] no drawing: the screen model is read directly
// When the script has run out and the logic keeps waiting for a minute of
// virtual time, the user closes the window, so every test comes to an end.
// So does a user left waiting a minute of virtual time for a text that the
// screen has not shown, so a test whose script is stuck ends instead of hanging.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/text.h"

namespace lintrove {

class HeadlessBackend : public Backend {
 public:
  // What the scripted user does, and when.
  struct Action {
    enum class Kind { Key, Drop, Close, Call } kind = Kind::Key;
    Text key;                    // Kind::Key: "" for a modifier key
    std::vector<Text> paths;     // Kind::Drop
    std::function<void()> call;  // Kind::Call: runs test code at that moment
    std::int64_t atMs = -1;      // played once the clock reaches it (-1: no time condition)
    std::int64_t afterMs = -1;   // played this long after the previous action was played
    std::string screenShows;     // played once the screen shows this UTF-8 text
  };

  // Script building; each returns *this. Conditions apply to the next action:
  //   user.whenShows("Drag the files").drop({path}).press("x");
  HeadlessBackend& at(std::int64_t ms);
  // Relative to the moment the previous action is played (or to the start).
  HeadlessBackend& after(std::int64_t ms);
  HeadlessBackend& whenShows(std::string utf8);
  HeadlessBackend& press(Text key);
  HeadlessBackend& pressModifier();
  HeadlessBackend& drop(std::vector<Text> paths);
  HeadlessBackend& close();
  HeadlessBackend& call(std::function<void()> action);
  bool scriptDone() const { return script_.empty(); }

  // What the logic did.
  const std::vector<std::string>& openedLinks() const { return links_; }
  const std::string& title() const { return title_; }
  bool screenOpened() const { return screenOpened_; }

  // Backend.
  void attach(Platform& platform) override;
  void openScreen() override { screenOpened_ = true; }
  void waitForWindow() override {}
  void setTitle(std::string_view title) override { title_ = title; }
  std::int64_t nowMs() override { return nowMs_; }
  void sleepMs(std::int64_t ms) override;
  void openLink(std::string_view url) override { links_.emplace_back(url); }

 private:
  Action& pending();
  // The moment an action's time conditions are met, or -1 when it has none.
  std::int64_t dueMs(const Action& action) const;
  bool ready(const Action& action) const;
  // Plays the actions whose conditions hold; whether any was played.
  bool play();
  void closeWhenIdle();

  Platform* platform_ = nullptr;
  std::deque<Action> script_;
  Action next_;
  std::int64_t lastActionMs_ = 0;  // when the last action was played (0: the start)
  std::int64_t nowMs_ = 0;
  std::vector<std::string> links_;
  std::string title_;
  bool screenOpened_ = false;
};

}  // namespace lintrove
