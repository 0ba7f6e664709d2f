// One row of a list of quests or missions. The screen that lists them fills it.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/controls/reward_item.h"
#include "screens/controls/ui_button_simple.h"

namespace ember {

class QuestItem : public Component {
 public:
  // An endless mission has `item` in place of these three, and no icon on its button.
  Ref<Image> icon;       // Of the reward.
  Ref<Image> khungIcon;  // Its frame.
  Ref<Image> emblem;     // Of the task. Starts hidden.
  Ref<Text> name;
  Ref<Text> info;
  Ref<Text> process;
  Ref<Image> processBar;
  std::array<Ref<RewardItem>, 2> item;  // The rewards of an endless mission.

  Ref<Object> button;  // The light that says the row can be claimed. Starts hidden.
  Ref<UIButtonSimple> UIButton;
  Ref<Image> iconButton;
  Ref<Text> txtButton;

  // Gives the frame to a picture of the task, and moves the reward to its corner. Null does
  // nothing.
  void ShowEmblem(const Sprite* sprite);
  void ShowProgress(int count, int target);
  // The three states of the claim button. Each drops the button's earlier action.
  void ShowCounting();
  void ShowClaimable(auto& owner, auto claim) {
    ShowButton(true);
    UIButton->onPress.Add(owner, claim);
  }
  void ShowClaimed();

 private:
  void ShowButton(bool claimable);
};

}  // namespace ember
