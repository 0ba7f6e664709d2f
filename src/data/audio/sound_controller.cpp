/*
 * Spreads effects over three channels and switches sound and music through their volumes alone.
 * The four sources must be assigned before Awake, which already writes to the music channel.
 */
#include "data/audio/sound_controller.h"

#include "engine/core/single_instance.h"

namespace ember {
namespace {

constexpr float kMusicVolume = 0.5f;

}  // namespace

void SoundController::Awake() {
  musicSource->loop = true;
  KeepFirstInstance(Instance, *this);
}

void SoundController::PlaySingle(const AudioClip* clip) {
  // Tried in order. With both busy the clip goes to efxSource3, which is not asked whether it is
  // playing.
  for (const Ref<AudioSource>& channel : {efxSource1, efxSource2}) {
    if (!channel->IsPlaying()) return channel->PlayOneShot(clip);
  }
  PlayOneShot(clip);
}

void SoundController::PlayOneShot(const AudioClip* clip) { efxSource3->PlayOneShot(clip); }

void SoundController::ToggleSound(bool isOn) {
  efxSource1->volume = efxSource2->volume = efxSource3->volume = isOn ? 1 : 0;
}

void SoundController::ContinueMusic() { musicSource->volume = kMusicVolume; }

void SoundController::Mute() { musicSource->volume = 0; }

}  // namespace ember
