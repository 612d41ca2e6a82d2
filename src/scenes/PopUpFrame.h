// PopUpFrame: the shape every front-end pop-up shares, as the menu code
// reads it: a panel covering the screen with a dimmed backdrop that takes
// every touch, and "AnimationHolder/Body" with the title bar
// "HeaderHolder/TextHeader". Finish gives the panel its open and close
// animation and its Menu and switches it off. Canvas units of the 1280 x 720
// reference screen. Depends on UiFactory, Menu, PopUpAnimation and RoomStyle.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

struct PopUpFrame {
  static constexpr float kHeaderHeight = 80;

  engine::GameObject* panel = nullptr;
  engine::GameObject* body = nullptr;
  engine::Vector2 bodySize;

  // "PopUps" under canvas, a nested canvas on the pop-up layer; made when missing.
  [[nodiscard]] static engine::Transform* PopUpsOf(engine::GameObject& canvas);
  [[nodiscard]] static PopUpFrame Make(engine::Transform* popUps, const std::string& name, engine::Vector2 bodySize,
                                       const std::string& title);
  void Finish(const std::string& openState = "Open", const std::string& closeState = "Close") const;
};
