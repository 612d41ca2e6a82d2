/*
 * Builds the UI objects of the scenes from a few rect shapes, with components added on top. Pinned
 * and Stretched make the rects: Centred goes through the first, NestedCanvas and a caption's text
 * area through the second. IconButton and CaptionButton then run the same sequence of rect, image
 * and button, and both AddButton overloads end in the one that takes a function. Nothing is kept
 * between calls, so whatever a caller wants to change later it must reach through the returned
 * pointer.
 */
#include "scenes/UiFactory.h"

#include <algorithm>

#include "frontend/ui/ButtonControll.h"
#include "platform/input/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

engine::GameObject* UiFactory::RootCanvas(const std::string& name, const std::string& sortingLayer, int order) {
  GameObject* object = GameObject::Create(name);
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingLayerName(sortingLayer);
  canvas->sortingOrder = order;
  return object;
}

engine::GameObject* UiFactory::NestedCanvas(engine::Transform* parent, const std::string& name,
                                            const std::string& sortingLayer, int order) {
  // The stretched rect comes first, so the canvas covers its parent and follows its size.
  GameObject* object = Stretched(parent, name)->gameObject();
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingLayerName(sortingLayer);
  canvas->sortingOrder = order;
  return object;
}

engine::RectTransform* UiFactory::Pinned(engine::Transform* parent, const std::string& name, Vector2 anchor,
                                         Vector2 offset, Vector2 size) {
  GameObject* object = GameObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  // Equal anchors make the size delta the rect's real size, whatever the parent measures. With
  // anchor (0, 1), offset (50, -40) and size (80, 80), the centre lies 50 right of and 40 below
  // the parent's upper-left corner.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

engine::RectTransform* UiFactory::Centred(engine::Transform* parent, const std::string& name, Vector2 offset,
                                          Vector2 size) {
  return Pinned(parent, name, {0.5f, 0.5f}, offset, size);
}

engine::RectTransform* UiFactory::Stretched(engine::Transform* parent, const std::string& name) {
  GameObject* object = GameObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // With the anchors on opposite corners the size delta is added to the parent's size, so zero
  // means an exact fit that holds when the parent resizes.
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

engine::Image* UiFactory::AddImage(GameObject* object, const std::string& art, engine::Color color) {
  auto* image = object->AddComponent<engine::Image>();
  // Without art the sprite stays unset and the colour alone fills the rect; with art the colour
  // tints the picture.
  if (!art.empty()) {
    image->sprite = engine::Sprite::FromArt(art, engine::Sprite::kItemUnits);
    image->preserveAspect = true;
  }
  image->color = color;
  return image;
}

engine::Text* UiFactory::AddText(GameObject* object, const std::string& text, float fontSize,
                                 engine::TextAlign align, engine::Color color, bool bold) {
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = align;
  label->color = color;
  label->bestFit = true;
  label->bold = bold;
  label->raycastTarget = false;  // a label never takes the touch meant for its button
  return label;
}

engine::Button* UiFactory::AddButton(GameObject* object, GameObject* target, const std::string& message) {
  // The listener can outlive the target, so it holds an ObjectRef and looks the object up at each
  // click; a raw pointer would dangle.
  const engine::ObjectRef receiver(target);
  return AddButton(object, [receiver, message] {
    if (GameObject* alive = receiver.get()) alive->SendMessage(message);
  });
}

engine::Button* UiFactory::AddButton(GameObject* object, std::function<void()> onClick) {
  auto* button = object->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  object->AddComponent<ButtonControll>();
  return button;
}

engine::Button* UiFactory::IconButton(engine::Transform* parent, const std::string& name, const std::string& art,
                                      Vector2 anchor, Vector2 offset, Vector2 size, GameObject* target,
                                      const std::string& message) {
  GameObject* object = Pinned(parent, name, anchor, offset, size)->gameObject();
  AddImage(object, art);
  return AddButton(object, target, message);
}

engine::Button* UiFactory::CaptionButton(engine::Transform* parent, const std::string& name,
                                         const std::string& caption, Vector2 offset, Vector2 size,
                                         engine::Color plate, GameObject* target, const std::string& message) {
  GameObject* object = Centred(parent, name, offset, size)->gameObject();
  AddImage(object, "", plate);
  // A long caption shrinks inside a margin rather than touch the edges.
  engine::RectTransform* inside = Stretched(object->transform(), "Text");
  // Height 80 gives a margin of 24 a side, so a plate 300 wide leaves 252 for the text. Height 30
  // would give 9 and is raised to 12.
  const float margin = std::max(12.0f, size.y * 0.3f);
  inside->SetOffsetMin({margin, 4});
  // The upper-right offset is negative because offsets point right and up, and this corner has to
  // move inwards.
  inside->SetOffsetMax({-margin, -4});
  AddText(inside->gameObject(), caption, size.y * 0.5f);
  return AddButton(object, target, message);
}
