/*
 * Finds a process's window through Xlib, reads its pixels back and drives the pointer with XTEST.
 * FindWindow supplies the window id that the pixel readers and Press take. A window can disappear
 * between any two of these calls, so X errors are swallowed and a failed read comes back as 0,
 * false or an empty optional, which lets a polling caller simply try again.
 */
#include "XScreenProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <stdexcept>
#include <tuple>

namespace bench {

// The limit is inclusive and each channel is judged alone: with tolerance 6, 120 matches 126 but
// not 127. The subtraction is done in int, so it does not wrap below zero.
bool Rgb::Near(Rgb o, int tolerance) const {
  return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
}

namespace {

// A probe never dies of an X error: a window may vanish between two calls.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::optional<pid_t> WindowPid(Display* display, Window window) {
  static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
          Success ||
      data == nullptr)
    return std::nullopt;
  // Xlib hands out 32-bit property items as unsigned long, even where a long has 64 bits, hence
  // the cast. A property of another shape gives -1, which matches no real process.
  const pid_t pid = count == 1 && format == 32 ? static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) : -1;
  XFree(data);
  return pid;
}

Rgb PixelOf(XImage* image, int x, int y) {
  const unsigned long p = XGetPixel(image, x, y);
  // Shifts the mask down to bit 0, then scales the channel to 0..255. With a 16-bit green mask of
  // 0x07E0 the shift is 5 and the mask becomes 63, so a raw 32 gives 32 * 255 / 63 = 129. A zero
  // mask yields 0.
  const auto channel = [p](unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) { mask >>= 1; ++shift; }
    return static_cast<uint8_t>(((p >> shift) & mask) * 255 / (mask == 0 ? 1 : mask));
  };
  return {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
}

}  // namespace

XScreenProbe::XScreenProbe() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) throw std::runtime_error("no X display");
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
    throw std::runtime_error("the X server has no XTEST");
  // Xlib's default handler ends the process on a protocol error. The replacement applies to the
  // whole process, not just this display.
  XSetErrorHandler(IgnoreErrors);
}

XScreenProbe::~XScreenProbe() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

unsigned long XScreenProbe::FindWindow(pid_t pid) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
  Window found = 0;
  // Looks only at direct children of the root window and stops at the first viewable one whose pid
  // matches. A child that vanished since the query fails the attribute call and is skipped.
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
        WindowPid(display_, children[i]) == pid)
      found = children[i];
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool XScreenProbe::ShowsAnything(unsigned long window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return false;
  const int w = attributes.width, h = attributes.height;
  // Two strips instead of the whole window keep polling cheap: at 1280x720 that is the row y = 360
  // and, if it is all black, the column x = 640.
  for (const auto& [x, y, width, height] : {std::tuple{0, h / 2, w, 1}, std::tuple{w / 2, 0, 1, h}}) {
    XImage* image = XGetImage(display_, window, x, y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool seen = false;
    for (int i = 0; i < width * height && !seen; ++i) seen = !PixelOf(image, i % width, i / width).Black();
    XDestroyImage(image);
    if (seen) return true;
  }
  return false;
}

std::optional<Rgb> XScreenProbe::PixelAt(unsigned long window, int x, int y) {
  // A point outside the window, or a window no longer viewable, makes the server refuse the read,
  // and the result is null.
  XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  const Rgb pixel = PixelOf(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

void XScreenProbe::Press(unsigned long window, int x, int y) {
  int rootX = 0, rootY = 0;
  Window child = 0;
  // XTEST moves the pointer in root coordinates, so the window's position has to be added first.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  // Xlib buffers requests; without the flush the press could sit unsent while the caller sleeps.
  // The button then stays down until Release.
  XFlush(display_);
}

void XScreenProbe::Release() {
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
}

}  // namespace bench
