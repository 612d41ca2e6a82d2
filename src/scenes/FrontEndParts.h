// FrontEndParts: what the intro, splash, home and map scenes share, so they
// read as one set with the rooms: the main camera object, the backdrop (a
// room picture under a soft tint), the game's title art, icon buttons on a
// round plate, the input blocker "Canvas/BlockAll", the "PopUps" layer and
// the pop-up panels (dimmed backdrop, "AnimationHolder/Body" with its
// header, opened and closed through PopUpAnimation and Menu). Canvas units
// of the 1280 x 720 reference screen.
// Depends on UiFactory, RoomStyle, Menu, PopUpAnimation and the engine UI.
#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "scenes/PopUpFrame.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

class FrontEndParts {
 public:
  FrontEndParts() = delete;

  static constexpr float kIconButton = 96;      // round icon buttons: well above a finger's 44 points
  static constexpr float kPopUpButtonH = 72;

  // "Main Camera" (tagged MainCamera) where the scene's controller sits.
  static engine::GameObject* MainCamera();
  // Room `room`'s picture over the whole canvas, under a tint that lets the
  // menus read on it.
  static void Backdrop(engine::Transform* root, int room);
  // The rooms whose pictures the front end's backdrops show.
  static constexpr int kHomeBackdropRoom = 1;  // the splash and home screens
  static constexpr int kMapBackdropRoom = 2;
  // Sparkles and the game's name; `height` is the name's line height.
  static engine::GameObject* TitleArt(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 offset,
                                      float height);
  // A round plate with an icon that sends message to target; the icon's image
  // is the child "Icon".
  static engine::Button* RoundButton(engine::Transform* parent, const std::string& name, const std::string& art,
                                     engine::Vector2 anchor, engine::Vector2 offset, engine::GameObject* target,
                                     const std::string& message, float size = kIconButton);
  // "BlockAll" over everything but the pop-ups, letting input through.
  static engine::CanvasGroup* BlockAll(engine::Transform* root);
  // A caption button along the bottom edge of a pop-up's body; x from its centre.
  static engine::Button* PopUpButton(const PopUpFrame& popUp, const std::string& name, const std::string& caption, float x,
                                     float width, engine::Color plate, engine::GameObject* target,
                                     const std::string& message);
  static engine::Button* PopUpButton(const PopUpFrame& popUp, const std::string& name, const std::string& caption,
                                     float x, float width, engine::Color plate, std::function<void()> onClick);
  // A line of text in the body: "ContentHolder/TextBG/TextMessage".
  static void PopUpMessage(const PopUpFrame& popUp, const std::string& text, engine::Vector2 offset, engine::Vector2 size);
};
