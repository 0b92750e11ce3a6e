// The window's side of X11 drag and drop (XDND, version 5): it announces the
// window as a drop target, answers the source's position messages, fetches
// the dropped "text/uri-list" and hands the local paths to the drop queue.
//
// The exchange, as the source drives it:
//   XdndEnter     the source names itself and the types it offers;
//   XdndPosition  the pointer moved over us; we answer XdndStatus (accept or not);
//   XdndLeave     the pointer left without dropping;
//   XdndDrop      we ask for the data (XConvertSelection of XdndSelection);
//   SelectionNotify  the data is in a property of our window; we read it,
//                 queue the paths and answer XdndFinished.
// Runs on the window's thread only, like every other Xlib call.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "platform/input_queue.h"

namespace lintrove {

class XdndTarget {
 public:
  static constexpr long Version = 5;

  // Interns the atoms and sets XdndAware on `window`.
  XdndTarget(Display* display, Window window, InputQueue& input);
  XdndTarget(const XdndTarget&) = delete;
  XdndTarget& operator=(const XdndTarget&) = delete;

  // Whether the event belongs to the exchange. Makes no Xlib call, so the
  // event filter may ask while Xlib is reading events.
  bool concerns(const XEvent& event) const;
  // Plays one event that concerns() took.
  void handle(const XEvent& event);

 private:
  void enter(const XClientMessageEvent& message);
  void position(const XClientMessageEvent& message);
  void drop(const XClientMessageEvent& message);
  void dataArrived(const XSelectionEvent& selection);
  bool offersUriList(const XClientMessageEvent& enterMessage);
  void sendToSource(Atom type, long flags, long action);
  void finish(bool accepted);
  void reset();

  Display* display_;
  Window window_;
  InputQueue& input_;
  std::string localHost_;

  Atom xdndAware_ = None;
  Atom xdndEnter_ = None;
  Atom xdndPosition_ = None;
  Atom xdndStatus_ = None;
  Atom xdndLeave_ = None;
  Atom xdndDrop_ = None;
  Atom xdndFinished_ = None;
  Atom xdndSelection_ = None;
  Atom xdndTypeList_ = None;
  Atom xdndActionCopy_ = None;
  Atom uriList_ = None;
  Atom dropProperty_ = None;

  // The exchange in progress.
  Window source_ = None;
  bool sourceOffersUriList_ = false;
  bool awaitingData_ = false;
};

}  // namespace lintrove
