// Writes the menu's captions from the language table, on its first frame.
#pragma once

#include "engine/ui/text.h"

namespace ember {

class MainSceneText : public Component {
 public:
  // The mode tabs, the bottom bar and the side buttons.
  Ref<Text> Arena, Campaign, Boss, Endless;
  Ref<Text> Card, Gara, Quest, Shop;
  Ref<Text> GachaTxt, DailyTxt, OnlineTxt;
  // The boss panel.
  Ref<Text> bossName, easeTxt, hardTxt, hellTxt;

  void Start() override;
};

}  // namespace ember
