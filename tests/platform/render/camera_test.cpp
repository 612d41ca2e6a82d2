// The camera's screen <-> world conversions on the reference screen and on
// other shapes of screen.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

// Checks that Camera turns screen points into world points and back, and that Camera::main finds
// the right camera. The fixture places a tagged camera at (2, 1, -10), off the origin so that a
// conversion ignoring its position fails. The screen size is shared by all tests, so TearDown puts
// the reference size back.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* o = GameObject::Create("Main Camera");
    o->tag = "MainCamera";
    o->transform()->SetPosition({2, 1, -10});
    camera = o->AddComponent<Camera>();
  }
  void TearDown() override { Screen::SetSize(1280, 720); }

  World world;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ReferenceScreenMapsTenUnitsHigh) {
  Screen::SetSize(1280, 720);
  EXPECT_EQ(Camera::main(), camera);
  // 720 pixels over a view ten units high give 72 pixels a unit.
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 72);
  const Vector3 centre = camera->ScreenToWorldPoint({640, 360, 0});
  EXPECT_FLOAT_EQ(centre.x, 2);
  EXPECT_FLOAT_EQ(centre.y, 1);
  EXPECT_FLOAT_EQ(centre.z, -10);
  const Vector3 topRight = camera->ScreenToWorldPoint({1280, 720, 100});  // the canvas plane
  // The right edge is 640 / 72, about 8.89 units, from the camera's x of 2, and the top is 5 units
  // above its y of 1. The screen point's z is a distance from the camera: -10 + 100 = 90.
  EXPECT_NEAR(topRight.x, 2 + 640.0f / 72, 1e-5);
  EXPECT_NEAR(topRight.y, 1 + 5, 1e-5);
  EXPECT_FLOAT_EQ(topRight.z, 90);
  const Vector3 origin = camera->ScreenToWorldPoint({0, 0, 0});
  EXPECT_NEAR(origin.y, 1 - 5, 1e-5) << "screen y counts up from the bottom";
}

TEST_F(CameraTest, ConversionsRoundTripOnEveryScreen) {
  struct Case { int w, h; Vector3 screen; };
  const Case cases[] = {
      {1280, 720, {100, 650, 0}}, {1920, 1080, {1919, 3, 100}}, {800, 600, {400, 300, 5}}, {2400, 1080, {12, 1070, 0}}};
  for (const Case& c : cases) {
    // The size changes under a live camera, so the scale must follow it: 600 pixels high gives 60
    // a unit, 1080 gives 108.
    Screen::SetSize(c.w, c.h);
    const Vector3 world = camera->ScreenToWorldPoint(c.screen);
    const Vector3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(back.y, c.screen.y, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(back.z, c.screen.z, 1e-4) << c.w << "x" << c.h;
    // The view is ten units high whatever the screen.
    EXPECT_NEAR(camera->ScreenToWorldPoint({0, static_cast<float>(c.h), 0}).y -
                    camera->ScreenToWorldPoint({0, 0, 0}).y, 10, 1e-4);
  }
}

TEST_F(CameraTest, MainSkipsSwitchedOffCameras) {
  camera->enabled = false;
  EXPECT_EQ(Camera::main(), nullptr);
  // Switched on again first, so that the second null comes from the inactive object alone.
  camera->enabled = true;
  camera->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
