// Reads the player's four switches on its first frame and applies them, and starts each screen's
// music. The settings dialog changes the switches, and stores them itself.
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
  bool isTouchCentre = false;
  bool isVibrateOn = false;
};

}  // namespace ember
