// Builders for UI test scenes: a root canvas and rect objects under it.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

inline engine::GameObject* MakeCanvas(const std::string& name = "Canvas") {
  engine::GameObject* o = engine::GameObject::Create(name);
  o->AddComponent<engine::RectTransform>();
  o->AddComponent<engine::Canvas>();
  return o;
}

// A rect object under parent with the given anchors, pivot, anchored
// position and size delta.
inline engine::RectTransform* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 anchored,
                                       engine::Vector2 sizeDelta) {
  engine::GameObject* o = engine::GameObject::Create(name, parent->transform());
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(sizeDelta);
  rt->SetAnchoredPosition(anchored);
  return rt;
}

// A centred rect of the given size carrying an Image.
inline engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 anchored,
                                engine::Vector2 size) {
  engine::RectTransform* rt = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, anchored, size);
  return rt->gameObject()->AddComponent<engine::Image>();
}

}  // namespace ui_test
