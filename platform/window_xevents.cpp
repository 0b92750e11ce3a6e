// The event tap of the window (see window_xevents.h for what it takes).
#include "platform/window_xevents.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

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

// Keys that FreeGLUT passes to neither of its key callbacks. Num Lock is not
// here: FreeGLUT reports it as a special key.
bool isSilentKey(KeySym keysym) {
  switch (keysym) {
    case XK_Caps_Lock:
    case XK_Shift_Lock:
    case XK_Scroll_Lock:
    case XK_ISO_Level3_Shift:
    case XK_Mode_switch:
    case XK_Pause:
    case XK_Print:
    case XK_Menu:
      return true;
    default:
      return false;
  }
}

}  // namespace

XEventTap::XEventTap(Display* display, Window window, InputQueue& input,
                     const XdndTarget& dropTarget)
    : display_(display), window_(window), input_(input), dropTarget_(dropTarget) {
  assert(activeTap == nullptr && "one event tap per process");
  wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
  wmDeleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  findSilentKeys();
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

void XEventTap::findSilentKeys() {
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display_, &first, &last);
  for (int keycode = first; keycode <= last && keycode < static_cast<int>(silentKeys_.size());
       ++keycode) {
    const KeySym keysym = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keycode), 0, 0);
    silentKeys_[static_cast<std::size_t>(keycode)] = isSilentKey(keysym);
  }
}

std::vector<XEvent> XEventTap::takeDropEvents() {
  return std::exchange(dropEvents_, {});
}

bool XEventTap::take(const XEvent& event) {
  if (event.type == KeyPress) {
    if (event.xkey.window == window_ && event.xkey.keycode < silentKeys_.size() &&
        silentKeys_[event.xkey.keycode]) {
      input_.keyDown("");
    }
    return false;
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
