// UiFactory: the few shapes every scene builder makes over and over: root
// and nested canvases, rect objects pinned to a corner or stretched over
// their parent, images, labels and buttons whose click sends a named
// message to a target object (the way a scene binds a button to a
// behaviour's method). Every button it makes has ButtonControll, the
// game's press feedback. Positions and sizes are canvas units of the
// 1280 x 720 reference screen.
// Depends on the engine core, UI and render (sorting layers). Limits: an
// unknown sorting layer falls back to "Default" with a warning (Canvas).
#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UiFactory {
 public:
  UiFactory() = delete;

  // A root canvas drawn at the sorting layer and order given.
  static engine::GameObject* RootCanvas(const std::string& name, const std::string& sortingLayer, int order);
  // A canvas inside another that covers its parent and re-sorts what is below it.
  static engine::GameObject* NestedCanvas(engine::Transform* parent, const std::string& name,
                                          const std::string& sortingLayer, int order);

  // A rect whose pivot sits at `anchor` (a fraction of the parent rect: (0, 1)
  // is the upper-left corner), moved by `offset`, of the given size.
  static engine::RectTransform* Pinned(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                                       engine::Vector2 offset, engine::Vector2 size);
  // A rect centred on its parent's centre plus offset.
  static engine::RectTransform* Centred(engine::Transform* parent, const std::string& name, engine::Vector2 offset,
                                        engine::Vector2 size);
  // A rect covering its parent exactly.
  static engine::RectTransform* Stretched(engine::Transform* parent, const std::string& name);

  // An image of the art name (a solid rectangle of `color` when art is "").
  static engine::Image* AddImage(engine::GameObject* object, const std::string& art,
                                 engine::Color color = engine::Color::White());
  // A label that shrinks to fit its rect.
  static engine::Text* AddText(engine::GameObject* object, const std::string& text, float fontSize,
                               engine::TextAlign align = engine::TextAlign::MiddleCenter,
                               engine::Color color = engine::Color::White(), bool bold = true);
  // A button whose click sends `message` to target (nothing once target is gone).
  static engine::Button* AddButton(engine::GameObject* object, engine::GameObject* target,
                                   const std::string& message);
  // A button whose click runs onClick.
  static engine::Button* AddButton(engine::GameObject* object, std::function<void()> onClick);

  // An image button of the art name: a rect, its picture and the button.
  static engine::Button* IconButton(engine::Transform* parent, const std::string& name, const std::string& art,
                                    engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                                    engine::GameObject* target, const std::string& message);
  // A wide button with a caption on a coloured plate.
  static engine::Button* CaptionButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                                       engine::Vector2 offset, engine::Vector2 size, engine::Color plate,
                                       engine::GameObject* target, const std::string& message);
};
