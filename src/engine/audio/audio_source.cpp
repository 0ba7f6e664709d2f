/*
 * Passes every request on to the Mixer, which keeps the voices and knows a source by its address.
 * Voices read the volume and loop settings through that address, so a source has to stop them
 * before it is destroyed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace ember {

void AudioSource::Play() {
  Mixer& mixer = Mixer::Get();
  if (mixer.IsClipPaused(*this)) return UnPause();
  // One-shots of this source play on.
  mixer.Stop(*this, false);
  mixer.Start({.source = this, .clip = clip, .oneShot = false, .volumeScale = 1});
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
  Mixer::Get().Start({.source = this, .clip = shot, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() { Mixer::Get().Stop(*this, true); }

void AudioSource::Pause() { Mixer::Get().SetPaused(*this, true); }

void AudioSource::UnPause() { Mixer::Get().SetPaused(*this, false); }

bool AudioSource::IsPlaying() const { return Mixer::Get().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

// It may have been played before it was ever enabled.
AudioSource::~AudioSource() { Stop(); }

}  // namespace ember
