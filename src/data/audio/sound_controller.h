// The game's sound channels: one for music and three for effects. Switching either off only turns
// it down, so that the music is still in its place when it is switched on again.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace ember {

class SoundController : public Component {
 public:
  static inline Ref<SoundController> Instance;

  void Awake() override;

  // On the first effect channel that is free, or else over the last.
  void PlaySingle(const AudioClip* clip);
  // Over whatever the last effect channel is playing.
  void PlayOneShot(const AudioClip* clip);

  void ToggleSound(bool isOn);
  void ContinueMusic();
  void Mute();

  Ref<AudioSource> efxSource1, efxSource2, efxSource3;
  Ref<AudioSource> musicSource;
};

}  // namespace ember
