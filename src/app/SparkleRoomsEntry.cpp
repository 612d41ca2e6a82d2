/*
 * Builds the function that sets up the drawing order, the promotion address and the overlays, and
 * starts the game last.
 */
#include "app/SparkleRoomsEntry.h"

#include "frontend/DrawingOrder.h"
#include "promo/PromoAddresses.h"
#include "scenes/FpsOverlay.h"
#include "scenes/GameSetup.h"
#include "scenes/monkey/Monkey.h"

engine::GameEntry SparkleRoomsEntry() {
  return [](const engine::Options& options) {
    DrawingOrder::Register();  // the overlay's canvas names its sorting layer before the game starts
    PromoAddresses::SetRunBase(options.promoUrl);
    FpsOverlay::Create(options.fps);
    if (options.monkey) Monkey::Create(options.monkey->seed, options.monkey->events);
    // A room number overrides the scene; without one, 1 is passed along with the scene's name.
    GameSetup::Start(options.room ? "Room" : options.scene, options.room.value_or(1), options.autoplay,
                     options.autoplayTaps);
  };
}
