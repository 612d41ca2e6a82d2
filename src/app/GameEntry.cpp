/*
 * Keeps the game's entry function in a single static that is made on first use.
 */
#include "app/GameEntry.h"

namespace engine {
namespace {
GameEntry& Slot() {
  static GameEntry entry;
  return entry;
}
}  // namespace

void SetGameEntry(GameEntry entry) { Slot() = std::move(entry); }
const GameEntry& CurrentGameEntry() { return Slot(); }

}  // namespace engine
