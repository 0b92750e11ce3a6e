// XDND drop target of the window (see window_xdnd.h for the exchange).
#include "platform/window_xdnd.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <string_view>
#include <vector>

#include "platform/window_uri.h"

namespace lintrove {

namespace {

// Sources older than version 3 use a different Enter and Status layout;
// nobody sends them any more, so they are ignored.
constexpr long OldestVersion = 3;

std::string hostName() {
  std::array<char, HOST_NAME_MAX + 1> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

// A window property, read whole and deleted; empty when there is none.
std::string takeProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long bytesAfter = 0;
  unsigned char* data = nullptr;
  // The length is in 32-bit units; this asks for everything the server holds.
  const int status =
      XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type,
                         &format, &count, &bytesAfter, &data);
  if (status != Success || data == nullptr) return {};
  std::string bytes;
  if (format == 8) bytes.assign(reinterpret_cast<const char*>(data), count);
  XFree(data);
  return bytes;
}

// Xlib's default error handler ends the process, and a source may vanish in
// the middle of the exchange: while a guard lives, errors of the requests made
// are dropped. The syncs keep errors of requests before and after it out.
class IgnoreXErrors {
 public:
  explicit IgnoreXErrors(Display* display) : display_(display) {
    XSync(display_, False);
    previous_ = XSetErrorHandler(ignore);
  }
  ~IgnoreXErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  IgnoreXErrors(const IgnoreXErrors&) = delete;
  IgnoreXErrors& operator=(const IgnoreXErrors&) = delete;

 private:
  static int ignore(Display*, XErrorEvent*) { return 0; }

  Display* display_;
  XErrorHandler previous_ = nullptr;
};

}  // namespace

XdndTarget::XdndTarget(Display* display, Window window, InputQueue& input)
    : display_(display), window_(window), input_(input), localHost_(hostName()) {
  xdndAware_ = XInternAtom(display_, "XdndAware", False);
  xdndEnter_ = XInternAtom(display_, "XdndEnter", False);
  xdndPosition_ = XInternAtom(display_, "XdndPosition", False);
  xdndStatus_ = XInternAtom(display_, "XdndStatus", False);
  xdndLeave_ = XInternAtom(display_, "XdndLeave", False);
  xdndDrop_ = XInternAtom(display_, "XdndDrop", False);
  xdndFinished_ = XInternAtom(display_, "XdndFinished", False);
  xdndSelection_ = XInternAtom(display_, "XdndSelection", False);
  xdndTypeList_ = XInternAtom(display_, "XdndTypeList", False);
  xdndActionCopy_ = XInternAtom(display_, "XdndActionCopy", False);
  uriList_ = XInternAtom(display_, "text/uri-list", False);
  dropProperty_ = XInternAtom(display_, "LINTROVE_DROP", False);

  const long version = Version;
  XChangeProperty(display_, window_, xdndAware_, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&version), 1);
  XFlush(display_);
}

bool XdndTarget::concerns(const XEvent& event) const {
  if (event.type == SelectionNotify) {
    return event.xselection.requestor == window_ && event.xselection.selection == xdndSelection_;
  }
  if (event.type != ClientMessage || event.xclient.window != window_) return false;
  const Atom type = event.xclient.message_type;
  return type == xdndEnter_ || type == xdndPosition_ || type == xdndLeave_ || type == xdndDrop_;
}

void XdndTarget::handle(const XEvent& event) {
  if (event.type == SelectionNotify) {
    dataArrived(event.xselection);
    return;
  }
  const XClientMessageEvent& message = event.xclient;
  const auto sender = static_cast<Window>(message.data.l[0]);
  if (message.message_type == xdndEnter_) {
    enter(message);
    return;
  }
  // Messages from anyone but the source that entered last are stale.
  if (sender != source_) return;
  if (message.message_type == xdndPosition_) position(message);
  if (message.message_type == xdndDrop_) drop(message);
  if (message.message_type == xdndLeave_) reset();
}

void XdndTarget::enter(const XClientMessageEvent& message) {
  reset();
  const long version = (message.data.l[1] >> 24) & 0xFF;
  if (version < OldestVersion) return;
  source_ = static_cast<Window>(message.data.l[0]);
  sourceOffersUriList_ = offersUriList(message);
}

bool XdndTarget::offersUriList(const XClientMessageEvent& enterMessage) {
  // Up to three types travel in the message; a source with more sets bit 0
  // and lists them all in XdndTypeList on its window.
  const bool moreThanThree = (enterMessage.data.l[1] & 1) != 0;
  if (!moreThanThree) {
    for (int slot = 2; slot <= 4; ++slot) {
      if (static_cast<Atom>(enterMessage.data.l[slot]) == uriList_) return true;
    }
    return false;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long bytesAfter = 0;
  unsigned char* data = nullptr;
  const auto source = static_cast<Window>(enterMessage.data.l[0]);
  const IgnoreXErrors guard(display_);
  const int status = XGetWindowProperty(display_, source, xdndTypeList_, 0, 1024, False, XA_ATOM,
                                        &type, &format, &count, &bytesAfter, &data);
  if (status != Success || data == nullptr) return false;
  bool found = false;
  // Xlib hands 32-bit properties back as an array of long.
  const auto* atoms = reinterpret_cast<const long*>(data);
  for (unsigned long index = 0; format == 32 && index < count; ++index) {
    if (static_cast<Atom>(atoms[index]) == uriList_) found = true;
  }
  XFree(data);
  return found;
}

void XdndTarget::position(const XClientMessageEvent&) {
  const bool accept = sourceOffersUriList_ && input_.acceptingDrops();
  // Bit 1 asks for a position message at every move, as the empty rectangle
  // we send leaves nothing the source could skip over.
  const long flags = (accept ? 1 : 0) | 2;
  sendToSource(xdndStatus_, flags, accept ? static_cast<long>(xdndActionCopy_) : None);
}

void XdndTarget::drop(const XClientMessageEvent& message) {
  if (!sourceOffersUriList_ || !input_.acceptingDrops()) {
    finish(false);
    return;
  }
  const auto time = static_cast<Time>(message.data.l[2]);
  XConvertSelection(display_, xdndSelection_, uriList_, dropProperty_, window_, time);
  XFlush(display_);
  awaitingData_ = true;
}

void XdndTarget::dataArrived(const XSelectionEvent& selection) {
  if (!awaitingData_) return;
  awaitingData_ = false;
  if (selection.property == None) {
    finish(false);
    return;
  }
  const std::string list = takeProperty(display_, window_, selection.property);
  std::vector<Text> paths = pathsFromUriList(list, localHost_);
  const bool accepted = !paths.empty() && input_.drop(std::move(paths));
  finish(accepted);
}

void XdndTarget::sendToSource(Atom type, long flags, long action) {
  if (source_ == None) return;
  XEvent event{};
  XClientMessageEvent& message = event.xclient;
  message.type = ClientMessage;
  message.display = display_;
  message.window = source_;
  message.message_type = type;
  message.format = 32;
  message.data.l[0] = static_cast<long>(window_);
  message.data.l[1] = flags;
  if (type == xdndStatus_) {
    message.data.l[2] = 0;  // the rectangle in which no more positions are wanted: none
    message.data.l[3] = 0;
    message.data.l[4] = action;
  } else {
    message.data.l[2] = action;
  }
  const IgnoreXErrors guard(display_);
  XSendEvent(display_, source_, False, NoEventMask, &event);
}

void XdndTarget::finish(bool accepted) {
  sendToSource(xdndFinished_, accepted ? 1 : 0,
               accepted ? static_cast<long>(xdndActionCopy_) : None);
  reset();
}

void XdndTarget::reset() {
  source_ = None;
  sourceOffersUriList_ = false;
  awaitingData_ = false;
}

}  // namespace lintrove
