// SparkleRoomsEntry: the game's entry for the application: the command
// line's start (--room N straight into a room, else --scene, the intro by
// default; --autoplay from the intro) handed to GameSetup, the run's
// promotion server (--promo-url) handed to PromoAddresses, and the
// frame-rate overlay (--fps).
#pragma once
#include "app/GameEntry.h"

[[nodiscard]] engine::GameEntry SparkleRoomsEntry();
