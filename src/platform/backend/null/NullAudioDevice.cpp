/*
 * Pulls sound through the silent output only while a mixer is attached.
 */
#include "platform/backend/null/NullAudioDevice.h"

namespace engine {

void NullAudioDevice::Advance(double seconds) {
  if (mixer_ != nullptr) output_.Pull(*mixer_, seconds);
}

}  // namespace engine
