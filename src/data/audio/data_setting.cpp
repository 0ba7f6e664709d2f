/*
 * Brings the stored switches into the running game and chooses the background music. Start reads
 * them after filling in first-run defaults, then passes sound and music on to SoundController and
 * the rest to Global, so both instances must exist by then.
 */
#include "data/audio/data_setting.h"

#include "data/audio/sound_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/state/global.h"
#include "data/state/setting_keys.h"

namespace ember {
namespace {

void StoreFirstRunDefaults() {
  // Despite its name, a value other than 0 means that the defaults are already stored. It is set
  // last, so a run cut short before that stores them again.
  if (setting::kIsFirstTimeMusicOn.Get() != 0) return;
  setting::kIsMusicOn.Set(true);
  setting::kIsSoundOn.Set(true);
  setting::kIsFirstTimeMusicOn.Set(1);
}

const AudioClip* ClipOf(Music music, const AudioClip* current) {
  const UISfxController& clips = *UISfxController::Instance;
  switch (music) {
    case Music::Boss:
      return clips.SfxBG_Boss;
    case Music::Campaign:
      return clips.SfxBG_Campaign;
    case Music::Endless:
      return clips.SfxBG_Endless;
    case Music::Main:
      return clips.SfxBG_Main;
    default:
      // Music::Current ends here: the clip stays, and PlayBGMusic starts it over.
      return current;
  }
}

}  // namespace

void DataSetting::Start() {
  // Has to precede the reads below, or a first run would apply switches that were not yet stored.
  StoreFirstRunDefaults();
  isMusicOn = setting::kIsMusicOn.Get();
  isOn = setting::kIsSoundOn.Get();
  Global::Instance->isTouchCentre = setting::kIsTouchCentre.Get();
  Global::Instance->isVibrate = setting::kIsVibrateOn.Get();

  SoundController& sound = *SoundController::Instance;
  isMusicOn ? sound.ContinueMusic() : sound.Mute();
  sound.ToggleSound(isOn);
}

void DataSetting::PlayBGMusic(Music music) {
  if (Global::Instance->Test) return;
  AudioSource& channel = *SoundController::Instance->musicSource;
  channel.clip = ClipOf(music, channel.clip);
  channel.Play();
}

}  // namespace ember
