// The popup before a campaign level: the player picks a difficulty, sees its missions and what it
// pays, and takes power-ups along. It fills itself from Global's level each time it is shown.
#pragma once

#include <array>
#include <vector>

#include "data/records/game_data.h"
#include "data/records/player_data.h"
#include "screens/controls/power_up_item.h"
#include "screens/controls/reward_item.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/modes/difficulty_buttons.h"

namespace ember {

class SelectLevelPopup : public SimplePopup {
 public:
  static constexpr int kMissionCount = 3;
  using StarImages = std::array<Ref<Object>, kMissionCount>;

  Ref<Text> LevelTitleTxt;
  DifficultyButtons difficulties;
  std::array<StarImages, kGameModeCount> modeStars;
  StarImages MissionStars;
  // The marks of the missions that are done, then of those that are not.
  std::array<Ref<Object>, 2 * kMissionCount> lsTick;
  // Gold, drone pieces, then the level's own rewards.
  std::vector<Ref<RewardItem>> rewardItems;
  std::array<Ref<PowerUpItem>, kItemTypeCount> powerUp;

  void OnEnable() override { ShowUp("", true, false); }
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;

  void SetMode(int index);
  void CheckMissionStar(const StarGrid& levelStar);
  void SetUpPowerUp();
  // An item is paid for when it is ticked, and comes back when it is unticked.
  void OnButtonPowerUp_Onclick(int id);
};

}  // namespace ember
