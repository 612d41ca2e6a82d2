// XScreenProbe: watches a program's window on the X server from outside,
// as the player's eyes would: finds the top-level window a process maps
// (by its _NET_WM_PID), reads pixels back from the server, and presses and
// releases the pointer there through XTEST. What a pixel shows is what the
// program has presented, so "the first frame" is the first one the server
// holds, not one the program says it drew. Benchmark support code.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <optional>

struct _XDisplay;

namespace bench {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  [[nodiscard]] bool Black() const { return r < 8 && g < 8 && b < 8; }
  [[nodiscard]] bool Near(Rgb o, int tolerance = 6) const;
};

class XScreenProbe {
 public:
  XScreenProbe();  // on $DISPLAY; throws when there is none or XTEST is missing
  ~XScreenProbe();
  XScreenProbe(const XScreenProbe&) = delete;
  XScreenProbe& operator=(const XScreenProbe&) = delete;

  // The viewable top-level window of pid, once it is mapped; 0: none yet.
  [[nodiscard]] unsigned long FindWindow(pid_t pid);
  // Whether any pixel on the window's middle row and column is not black.
  [[nodiscard]] bool ShowsAnything(unsigned long window);
  [[nodiscard]] std::optional<Rgb> PixelAt(unsigned long window, int x, int y);  // window coordinates
  void Press(unsigned long window, int x, int y);  // moves the pointer there and holds button 1
  void Release();

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace bench
