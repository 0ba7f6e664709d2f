// A channel of sound: one clip that can loop and pause, and any number of one-shots over it. Sound
// ignores the time scale, and stops when the source is disabled.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace ember {

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnEnable = false;
  // Also applies to what is already playing.
  float volume = 1;

  // From the beginning, unless that clip is paused. A null clip plays nothing.
  void Play();
  void PlayOneShot(const AudioClip* shot, float volumeScale = 1);
  // These four include the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace ember
