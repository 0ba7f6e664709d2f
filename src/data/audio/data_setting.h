// Reads the player's four switches on its first frame and applies them, and starts each screen's
// music. The settings dialog changes the switches, and stores them itself. Sound and music are
// held here; vibration and the control mode in Global, where the battle reads them.
#pragma once

#include "engine/core/component.h"

namespace ember {

enum class Music { Current, Boss, Campaign, Endless, Main };

class DataSetting : public Component {
 public:
  static inline Ref<DataSetting> Instance;

  void Awake() override { Instance = this; }
  void Start() override;

  // From its beginning. A test flight of the map editor starts no music.
  void PlayBGMusic(Music music);

  bool isMusicOn = false;
  bool isOn = false;  // the sound effects
};

}  // namespace ember
