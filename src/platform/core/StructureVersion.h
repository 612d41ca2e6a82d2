// StructureVersion: a count that goes up whenever the shape of the object
// tree changes: an object is made, re-parented, re-ordered among its
// siblings or switched on or off, or a component is added or removed. Work
// that depends only on that shape (the UI layout pass, cached component
// lookups) compares counts instead of walking the tree again. Main thread
// only, like the objects themselves.
#pragma once
#include <cstdint>

namespace engine {

class StructureVersion {
 public:
  [[nodiscard]] static uint64_t current() { return count_; }
  static void Bump() { ++count_; }

 private:
  static inline uint64_t count_ = 1;
};

}  // namespace engine
