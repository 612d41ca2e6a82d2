/*
 * Asks for the main camera afresh on each call, caching nothing.
 */
#include "state/MainCameraObject.h"

#include "platform/render/Camera.h"

engine::GameObject* MainCameraObject() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->gameObject() : nullptr;
}
