// The real window: a 600 x 190 FreeGLUT window on X11 that draws the
// platform's text screen about 30 times a second, with OpenGL loaded by GLEW.
// FreeGLUT runs on the process's main thread (runEventLoop); the tool's logic
// runs on a thread of its own and reaches the window only through the
// Platform, whose screen model and input queue take their own locks.
//
// [x] keys of any layout, taken from X before FreeGLUT: bytes (code page 437,
//     Greek alpha as 0xE0), and a zero byte with the PC scan code for the
//     extended keys; every other key (Shift, Ctrl, Alt, the lock keys, a
//     Cyrillic letter, the euro sign, F13) ends a waitKey and gives nothing
// [x] the close button ends the logic at its next platform call; the window
//     stays until the logic has ended and the files are closed
// [x] file drops over XDND version 5 ("text/uri-list", file:// URIs), refused
//     until acceptDrops
// [x] openLink runs xdg-open and waits for it
// [ ] X looks up Delete and Ctrl+Backspace alike (byte 127); both give
//     "\0S". Keys with characters outside code page 437 give only a key down.
// [ ] Shift+Tab gives no key of its own (ISO_Left_Tab has no byte); the
//     Shift before it still ends a waitKey.
// [ ] a drop larger than the X server's request size (sent in INCR pieces)
//     is not read.
// [ ] no window outside X11 (no Wayland without Xwayland, no Windows).
//
// 2026-12-16: a display that refuses the OpenGL context (indirect rendering
//     over a remote connection), and any failure of FreeGLUT or X while the
//     window is made, fail the run like a missing display. After a failure
//     of FreeGLUT's own, runEventLoop does not return: the process ends
//     with exit code 1 once the logic has ended.
// 2026-12-15: every key down that X reports ends a waitKey; keys are looked
//     up from X's events, no longer through FreeGLUT's key callbacks.
// 2026-12-15: a display without GLX fails the run like a missing display,
//     instead of FreeGLUT ending the process.
// 2026-12-15: first version.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace lintrove {

class WindowBackend : public Backend {
 public:
  WindowBackend();
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // Backend, called on the logic's thread.
  void attach(Platform& platform) override;
  // Waits for the window like waitForWindow; from then on the window shows
  // the screen model (black before).
  void openScreen() override;
  // Throws Failure(IllegalFunctionCall) when the window could not be made
  // (no X display, no GLX on it, no OpenGL context from it, no OpenGL 2.0).
  void waitForWindow() override;
  void setTitle(std::string_view title) override;
  std::int64_t nowMs() override;
  void sleepMs(std::int64_t ms) override;
  void openLink(std::string_view url) override;

  // On the main thread: makes the window and runs FreeGLUT's event loop until
  // logicEnded() has been called or the window is gone. When the window
  // cannot be made, waits for the logic to end instead (and then ends the
  // process with exit code 1 when FreeGLUT itself gave up).
  void runEventLoop();
  // On the logic's thread, once its run is over and its files are closed.
  void logicEnded();

 private:
  struct Glut;  // the FreeGLUT, GLX and X11 side, owned by the main thread
  enum class WindowState { Pending, Open, Failed };
  friend struct WindowCallbacks;

  void settle(WindowState state, std::string failure);
  // On the main thread, when the window cannot be made: the logic's wait
  // fails with `reason`; returns once the logic has ended.
  void failAndWait(std::string reason);
  void waitUntilSettled();
  // The window thread's regular pass: drops, title, redraw, the end.
  void tick();
  void display();

  Platform* platform_ = nullptr;
  std::unique_ptr<Glut> glut_;

  std::mutex mutex_;
  std::condition_variable changed_;
  WindowState state_ = WindowState::Pending;
  std::string failure_;
  std::optional<std::string> pendingTitle_;
  bool logicEnded_ = false;

  std::atomic<bool> screenOpened_{false};
};

}  // namespace lintrove
