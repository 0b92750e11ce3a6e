// The real window (see window_backend.h). The main thread's side lives in
// WindowBackend::Glut and the FreeGLUT callbacks below; the logic's side only
// touches the members under mutex_, the atomic flags and the Platform.
//
// A pass of the window thread (tick, every TickMs): play the drop events and
// key presses the tap took, apply a new title, leave the loop once the logic
// has ended, and ask for a redraw every DrawMs.
#include "platform/window_backend.h"

// clang-format off
#include <GL/glew.h>  // before every other GL header, as GLEW demands
// clang-format on

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/window_keys.h"
#include "platform/window_renderer.h"
#include "platform/window_xdnd.h"
#include "platform/window_xevents.h"

extern char** environ;

namespace lintrove {

namespace {

constexpr unsigned TickMs = 10;
constexpr std::int64_t DrawMs = 33;

// FreeGLUT's callbacks are plain functions; there is one window per process.
WindowBackend* activeWindow = nullptr;

std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A connection that shows an X server answers, opened before FreeGLUT tries
// (FreeGLUT ends the process when it cannot open the display). It is closed
// only once FreeGLUT has its own connection: a server with no client left
// resets itself and refuses connections for a moment.
struct DisplayProbe {
  DisplayProbe() : display(XOpenDisplay(nullptr)) {}
  ~DisplayProbe() {
    if (display != nullptr) XCloseDisplay(display);
  }
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;
  Display* display;
};

}  // namespace

struct WindowBackend::Glut {
  Display* display = nullptr;
  Window window = None;
  std::unique_ptr<ScreenRenderer> renderer;
  std::unique_ptr<XdndTarget> dropTarget;
  std::unique_ptr<XEventTap> tap;
  std::int64_t lastDrawMs = 0;
};

// The FreeGLUT callbacks, friends of the backend.
struct WindowCallbacks {
  static void display() { activeWindow->display(); }
  static void tick(int) { activeWindow->tick(); }
  // The window is fixed at 600 x 190: any other size is taken back.
  static void reshape(int width, int height) {
    if (width != SurfaceWidth || height != SurfaceHeight) {
      glutReshapeWindow(SurfaceWidth, SurfaceHeight);
    }
  }
  // Only reached when FreeGLUT destroys the window itself (the tap takes the
  // window manager's close request before FreeGLUT sees it).
  static void close() { activeWindow->platform_->input().closeWindow(); }
};

WindowBackend::WindowBackend() : glut_(std::make_unique<Glut>()) {}

WindowBackend::~WindowBackend() {
  if (activeWindow == this) activeWindow = nullptr;
}

void WindowBackend::attach(Platform& platform) {
  platform_ = &platform;
}

void WindowBackend::openScreen() {
  waitUntilSettled();
  screenOpened_ = true;
}

void WindowBackend::waitForWindow() {
  waitUntilSettled();
}

void WindowBackend::waitUntilSettled() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return state_ != WindowState::Pending; });
  if (state_ == WindowState::Failed) {
    throw Failure(ErrorNumber::IllegalFunctionCall, "no window: " + failure_);
  }
}

void WindowBackend::settle(WindowState state, std::string failure) {
  {
    const std::lock_guard lock(mutex_);
    state_ = state;
    failure_ = std::move(failure);
  }
  changed_.notify_all();
}

void WindowBackend::setTitle(std::string_view title) {
  const std::lock_guard lock(mutex_);
  pendingTitle_ = std::string(title);
}

std::int64_t WindowBackend::nowMs() {
  return steadyMs();
}

void WindowBackend::sleepMs(std::int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void WindowBackend::openLink(std::string_view url) {
  // The link is one argument of its own: no shell ever parses it.
  std::string program = "xdg-open";
  std::string link(url);
  std::vector<char*> arguments = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return;  // no opener: nothing to wait for, and opening a link never fails
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

void WindowBackend::logicEnded() {
  {
    const std::lock_guard lock(mutex_);
    logicEnded_ = true;
  }
  changed_.notify_all();
}

void WindowBackend::runEventLoop() {
  assert(platform_ != nullptr && "the Platform attaches before the loop runs");
  assert(activeWindow == nullptr && "one window per process");
  activeWindow = this;

  const auto failAndWait = [this](std::string reason) {
    settle(WindowState::Failed, std::move(reason));
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return logicEnded_; });
  };
  {
    const DisplayProbe probe;
    const char* name = XDisplayName(nullptr);
    const std::string quotedName = std::string("\"") + (name != nullptr ? name : "") + "\"";
    if (probe.display == nullptr) {
      failAndWait("cannot open the X display " + quotedName);
      return;
    }
    // Without GLX, FreeGLUT would end the process with its own message when
    // it makes the window.
    int glxErrorBase = 0;
    int glxEventBase = 0;
    if (glXQueryExtension(probe.display, &glxErrorBase, &glxEventBase) == False) {
      failAndWait("the X display " + quotedName + " has no OpenGL (no GLX extension)");
      return;
    }
    int argc = 1;
    std::string programName = "lintrove";
    char* argv[] = {programName.data(), nullptr};
    glutInit(&argc, argv);
  }
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(SurfaceWidth, SurfaceHeight);
  glutCreateWindow("");

  if (const GLenum status = glewInit(); status != GLEW_OK) {
    failAndWait(std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(status)));
    return;
  }
  try {
    glut_->renderer = std::make_unique<ScreenRenderer>();
  } catch (const std::runtime_error& error) {
    failAndWait(error.what());
    return;
  }

  // The X side, straight from the GL context FreeGLUT made current.
  glut_->display = glXGetCurrentDisplay();
  glut_->window = glXGetCurrentDrawable();
  XSizeHints fixedSize{};
  fixedSize.flags = PMinSize | PMaxSize;
  fixedSize.min_width = fixedSize.max_width = SurfaceWidth;
  fixedSize.min_height = fixedSize.max_height = SurfaceHeight;
  XSetWMNormalHints(glut_->display, glut_->window, &fixedSize);
  glut_->dropTarget =
      std::make_unique<XdndTarget>(glut_->display, glut_->window, platform_->input());
  glut_->tap = std::make_unique<XEventTap>(glut_->display, glut_->window, platform_->input(),
                                           *glut_->dropTarget);

  glutDisplayFunc(WindowCallbacks::display);
  glutReshapeFunc(WindowCallbacks::reshape);
  glutCloseFunc(WindowCallbacks::close);
  glutTimerFunc(TickMs, WindowCallbacks::tick, 0);

  settle(WindowState::Open, {});
  glutMainLoop();
  // FreeGLUT has destroyed the window and closed the display.
  glut_->tap.reset();
  glut_->dropTarget.reset();
  glut_->renderer.reset();
}

void WindowBackend::tick() {
  for (const XEvent& event : glut_->tap->takeDropEvents()) glut_->dropTarget->handle(event);
  for (XKeyEvent& key : glut_->tap->takeKeyEvents()) platform_->input().keyDown(keyText(key));

  std::optional<std::string> title;
  bool ended = false;
  {
    const std::lock_guard lock(mutex_);
    title = std::exchange(pendingTitle_, std::nullopt);
    ended = logicEnded_;
  }
  if (ended) {
    glutLeaveMainLoop();
    return;
  }
  if (title) glutSetWindowTitle(title->c_str());

  const std::int64_t now = steadyMs();
  if (now - glut_->lastDrawMs >= DrawMs) {
    glut_->lastDrawMs = now;
    glutPostRedisplay();
  }
  glutTimerFunc(TickMs, WindowCallbacks::tick, 0);
}

void WindowBackend::display() {
  if (screenOpened_) {
    const TextScreen screen = platform_->screen();
    glut_->renderer->draw(&screen);
  } else {
    glut_->renderer->draw(nullptr);
  }
  glutSwapBuffers();
}

}  // namespace lintrove
