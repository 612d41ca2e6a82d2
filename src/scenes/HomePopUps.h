// HomePopUps: the pop-ups the home screen holds besides its own panels:
// the daily reward, the rate prompt and the help list. Each builder adds its
// pop-up, with art, texts, buttons, behaviours and animations, under
// "PopUps" of the given canvas (a nested pop-up canvas, made when the canvas
// has none) and returns the pop-up's root, switched off; the scene's
// MenuManager on that canvas opens and closes it. The canvas is the scene's
// "Canvas" with its "BlockAll".
//   AddDailyRewardPopUp  "DailyReward", with the DailyRewards behaviour on the
//                        object "DailyRewards" beside it: it opens by itself
//                        when the scene starts on a reward day.
//   AddRatePopUp         "PopUpRate" with its Rate behaviour; the menu manager
//                        opens it when RateSchedule says so.
//   AddHelpPopUp         "PopUpHelp"; its close button sends "btnCloseHelpClick"
//                        to the scene's main camera (HomeScene).
// Depends on the frontend behaviours, UiFactory and PopUpAnimation.
#pragma once
#include "platform/core/GameObject.h"

engine::GameObject* AddDailyRewardPopUp(engine::GameObject& canvas);
engine::GameObject* AddRatePopUp(engine::GameObject& canvas);
engine::GameObject* AddHelpPopUp(engine::GameObject& canvas);
