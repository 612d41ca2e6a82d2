// AudioSourceComponent: an AudioSource carried by a GameObject, so scenes
// can wire one sound per child object. It is both a Component (found with
// GetComponent) and an AudioSource (Play, Stop, SetMute, ... directly), and
// plays on the main mixer unless given another. The sound ends with the
// component; deactivating the object does not stop it.
#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSourceComponent : public Component, public AudioSource {
 public:
  explicit AudioSourceComponent(Mixer& mixer = Mixer::Main()) : AudioSource(mixer) {}
};

}  // namespace engine
