// LogCapture: for as long as it lives, the log keeps its lines for the test
// to read (Debug::Lines, Debug::Contains) and stops echoing
// them to the terminal, so the warnings a test provokes on purpose do not
// clutter its output; the lines before it are forgotten, and the echo comes
// back when it goes. Header-only.
#pragma once
#include "platform/core/Log.h"

namespace sr_test {

class LogCapture {
 public:
  LogCapture() {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearLines();
  }
  ~LogCapture() { engine::Debug::SetEcho(true); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
};

}  // namespace sr_test
