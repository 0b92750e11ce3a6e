// The part of the platform that differs between the real window and the
// headless backend of the tests: the window itself, the clock and sleeping,
// and the link opener. Everything else (the screen model, the key buffer, the
// drops, the files) is shared and lives in Platform.
#pragma once

#include <cstdint>
#include <string_view>

namespace lintrove {

class Platform;

class Backend {
 public:
  virtual ~Backend() = default;

  // Called once by Platform's constructor, before anything else.
  virtual void attach(Platform& platform) = 0;
  // Makes the 600 x 190 screen the window's screen. Called by the logic at start-up.
  virtual void openScreen() = 0;
  // Returns once the window exists.
  virtual void waitForWindow() = 0;
  virtual void setTitle(std::string_view title) = 0;
  // A monotonic clock in milliseconds (virtual in the headless backend).
  virtual std::int64_t nowMs() = 0;
  // Sleeps for `ms` milliseconds at most (callers sleep in slices of 9 ms), so
  // that events arrive and a window close is seen at once. The headless
  // backend advances its clock instead and plays its scripted user.
  virtual void sleepMs(std::int64_t ms) = 0;
  // Hands the link to the desktop's opener and returns when that program ends.
  virtual void openLink(std::string_view url) = 0;
  // The screen model changed; the window redraws on its own clock anyway.
  virtual void screenChanged() {}
};

}  // namespace lintrove
