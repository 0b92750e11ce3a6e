// The real window (see window_backend.h). The main thread's side lives in
// WindowBackend::Glut and the FreeGLUT callbacks below; the logic's side only
// touches the members under mutex_, the atomic flags and the Platform.
//
// A pass of the window thread (tick, every TickMs): play the drop events and
// key presses the tap took, apply a new title, leave the loop once the logic
// has ended, and ask for a redraw every DrawMs.
//
// Making the window (runEventLoop, before the first pass): the display, its
// GLX and an OpenGL context are tried on a connection of the backend's own
// before FreeGLUT starts; while FreeGLUT then makes the window, its failures
// and the X errors are caught. Each ends in the window's failure (waitForWindow
// throws), never in a message of FreeGLUT's or Xlib's own; after a failure of
// FreeGLUT's own, which FreeGLUT cannot go on from, the process ends as soon
// as the logic has ended.
#include "platform/window_backend.h"

// clang-format off
#include <GL/glew.h>  // before every other GL header, as GLEW demands
// clang-format on

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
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

// Catches the X errors of the requests made while it lives, which Xlib's
// default handler would print before ending the process; the first one is
// kept as the failure's detail.
class XErrorCatcher {
 public:
  XErrorCatcher() : previous_(XSetErrorHandler(keep)) { first_.clear(); }
  ~XErrorCatcher() { XSetErrorHandler(previous_); }
  XErrorCatcher(const XErrorCatcher&) = delete;
  XErrorCatcher& operator=(const XErrorCatcher&) = delete;

  // The text of the first error caught since the last call ("" when none),
  // once `display` (when given) has answered every request sent on it.
  std::string takeFirst(Display* display) {
    if (display != nullptr) XSync(display, False);
    return std::exchange(first_, {});
  }

 private:
  static int keep(Display* display, XErrorEvent* error) {
    if (!first_.empty()) return 0;
    std::array<char, 256> text{};
    XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    first_ = text[0] != '\0' ? text.data() : "X error " + std::to_string(error->error_code);
    return 0;
  }

  static inline std::string first_;
  XErrorHandler previous_;
};

std::string withDetail(const std::string& reason, const std::string& detail) {
  return detail.empty() ? reason : reason + " (" + detail + ")";
}

// The X resources of a context probe, freed in the order they depend on.
struct ProbeResources {
  explicit ProbeResources(Display* display) : display(display) {}
  ~ProbeResources() {
    if (current) glXMakeContextCurrent(display, None, None, nullptr);
    if (context != nullptr) glXDestroyContext(display, context);
    if (window != None) XDestroyWindow(display, window);
    if (colormap != None) XFreeColormap(display, colormap);
    if (visual != nullptr) XFree(visual);
  }
  ProbeResources(const ProbeResources&) = delete;
  ProbeResources& operator=(const ProbeResources&) = delete;

  Display* display;
  XVisualInfo* visual = nullptr;
  Colormap colormap = None;
  Window window = None;
  GLXContext context = nullptr;
  bool current = false;
};

// Why `display` will not give the window an OpenGL context, or "" when it
// will. A display with GLX can still refuse one: over a remote connection
// rendering is indirect, which X servers refuse by default, and FreeGLUT
// would then end the process with its own message. So the context FreeGLUT
// will ask for (a double-buffered RGBA configuration, direct rendering where
// the display allows it) is made here first and made current on a small
// unmapped window.
std::string contextRefusal(Display* display, XErrorCatcher& errors) {
  constexpr std::array<int, 9> doubleBufferedRgba = {
      GLX_RED_SIZE, 1, GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE, 1, GLX_DOUBLEBUFFER, True, None};
  ProbeResources probe(display);
  int count = 0;
  GLXFBConfig* configs =
      glXChooseFBConfig(display, DefaultScreen(display), doubleBufferedRgba.data(), &count);
  GLXFBConfig config = nullptr;
  if (configs != nullptr) {
    if (count > 0) config = configs[0];
    XFree(configs);
  }
  if (config != nullptr) probe.visual = glXGetVisualFromFBConfig(display, config);
  if (probe.visual == nullptr) {
    return withDetail("offers no double-buffered RGBA OpenGL visual", errors.takeFirst(display));
  }

  const Window root = RootWindow(display, probe.visual->screen);
  probe.colormap = XCreateColormap(display, root, probe.visual->visual, AllocNone);
  XSetWindowAttributes attributes{};
  attributes.colormap = probe.colormap;
  probe.window = XCreateWindow(display, root, 0, 0, 1, 1, 0, probe.visual->depth, InputOutput,
                               probe.visual->visual, CWColormap | CWBorderPixel, &attributes);
  // A server that refuses the context may say so only in an X error.
  probe.context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
  std::string error = errors.takeFirst(display);
  if (probe.context == nullptr || !error.empty()) {
    return withDetail("refused the OpenGL context", error);
  }
  probe.current = glXMakeContextCurrent(display, probe.window, probe.window, probe.context) != 0;
  error = errors.takeFirst(display);
  if (!probe.current || !error.empty()) {
    return withDetail("refused to make the OpenGL context current", error);
  }
  return {};
}

// FreeGLUT's warnings go nowhere: the window works on without them.
void dropToolkitWarning(const char*, va_list) {}

// Whether a failure of FreeGLUT's ends the run (WindowCallbacks::toolkitFailed):
// only while FreeGLUT makes the window, not while it is shut down after
// another failure.
bool toolkitFailureEndsRun = false;

// Makes FreeGLUT's window, with FreeGLUT's failures taken by `onFailure` and
// its warnings dropped until restoreToolkitMessages. Returns only when
// FreeGLUT did not give up.
void makeGlutWindow(void (*onFailure)(const char* format, va_list arguments)) {
  static int argc = 1;
  static char programName[] = "lintrove";
  static char* argv[] = {programName, nullptr};
  glutInitErrorFunc(onFailure);
  glutInitWarningFunc(dropToolkitWarning);
  toolkitFailureEndsRun = true;
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  glutInitWindowSize(SurfaceWidth, SurfaceHeight);
  glutCreateWindow("");
  toolkitFailureEndsRun = false;
}

// Once the window stands, FreeGLUT reports as it always does.
void restoreToolkitMessages() {
  glutInitErrorFunc(nullptr);
  glutInitWarningFunc(nullptr);
}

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

  // FreeGLUT's failures come here instead of ending the process with
  // FreeGLUT's own message. FreeGLUT would go on with what it could not make
  // once this returned, so while it makes the window this never returns: the
  // window fails with FreeGLUT's text, and once the logic has ended (its
  // error line printed, its files closed) the process ends at once with exit
  // code 1. Its exit hooks are skipped: FreeGLUT's would close the half-made
  // window under Xlib's default handler, which prints and ends the process.
  // X errors stay caught until then.
  static void toolkitFailed(const char* format, va_list arguments) {
    if (!toolkitFailureEndsRun) return;
    std::array<char, 512> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    activeWindow->failAndWait(withDetail("FreeGLUT could not make the window", text.data()));
    std::_Exit(1);
  }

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

void WindowBackend::failAndWait(std::string reason) {
  settle(WindowState::Failed, std::move(reason));
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return logicEnded_; });
}

void WindowBackend::runEventLoop() {
  assert(platform_ != nullptr && "the Platform attaches before the loop runs");
  assert(activeWindow == nullptr && "one window per process");
  activeWindow = this;

  {
    XErrorCatcher errors;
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
    if (const std::string refusal = contextRefusal(probe.display, errors); !refusal.empty()) {
      failAndWait("the X display " + quotedName + " " + refusal);
      return;
    }
    errors.takeFirst(probe.display);  // what the probe's cleaning up met is no concern

    // FreeGLUT's window can fail all the same: by FreeGLUT's own failure
    // (which ends the process, see toolkitFailed), by an X error (FreeGLUT
    // waits for its window to be mapped, so by then the errors of its
    // requests have arrived), or by a context that did not become current
    // (FreeGLUT does not check). FreeGLUT is then shut down while the errors
    // are still caught; at the exit it would close its half-made window
    // under Xlib's default handler.
    makeGlutWindow(WindowCallbacks::toolkitFailed);
    std::string failure;
    if (const std::string error = errors.takeFirst(nullptr); !error.empty()) {
      failure = withDetail("the window could not be made", error);
    } else if (glXGetCurrentContext() == nullptr) {
      failure = "FreeGLUT made no OpenGL context current";
    }
    if (!failure.empty()) {
      glutExit();
      failAndWait(failure);
      return;
    }
    restoreToolkitMessages();
  }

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
