// Writes the menu's captions from the language table, on its first frame.
#pragma once

#include "engine/ui/text.h"
#include "screens/modes/boss_mode_ui.h"

namespace ember {

class MainSceneText : public Component {
 public:
  // The mode tabs, the bottom bar and the side buttons.
  Ref<Text> Arena, Campaign, Boss, Endless;
  Ref<Text> Card, Gara, Quest, Shop;
  Ref<Text> GachaTxt, DailyTxt, OnlineTxt;
  // The boss panel.
  Ref<Text> bossName, easeTxt, hardTxt, hellTxt;
  Ref<BossModeUI> bossMode;  // Given its eight names.

  void Start() override;
};

}  // namespace ember
