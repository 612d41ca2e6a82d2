// MainCameraObject: the object that carries the scene's main camera, where
// every scene controller sits and where the back key and the ads manager
// send their messages. Depends on engine::Camera.
#pragma once
#include "platform/core/GameObject.h"

// The main camera's object in the loaded scenes; nullptr when there is none.
[[nodiscard]] engine::GameObject* MainCameraObject();
