// FuzzSupport: what every fuzz target shares. The log is muted and emptied
// after each input (a run makes millions of lines), and a broken promise of
// the reader under test stops the run with the promise named, so the
// fuzzer keeps the input that broke it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Call first in every LLVMFuzzerTestOneInput.
inline void StartInput() {
  static const bool muted = [] {
    engine::Debug::SetEcho(false);
    return true;
  }();
  (void)muted;
  engine::Debug::ClearLines();
}

[[noreturn]] inline void Broken(const char* promise) {
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
  std::abort();
}

inline void Require(bool holds, const char* promise) {
  if (!holds) Broken(promise);
}

}  // namespace fuzz
