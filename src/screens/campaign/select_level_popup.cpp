/*
 * Fills the popup from Global's level, which must be set before the popup is enabled. ShowUp
 * writes the title and the stars of each difficulty, then SetMode refreshes what depends on the
 * chosen one: missions, rewards and the buttons. Power-ups are moved between the player's stock
 * and the items taken along, and saved at each tap.
 */
#include "screens/campaign/select_level_popup.h"

#include "battle/level_prizes.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "screens/modes/reward_list.h"

namespace ember {
namespace {

// Levels count from 1, the rows of the star tables from 0.
int LevelRow() { return Global::Instance->Level() - 1; }

int StarsIn(GameMode mode) {
  const auto& stars = DataController::Instance->Data.Stars(mode)[LevelRow()];
  return static_cast<int>(std::ranges::count(stars, 1));
}

// What a win would grant, before the gold of the battle itself and any bonus.
std::vector<RewardInfo> PrizesIn(GameMode mode) {
  // One star in this difficulty is enough to make the next win a replay.
  const LevelPrizes prizes{Global::Instance->Level(), mode, StarsIn(mode) > 0};
  std::vector<RewardInfo> list = {{RewardKind::Gold, prizes.Gold(), "Gold"},
                                  {RewardKind::DronePieces, prizes.DronePieces(), "drone pieces"}};
  // A replay pays only the gold and the drone pieces.
  if (prizes.isReplay) return list;
  for (const auto& [kind, number, name] : LevelDataController::Instance->levelData->Reward) {
    if (kind == RewardKind::Gems) list.push_back({kind, number, name});
    // The table's number is only the input here; LevelPrizes works out the count shown. Kinds not
    // named in this loop are left out.
    if (kind == RewardKind::ShipPieces) list.push_back({kind, prizes.ShipPieces(number), name});
    if (kind == RewardKind::Equipment) list.push_back({kind, 1, name});
  }
  return list;
}

}  // namespace

void SelectLevelPopup::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  LevelTitleTxt->text = fmt::format("Level {}", Global::Instance->Level());
  SimplePopup::ShowUp(content, isYesNo, isStatus);
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    const int earned = StarsIn(static_cast<GameMode>(mode));
    // Filled from the first star by count, whichever missions earned them: missions 1 and 3 light
    // stars 1 and 2. MissionStars shows the actual missions.
    for (int star = 0; star < kMissionCount; ++star)
      modeStars[mode][star]->SetActive(star < earned);
  }
  // Each showing starts at the first difficulty and overwrites the mode held in Global.
  SetMode(0);
  SetUpPowerUp();
}

void SelectLevelPopup::SetMode(int index) {
  const auto mode = static_cast<GameMode>(index);
  Global::Instance->Mode = mode;
  // The first difficulty is always open; the second needs a star in Easy, and the third one in
  // Hard.
  difficulties.Show(index, {true, StarsIn(GameMode::Easy) > 0, StarsIn(GameMode::Hard) > 0});
  CheckMissionStar(DataController::Instance->Data.Stars(mode));
  ShowRewards(rewardItems, PrizesIn(mode));
}

void SelectLevelPopup::CheckMissionStar(const StarGrid& levelStar) {
  for (int mission = 0; mission < kMissionCount; ++mission) {
    const bool done = levelStar[LevelRow()][mission] == 1;
    MissionStars[mission]->SetActive(done);
    lsTick[mission]->SetActive(done);
    // Each mission has a pair of marks three apart: when mission 1 is done, mark 1 shows and mark
    // 4 hides.
    lsTick[mission + kMissionCount]->SetActive(!done);
  }
}

void SelectLevelPopup::SetUpPowerUp() {
  const PlayerData& player = DataController::Instance->Player;
  for (int id = 0; id < kItemTypeCount; ++id) {
    PowerUpItem& row = *powerUp[id];
    Common::SetIconImageReward(*row.icon, fmt::format("PowerUp_{}", id + 1), false);
    row.numberTxt->text = std::to_string(player.SpecialItems[id]);
    row.tick->SetActive(player.SpecialItemsUsed[id] > 0);
  }
}

void SelectLevelPopup::OnButtonPowerUp_Onclick(int id) {
  PlaySound(&UISfxController::Sfx_Button);
  PlayerData& player = DataController::Instance->Player;
  int& stock = player.SpecialItems[id];
  int& taken = player.SpecialItemsUsed[id];
  // A second tap gives the item back. With none taken and none in stock, both counts stay as they
  // are.
  if (taken > 0) {
    AddClamped(stock, 1);
    taken = 0;
  } else if (stock > 0) {
    --stock;
    taken = 1;
    QuestCounters::CheckMission(QuestEvent::PowerUpTaken, 1);
  }
  // Saved after both counts have changed, so an item is not stored as both in stock and taken.
  DataController::Instance->SaveLocal();
  SetUpPowerUp();
}

}  // namespace ember
