// Picks the events that FreeGLUT has no use for out of the X event stream
// before FreeGLUT sees them: the drag-and-drop messages, the window manager's
// close request and the key presses.
//
// FreeGLUT owns the event loop and drops client messages it does not know, so
// a filter run between its loop passes would race with it. Instead the tap
// hooks Xlib's conversion of events as they come off the wire
// (XESetWireToEvent): an event we take never reaches the queue, every other
// event passes on untouched, in order.
//   - WM_DELETE_WINDOW: taken; the input queue hears of the close at once.
//     FreeGLUT would destroy the window, but the window stays until the
//     logic has ended.
//   - XDND messages and their SelectionNotify: taken and kept for
//     takeDropEvents(), as answering them needs Xlib calls that cannot be
//     made while Xlib is reading.
//   - KeyPress of the window: taken and kept for takeKeyEvents(), as looking
//     keys up needs Xlib calls too. FreeGLUT passes on only keys with a
//     Latin-1 byte and a short list of special keys, so the letters of a
//     Cyrillic or Greek layout, the euro sign and F13 and above would never
//     reach the logic.
// One tap per process: the hook is a plain function.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/input_queue.h"
#include "platform/window_xdnd.h"

namespace lintrove {

class XEventTap {
 public:
  XEventTap(Display* display, Window window, InputQueue& input, const XdndTarget& dropTarget);
  ~XEventTap();
  XEventTap(const XEventTap&) = delete;
  XEventTap& operator=(const XEventTap&) = delete;

  // The drag-and-drop events taken since the last call, oldest first.
  std::vector<XEvent> takeDropEvents();
  // The key presses of the window taken since the last call, oldest first.
  std::vector<XKeyEvent> takeKeyEvents();

  // Called by the hook for each event Xlib converts; true when taken.
  bool take(const XEvent& event);

 private:
  Display* display_;
  Window window_;
  InputQueue& input_;
  const XdndTarget& dropTarget_;
  Atom wmProtocols_ = None;
  Atom wmDeleteWindow_ = None;
  std::vector<XEvent> dropEvents_;
  std::vector<XKeyEvent> keyEvents_;
};

}  // namespace lintrove
