// Writes the menu's captions from the language table, on its first frame.
#pragma once

#include "engine/ui/text.h"

namespace ember {

class BossModeUI;

class MainSceneText : public Component {
 public:
  // The mode tabs, the bottom bar and the side buttons.
  Ref<Text> Arena, Campaign, Boss, Endless;
  Ref<Text> Card, Gara, Quest, Shop;
  Ref<Text> GachaTxt, DailyTxt, OnlineTxt;
  // The boss panel, which is also given the names of its bosses.
  Ref<Text> bossName, easeTxt, hardTxt, hellTxt;
  Ref<BossModeUI> bossMode;

  void Start() override;
};

}  // namespace ember
