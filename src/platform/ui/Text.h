// Text: a UI label drawn inside its rect. fontSize is in canvas units; the
// backend lays the glyphs out, aligned, shrinking the text to fit when
// bestFit is on. An empty text draws nothing. One size factor for every
// label (SetSizeScale, for players who need larger text) multiplies each
// fontSize; a label with bestFit still shrinks to stay inside its rect.
#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 14;
  TextAlign alignment = TextAlign::UpperLeft;
  bool bestFit = false;
  bool bold = false;

  void AppendDrawItems(DrawList& list) const override;

  static void SetSizeScale(float scale);  // clamped to [1, 2]
  [[nodiscard]] static float sizeScale();

 private:
  static inline float sizeScale_ = 1;
};

}  // namespace engine
