// The pieces the window tests drive a real window with from outside its
// process: child processes, an Xvfb server of their own, xdotool, a small XDND
// source, the close request, and reading the window's pixels back as text.
#pragma once

// clang-format off
#include <gtest/gtest.h>  // before Xlib, whose None macro breaks it
// clang-format on

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "platform/palette.h"
#include "platform/text_screen.h"
#include "platform/window_font.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace lintrove::testing {

using Clock = std::chrono::steady_clock;

inline constexpr int WindowWidth = 600;
inline constexpr int WindowHeight = 190;

// Polls `done` until it holds or `limit` has passed; true when it held.
inline bool waitUntil(const std::function<bool()>& done,
                      Clock::duration limit = std::chrono::seconds{5}) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
  return true;
}

struct ChildOptions {
  // Each replaces the variable of the same name ("PATH=...").
  std::vector<std::string> environment{};
  // Standard error goes to this file when given.
  std::string errorPath{};
};

// A child process with DISPLAY set; killed on destruction if still running.
class Child {
 public:
  Child(const std::vector<std::string>& arguments, const std::string& display,
        const ChildOptions& options = {}) {
    std::vector<std::string> environment = options.environment;
    environment.push_back("DISPLAY=" + display);
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view variable(*entry);
      const auto sameName = [&](const std::string& given) {
        return variable.substr(0, variable.find('=')) == given.substr(0, given.find('='));
      };
      if (std::none_of(environment.begin(), environment.end(), sameName)) {
        environment.emplace_back(variable);
      }
    }
    std::vector<char*> argv;
    std::vector<std::string> argumentCopies = arguments;
    for (std::string& argument : argumentCopies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ != 0) return;
    // The child goes when the test process goes, however abruptly, so no
    // server or driver is left running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    if (!options.errorPath.empty()) {
      const int error = open(options.errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (error >= 0) dup2(error, STDERR_FILENO);
    }
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Asked to end first, so that Xvfb removes its lock file and socket.
  ~Child() {
    if (pid_ <= 0 || poll()) return;
    kill(pid_, SIGTERM);
    if (waitForExit(std::chrono::seconds{2})) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The raw wait status once the process has ended.
  std::optional<int> poll() {
    if (exitStatus_ || pid_ <= 0) return exitStatus_;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) exitStatus_ = status;
    return exitStatus_;
  }
  std::optional<int> waitForExit(Clock::duration limit) {
    waitUntil([this] { return poll().has_value(); }, limit);
    return poll();
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> exitStatus_;
};

inline int exitCodeOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// An Xvfb server of its own on the first free display from :91, with one
// connection of the test's held open (a server left without clients resets).
// `extraArguments` go to Xvfb after the usual ones ("-extension", "GLX").
class XvfbServer {
 public:
  explicit XvfbServer(const std::vector<std::string>& extraArguments = {}) {
    for (int number = 91; number < 160 && display_ == nullptr; ++number) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
      if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
      name_ = ":" + std::to_string(number);
      std::vector<std::string> arguments = {LINTROVE_XVFB, name_, "-nolisten",   "tcp",
                                            "-screen",     "0",   "1024x768x24", "-noreset"};
      arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
      server_ = std::make_unique<Child>(arguments, name_);
      // Another test may have started a server on this number at the same
      // moment: ours holds the display once the lock file names its pid.
      waitUntil([&] {
        if (server_->poll()) return true;  // the display was taken after all
        if (!lockHeldBy(lock, server_->pid())) return false;
        display_ = XOpenDisplay(name_.c_str());
        return display_ != nullptr;
      });
    }
  }
  ~XvfbServer() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  Display* display() const { return display_; }
  const std::string& name() const { return name_; }

 private:
  static bool lockHeldBy(const std::string& lock, pid_t pid) {
    if (!exists(lock)) return false;
    std::istringstream text(readBytes(lock));
    long holder = 0;
    return static_cast<bool>(text >> holder) && holder == pid;
  }

  std::string name_;
  std::unique_ptr<Child> server_;
  Display* display_ = nullptr;
};

// The toplevel window with this title, or None. Other toplevel windows may
// go while they are looked at (the tool makes and drops a small one of its
// own as it starts): the errors of the names looked up are dropped.
inline Window findWindow(Display* display, std::string_view title) {
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
    return None;
  }
  const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  Window found = None;
  for (unsigned index = 0; index < count && found == None; ++index) {
    char* name = nullptr;
    if (XFetchName(display, children[index], &name) != 0 && name != nullptr) {
      if (title == name) found = children[index];
      XFree(name);
    }
  }
  XSync(display, False);
  XSetErrorHandler(previous);
  if (children != nullptr) XFree(children);
  return found;
}

// Xlib's default handler would end the test process and leave its children
// running; an error instead fails the request that made it (XGetImage of a
// window not yet shown gives no image).
inline int recordXError(Display*, XErrorEvent* error) {
  ADD_FAILURE() << "X error " << static_cast<int>(error->error_code) << " of request "
                << static_cast<int>(error->request_code);
  return 0;
}

inline bool viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

inline std::vector<Rgb> screenshot(Display* display, Window window) {
  if (!viewable(display, window)) return {};
  XImage* image = XGetImage(display, window, 0, 0, WindowWidth, WindowHeight, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<Rgb> pixels;
  pixels.reserve(WindowWidth * WindowHeight);
  const auto channel = [](unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      ++shift;
    }
    return static_cast<std::uint8_t>((pixel >> shift) & 0xFF);
  };
  for (int y = 0; y < WindowHeight; ++y) {
    for (int x = 0; x < WindowWidth; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      pixels.push_back({channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                        channel(pixel, image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return pixels;
}

// A small XDND source, as a file manager would be one: it offers the URI list
// over `target`, drops if the target accepts, and serves the data.
struct DropOutcome {
  bool statusArrived = false;
  bool accepted = false;
  bool finished = false;
  bool finishedAccepted = false;
};

class XdndSource {
 public:
  explicit XdndSource(Display* display) : display_(display) {
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    for (const char* name : {"XdndEnter", "XdndPosition", "XdndStatus", "XdndLeave", "XdndDrop",
                             "XdndFinished", "XdndSelection", "XdndActionCopy", "text/uri-list"}) {
      atoms_.push_back(XInternAtom(display_, name, False));
    }
  }
  ~XdndSource() { XDestroyWindow(display_, window_); }
  XdndSource(const XdndSource&) = delete;
  XdndSource& operator=(const XdndSource&) = delete;

  DropOutcome drag(Window target, const std::string& uriList) {
    DropOutcome outcome;
    XSetSelectionOwner(display_, atom("XdndSelection"), window_, CurrentTime);
    send(target, "XdndEnter",
         {static_cast<long>(window_), 5L << 24, static_cast<long>(atom("text/uri-list")), 0, 0});
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(display_, target, DefaultRootWindow(display_), 300, 95, &rootX, &rootY,
                          &child);
    send(target, "XdndPosition",
         {static_cast<long>(window_), 0, (rootX << 16) | rootY, CurrentTime,
          static_cast<long>(atom("XdndActionCopy"))});
    const auto status = nextMessage("XdndStatus");
    if (!status) return outcome;
    outcome.statusArrived = true;
    outcome.accepted = (status->data.l[1] & 1) != 0;
    if (!outcome.accepted) {
      send(target, "XdndLeave", {static_cast<long>(window_), 0, 0, 0, 0});
      return outcome;
    }
    send(target, "XdndDrop", {static_cast<long>(window_), 0, CurrentTime, 0, 0});
    const auto finished = nextMessage("XdndFinished", uriList);
    if (!finished) return outcome;
    outcome.finished = true;
    outcome.finishedAccepted = (finished->data.l[1] & 1) != 0;
    return outcome;
  }

 private:
  Atom atom(std::string_view name) const {
    static constexpr std::string_view names[] = {
        "XdndEnter",    "XdndPosition",  "XdndStatus",     "XdndLeave",    "XdndDrop",
        "XdndFinished", "XdndSelection", "XdndActionCopy", "text/uri-list"};
    for (std::size_t index = 0; index < std::size(names); ++index) {
      if (names[index] == name) return atoms_[index];
    }
    return None;
  }

  void send(Window target, std::string_view type, const std::array<long, 5>& data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = atom(type);
    event.xclient.format = 32;
    for (std::size_t slot = 0; slot < data.size(); ++slot) event.xclient.data.l[slot] = data[slot];
    XSendEvent(display_, target, False, NoEventMask, &event);
    XFlush(display_);
  }

  // Waits for a client message of `type` to our window, serving requests for
  // the selection with `data` meanwhile.
  std::optional<XClientMessageEvent> nextMessage(std::string_view type,
                                                 const std::string& data = {}) {
    const auto deadline = Clock::now() + std::chrono::seconds{3};
    while (Clock::now() < deadline) {
      if (XPending(display_) == 0) {
        pollfd connection{.fd = ConnectionNumber(display_), .events = POLLIN, .revents = 0};
        ::poll(&connection, 1, 20);
        continue;
      }
      XEvent event{};
      XNextEvent(display_, &event);
      if (event.type == SelectionRequest) serve(event.xselectionrequest, data);
      if (event.type == ClientMessage && event.xclient.message_type == atom(type)) {
        return event.xclient;
      }
    }
    return std::nullopt;
  }

  void serve(const XSelectionRequestEvent& request, const std::string& data) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    if (request.target == atom("text/uri-list")) {
      XChangeProperty(display_, request.requestor, request.property, request.target, 8,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                      static_cast<int>(data.size()));
      reply.xselection.property = request.property;
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
    XFlush(display_);
  }

  Display* display_;
  Window window_ = None;
  std::vector<Atom> atoms_;
};

// With no window manager to place it, FreeGLUT's window sits at -1,-1, partly
// off the screen, where its pixels cannot be read; true once it is at 0,0.
inline bool placeAtOrigin(Display* display, Window window) {
  XMoveWindow(display, window, 0, 0);
  return waitUntil([&] {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return attributes.x == 0 && attributes.y == 0;
  });
}

// Sends the window manager's close request, as the close button does.
inline void sendCloseRequest(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// Runs `command` (a program and its arguments) on `displayName` and waits
// for it to end with exit code 0.
inline ::testing::AssertionResult runTool(const std::vector<std::string>& command,
                                          const std::string& displayName) {
  const std::string& program = command.front();
  Child tool(command, displayName);
  if (!tool.started()) return ::testing::AssertionFailure() << program << " did not start";
  const auto status = tool.waitForExit(std::chrono::seconds{10});
  if (!status) return ::testing::AssertionFailure() << program << " did not finish";
  if (exitCodeOf(*status) != 0) return ::testing::AssertionFailure() << program << " failed";
  return ::testing::AssertionSuccess();
}

// Runs xdotool with `arguments` on `displayName` and waits for it.
inline ::testing::AssertionResult runXdotool(const std::string& displayName,
                                             const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {LINTROVE_XDOTOOL};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return runTool(command, displayName);
}

// The key codes to which the server's keyboard map gives no keysym at all,
// lowest first.
inline std::vector<int> spareKeyCodes(Display* display) {
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display, &first, &last);
  int perCode = 0;
  KeySym* map =
      XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
  std::vector<int> spare;
  if (map == nullptr) return spare;
  for (int code = first; code <= last; ++code) {
    const KeySym* keysyms = map + static_cast<std::ptrdiff_t>(code - first) * perCode;
    if (std::all_of(keysyms, keysyms + perCode, [](KeySym keysym) { return keysym == NoSymbol; })) {
      spare.push_back(code);
    }
  }
  XFree(map);
  return spare;
}

// The window's text as an X client sees it, row by row in UTF-8: each 8 x 16
// cell read as the character whose glyph its lit dots form (those not in the
// black the tool clears its screens to), "?" where they form none. Of glyphs
// drawn alike the lowest byte is read, but a blank cell reads as a space. No
// rows while the window cannot be read.
inline std::vector<std::string> screenRows(Display* display, Window window) {
  static const std::map<std::array<std::uint8_t, 16>, char> glyphs = [] {
    std::map<std::array<std::uint8_t, 16>, char> table;
    for (int byte = 255; byte >= 0; --byte) table[vgaFont[byte]] = static_cast<char>(byte);
    table[vgaFont[' ']] = ' ';
    return table;
  }();
  const std::vector<Rgb> pixels = screenshot(display, window);
  if (pixels.empty()) return {};
  const Rgb black = vgaPalette()[0];
  std::vector<std::string> rows;
  for (int row = 0; row < TextScreen::Rows; ++row) {
    std::string bytes;
    for (int column = 0; column < TextScreen::Columns; ++column) {
      std::array<std::uint8_t, 16> dots{};
      for (int line = 0; line < 16; ++line) {
        for (int dot = 0; dot < 8; ++dot) {
          const Rgb pixel =
              pixels[static_cast<std::size_t>((row * 16 + line) * WindowWidth + column * 8 + dot)];
          if (pixel != black) dots[static_cast<std::size_t>(line)] |= 0x80 >> dot;
        }
      }
      const auto found = glyphs.find(dots);
      bytes += found == glyphs.end() ? '?' : found->second;
    }
    rows.push_back(cp437ToUtf8(bytes));
  }
  return rows;
}

}  // namespace lintrove::testing
