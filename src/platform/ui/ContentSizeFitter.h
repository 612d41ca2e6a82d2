// ContentSizeFitter: sizes its object to what its GridLayoutGroup needs
// (GridLayoutGroup::PreferredSize), per axis, keeping the anchors: a list
// content panel grows as entries are added, so its ScrollRect knows how far
// it may scroll. Runs in the layout pass before the object's children are
// placed. Without a grid on the same object it logs once and leaves the
// size alone.
#pragma once
#include "platform/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();  // the layout pass calls this

 private:
  bool warned_ = false;
};

}  // namespace engine
