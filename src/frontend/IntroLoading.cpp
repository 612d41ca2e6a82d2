#include "frontend/IntroLoading.h"

#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

IntroLoading::IntroLoading() { OnMessage("LoadSpashScreen", &IntroLoading::LoadSpashScreen); }

void IntroLoading::Update() {
  if (engine::Input::GetMouseButtonDown(0) || engine::Input::anyKeyDown()) LoadSpashScreen();
}

// The skip and the animation's own end can fall in the same frame.
void IntroLoading::LoadSpashScreen() {
  if (loading_) return;
  loading_ = true;
  engine::SceneManager::LoadScene("Splash");
}
