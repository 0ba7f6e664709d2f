/*
 * Creates the data layer's managers as children of one root, one after another. The order matters,
 * because later managers reach earlier ones through their static instances. Most are a single
 * component on a child, but the sound channels have to be wired before they wake.
 */
#include "data/managers.h"

#include "data/audio/data_setting.h"
#include "data/audio/sound_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/languages.h"
#include "data/tables/level_data_controller.h"

namespace ember {
namespace {

void AddSoundChannels(Object& root) {
  Object& channels = root.AddChild("SoundController");
  channels.SetActive(false);  // asleep until it is wired
  SoundController& sound = channels.Add<SoundController>();
  sound.efxSource1 = channels.Add<AudioSource>();
  sound.efxSource2 = channels.Add<AudioSource>();
  sound.efxSource3 = channels.Add<AudioSource>();
  sound.musicSource = channels.Add<AudioSource>();
  // Wakes the controller, whose Awake sets musicSource to loop and so needs the source assigned
  // above.
  channels.SetActive(true);
}

}  // namespace

void AddDataManagers(Object& root) {
  root.AddChild("LevelDataController").Add<LevelDataController>();
  root.AddChild("Global").Add<Global>();
  root.AddChild("DataController").Add<DataController>();
  AddSoundChannels(root);
  root.AddChild("UISfxController").Add<UISfxController>();
  // Comes after Global and the sound channels, whose instances its Start uses.
  root.AddChild("DataSetting").Add<DataSetting>();
  root.AddChild("Languages").Add<Languages>();
}

}  // namespace ember
