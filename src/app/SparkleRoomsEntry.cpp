#include "app/SparkleRoomsEntry.h"

#include "scenes/FpsOverlay.h"
#include "scenes/GameSetup.h"

engine::GameEntry SparkleRoomsEntry() {
  return [](const engine::Options& options) {
    FpsOverlay::Create(options.fps);
    GameSetup::Start(options.room ? "Room" : options.scene, options.room.value_or(1), options.autoplay);
  };
}
