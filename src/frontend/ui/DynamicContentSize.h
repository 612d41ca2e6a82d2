// DynamicContentSize: lays out the children of a list's content panel in
// one line, each as long as the first one along the list and as wide as the
// panel across it, with itemSpacing before, between and after them, and
// sizes the panel to hold them. A vertical list runs from the top down; a
// horizontal one starts at the right. SetSizeAndChildern does it at the end
// of the frame, once entries added in the frame have their own size.
// Depends on the engine core and UI.
#pragma once
#include "platform/core/Behaviour.h"

class DynamicContentSize : public engine::Behaviour {
 public:
  bool isVertical = true;
  float itemSpacing = 10;
  float itemSize = 0;  // from the first child

  DynamicContentSize();
  void SetSizeAndChildern();

 private:
  engine::Routine LayOut();
};
