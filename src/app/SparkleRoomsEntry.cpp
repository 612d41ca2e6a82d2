#include "app/SparkleRoomsEntry.h"

#include "scenes/GameSetup.h"

engine::GameEntry SparkleRoomsEntry() {
  return [](const engine::Options& options) {
    GameSetup::Start(options.room ? "Room" : options.scene, options.room.value_or(1), options.autoplay);
  };
}
