// Every piece of music and every sound effect, by name:
//
//   PlaySound(&UISfxController::Sfx_Button);
#pragma once

#include "data/audio/sound_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace ember {

// Each field is filled while the component is constructed, by looking up the clip under the string
// beside it. That string, and not the member's name, selects the clip, so renaming a member leaves
// its sound unchanged. To add a sound, declare another pointer in the same way; PlaySound then
// accepts it without further changes.
class UISfxController : public Component {
 public:
  // Set by Awake and empty before that, so PlaySound and the choice of music work only once this
  // component has woken.
  static inline Ref<UISfxController> Instance;

  // Takes the place of any earlier instance: the last one to wake is the one that is used.
  void Awake() override { Instance = this; }

  // Music.
  const AudioClip* SfxBG_Boss = GetAudioClip("SfxBG_Boss");
  // DataSetting::PlayBGMusic reaches this field through Music::Campaign. The four music fields are
  // matched to that enum by a switch, so a new piece needs an entry there too.
  const AudioClip* SfxBG_Campaign = GetAudioClip("SfxBG_Campaign");
  const AudioClip* SfxBG_Endless = GetAudioClip("SfxBG_Endless");
  const AudioClip* SfxBG_Main = GetAudioClip("SfxBG_Main");

  // The battle.
  const AudioClip* Sfx_GetReady = GetAudioClip("Sfx_GetReady");
  const AudioClip* Sfx_CollectGold = GetAudioClip("Sfx_CollectGold");
  const AudioClip* Sfx_Explosion1 = GetAudioClip("Sfx_Explosion1");
  const AudioClip* Sfx_Explosion2 = GetAudioClip("Sfx_Explosion2");
  const AudioClip* Sfx_Explosion3 = GetAudioClip("Sfx_Explosion3");
  const AudioClip* Sfx_Explosion4 = GetAudioClip("Sfx_Explosion4");
  const AudioClip* Sfx_Explosion5 = GetAudioClip("Sfx_Explosion5");
  const AudioClip* Sfx_Explosion_Rocket = GetAudioClip("Sfx_Explosion_Rocket");
  const AudioClip* Sfx_Fire = GetAudioClip("Sfx_Fire");
  const AudioClip* Sfx_FireBeam = GetAudioClip("Sfx_FireBeam");
  const AudioClip* Sfx_HitBullet = GetAudioClip("Sfx_HitBullet");
  const AudioClip* Sfx_LauchRocket = GetAudioClip("Sfx_LauchRocket");
  const AudioClip* Sfx_Laze = GetAudioClip("Sfx_Laze");
  const AudioClip* Sfx_Lose = GetAudioClip("Sfx_Lose");
  const AudioClip* Sfx_Win = GetAudioClip("Sfx_Win");
  const AudioClip* Sfx_Warning = GetAudioClip("Sfx_Warning");
  const AudioClip* Sfx_Pick = GetAudioClip("Sfx_Pick");

  // The interface.
  const AudioClip* Sfx_Box = GetAudioClip("Sfx_Box");
  const AudioClip* Sfx_Button = GetAudioClip("Sfx_Button");
  const AudioClip* Sfx_Correct = GetAudioClip("Sfx_Correct");
  const AudioClip* Sfx_Error = GetAudioClip("Sfx_Error");
  const AudioClip* Sfx_OpenBox = GetAudioClip("Sfx_OpenBox");
  const AudioClip* Sfx_Reward = GetAudioClip("Sfx_Reward");
  const AudioClip* Sfx_Upgrade = GetAudioClip("Sfx_Upgrade");

  // Praise. The lower-case ones are the voices of the combo.
  const AudioClip* Sfx_Good = GetAudioClip("Sfx_Good");
  const AudioClip* Sfx_Great = GetAudioClip("Sfx_Great");
  const AudioClip* Sfx_Excellent = GetAudioClip("Sfx_Excellent");
  const AudioClip* Sfx_Perfect = GetAudioClip("Sfx_Perfect");
  const AudioClip* Sfx_Success = GetAudioClip("Sfx_Success");
  const AudioClip* Sfx_fantastic = GetAudioClip("Sfx_fantastic");
  // Differs from Sfx_Good only in the case of one letter, as Sfx_great and Sfx_perfect do from
  // theirs. Either spelling compiles, so a slip plays the other clip without any warning.
  const AudioClip* Sfx_good = GetAudioClip("Sfx_good");
  const AudioClip* Sfx_great = GetAudioClip("Sfx_great");
  const AudioClip* Sfx_incredible = GetAudioClip("Sfx_incredible");
  const AudioClip* Sfx_nice = GetAudioClip("Sfx_nice");
  const AudioClip* Sfx_perfect = GetAudioClip("Sfx_perfect");
  const AudioClip* Sfx_unbelievable = GetAudioClip("Sfx_unbelievable");
};

// One of those clips, whether or not they have been loaded.
using SoundEffect = const AudioClip* UISfxController::*;

// The usual way to play an effect: SoundController::PlaySingle with that clip.
inline void PlaySound(SoundEffect effect) {
  // A member pointer names a field without needing an object, and the clip is read from the
  // instance only now. Given &UISfxController::Sfx_Box, this passes Instance->Sfx_Box to
  // PlaySingle. Both controllers must have woken, since both instances are dereferenced.
  SoundController::Instance->PlaySingle((*UISfxController::Instance).*effect);
}

}  // namespace ember
