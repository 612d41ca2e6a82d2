// CoinPill: the coin balance as the home screen and the room show it: a
// plate with the coin picture and the number, kept current by
// CoinBalanceLabel. Canvas units; the object is named "CoinBalance" and its
// number "CoinBalance/Text".
#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

engine::GameObject* AddCoinPill(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 offset,
                                engine::Vector2 size);
