// RoomScene, the hint layer: the hint button, the supply of free hints and
// the show/fade cycle that lays every hint image over a copy of the room
// picture for about two seconds (four in the tutorial's hint lesson, five
// when bought with a video). The tutorial ends when its hint has faded.
// Depends on GameData, Tutorial's shared phase and the hint images that the
// set-up collected in HintSprites.
#include <string>

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/GameData.h"

namespace {

constexpr float kFadeStepSeconds = 0.02f;
constexpr float kHintSeconds = 2.0f;
constexpr float kTutorialHintExtraSeconds = 2.0f;
constexpr float kVideoHintExtraSeconds = 3.0f;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void RoomScene::ShowHint() {
  if (GameData::TimeLeft < kLeastTimeForHint) return;
  PlayClick();
  if (GameData::HintsLeft >= 1 && !bHintActivated) {
    if (!Tutorial::bTutorial) {
      --GameData::HintsLeft;
    } else if (GameData::TutorialShown == 0 && Tutorial::TutorialPhase == LessonPhase::hintWait) {
      Tutorial::TutorialPhase = LessonPhase::hintPressed;  // the tutorial's hint is free and ends the tutorial
    }

    ShowHintButton();

    StopCoroutine("FadeInHint");
    StopCoroutine("FadeOutHint");
    bHintActivated = true;
    StartCoroutine("FadeInHint");
    ShowCoinOffers();
  } else if (GameData::HintsLeft == 0 && !bHintActivated && videoBonusHints < GameData::VideoHints) {
    menuWatchVideoName = "HintsButton";
    GameData::bWatchVideoStart = true;
    RequestVideo();  // the level keeps running while the video is asked for
  }
}

engine::Routine RoomScene::FadeInHint() {
  SetBlocker(true);
  if (HintBg) {
    HintBg->gameObject()->SetActive(true);
    HintBg->alpha = 1;
  }
  for (engine::SpriteRenderer* renderer : HintSprites) renderer->color = engine::Color::White();
  co_await engine::WaitForSeconds{kFadeStepSeconds};
  StartCoroutine("FadeOutHint");
}

engine::Routine RoomScene::FadeOutHint() {
  co_await engine::WaitForSeconds{kHintSeconds};
  if (Tutorial::TutorialPhase == LessonPhase::hintPressed) co_await engine::WaitForSeconds{kTutorialHintExtraSeconds};
  if (bVideoBonusHintActivated) {
    co_await engine::WaitForSeconds{kVideoHintExtraSeconds};
    bVideoBonusHintActivated = false;
  }
  for (engine::SpriteRenderer* renderer : HintSprites) renderer->color = engine::Color::Clear();
  if (HintBg) HintBg->alpha = 0;
  co_await engine::WaitForSeconds{kFadeStepSeconds};
  co_await engine::WaitForSeconds{kFadeOutSeconds};
  if (HintBg) HintBg->gameObject()->SetActive(false);
  bHintActivated = false;
  ShowCoinOffers();
  SetBlocker(false);
  if (Tutorial::TutorialPhase == LessonPhase::hintPressed) {
    Tutorial::bTutorial = false;
    GameData::TuturialOver();
    Tutorial::TutorialPhase = LessonPhase::over;
  }
}

void RoomScene::FadeOutHint2() {
  for (engine::SpriteRenderer* renderer : HintSprites) renderer->color = engine::Color::Clear();
  if (HintBg) {
    HintBg->alpha = 0;
    HintBg->gameObject()->SetActive(false);
  }
}
