// The event tap of the window (see window_xevents.h for what it takes).
#include "platform/window_xevents.h"

#include <cassert>
#include <utility>

// Xlibint.h declares the wire-to-event hook; it also defines min and max as
// macros, so it comes after every standard header and they are undone.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace lintrove {

namespace {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);

XEventTap* activeTap = nullptr;
WireToEvent previousClientMessage = nullptr;
WireToEvent previousSelectionNotify = nullptr;
WireToEvent previousKeyPress = nullptr;

// Converts as before, then offers the event to the tap. Runs inside Xlib's
// reading: no Xlib call may be made from here.
Bool tapped(WireToEvent previous, Display* display, XEvent* event, xEvent* wire) {
  if (previous(display, event, wire) == False) return False;
  if (activeTap != nullptr && activeTap->take(*event)) return False;
  return True;
}

Bool tapClientMessage(Display* display, XEvent* event, xEvent* wire) {
  return tapped(previousClientMessage, display, event, wire);
}

Bool tapSelectionNotify(Display* display, XEvent* event, xEvent* wire) {
  return tapped(previousSelectionNotify, display, event, wire);
}

Bool tapKeyPress(Display* display, XEvent* event, xEvent* wire) {
  return tapped(previousKeyPress, display, event, wire);
}

}  // namespace

XEventTap::XEventTap(Display* display, Window window, InputQueue& input,
                     const XdndTarget& dropTarget)
    : display_(display), window_(window), input_(input), dropTarget_(dropTarget) {
  assert(activeTap == nullptr && "one event tap per process");
  wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
  wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  activeTap = this;
  previousClientMessage = XESetWireToEvent(display_, ClientMessage, tapClientMessage);
  previousSelectionNotify = XESetWireToEvent(display_, SelectionNotify, tapSelectionNotify);
  previousKeyPress = XESetWireToEvent(display_, KeyPress, tapKeyPress);
}

// The hooks stay in place: FreeGLUT closes the display when its loop ends,
// and no event is read after that.
XEventTap::~XEventTap() {
  activeTap = nullptr;
}

std::vector<XEvent> XEventTap::takeDropEvents() {
  return std::exchange(dropEvents_, {});
}

std::vector<XKeyEvent> XEventTap::takeKeyEvents() {
  return std::exchange(keyEvents_, {});
}

bool XEventTap::take(const XEvent& event) {
  if (event.type == KeyPress) {
    if (event.xkey.window != window_) return false;
    keyEvents_.push_back(event.xkey);
    return true;
  }
  const bool closeRequest = event.type == ClientMessage && event.xclient.window == window_ &&
                            event.xclient.message_type == wmProtocols_ &&
                            static_cast<Atom>(event.xclient.data.l[0]) == wmDeleteWindow_;
  if (closeRequest) {
    input_.closeWindow();
    return true;
  }
  if (!dropTarget_.concerns(event)) return false;
  dropEvents_.push_back(event);
  return true;
}

}  // namespace lintrove
