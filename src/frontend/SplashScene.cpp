/*
 * Counts the app start, then advances a progress value in timed steps and loads the next scene
 * when it reaches 1. Start sets the scene name and looks up the bar before it starts the
 * coroutine, which uses both.
 */
#include "frontend/SplashScene.h"

#include "frontend/RateSchedule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"

void SplashScene::Start() {
  sceneToLoad = "Home";
  engine::GameObject* bar = engine::GameObject::Find("ProgressBar");
  progressBar = bar ? bar->GetComponent<engine::Image>() : nullptr;
  if (!progressBar) engine::Debug::LogWarning("SplashScene: no \"ProgressBar\" image; the bar is not shown");
  appStartedNumber = RateSchedule::RecordStart();
  StartCoroutine("Loading", Loading());
}

engine::Routine SplashScene::Loading() {
  // Summed in 32-bit floats the bar reaches 1.0000001 after 20 steps.
  while (myProgress < 1) {
    myProgress += kStep;
    // Progress runs on without an image, so the scene change does not depend on the bar.
    if (progressBar) progressBar->fillAmount = myProgress;
    co_await engine::WaitForSeconds{kStepSeconds};
  }
  engine::SceneManager::LoadScene(sceneToLoad);
}
