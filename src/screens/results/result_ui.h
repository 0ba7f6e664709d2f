// The result of a battle fought alone: its stars, its score and what it paid, then the offer to
// double the gold and the ways on. All but that second helping was granted before this opens.
// The page runs the sequence; its stars and score (mission_stars.h), its reward slots
// (reward_slots.h) and the offer (double_gold_offer.h) are pieces of their own.
#pragma once

#include <array>
#include <vector>

#include "battle/game_state.h"
#include "data/records/reward_info.h"
#include "engine/ui/image.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/pages/page_names.h"
#include "screens/pages/page_overlay.h"
#include "screens/results/double_gold_offer.h"
#include "screens/results/mission_stars.h"
#include "screens/results/reward_slots.h"

namespace ember {

class RewardItem;

class ResultUI : public SimplePopup {
 public:
  static constexpr std::string_view kPage = kResultPage;
  static constexpr size_t kMissions = MissionStars::kMissions;

  Ref<Object> winSprite;  // Its title is a text below it.
  Ref<Object> loseSprite;
  Ref<Text> txtScore;

  // A row for each mission: the level cleared, every enemy destroyed, the hull kept. The endless
  // mode writes its summary in the same rows.
  std::array<Ref<Image>, kMissions> lsMissionImg;  // Each has a text below it.
  std::array<Ref<Image>, kMissions> lsMissionStar;
  Ref<Object> contentStar;  // Holds the stars.
  const Sprite* StarOn = nullptr;
  const Sprite* starOff = nullptr;
  const Sprite* barOn = nullptr;
  const Sprite* barOff = nullptr;

  Ref<Image> rewardPanel;
  const Sprite* rewardSpriteWin = nullptr;
  const Sprite* rewardSpriteLose = nullptr;
  std::vector<Ref<RewardItem>> rewardItems;  // They start hidden, as does their row.
  Ref<Object> rewardRow;
  Ref<PageOverlay> reveal;

  // In a row that centres whichever of them are shown.
  Ref<Object> btnNext;
  Ref<Object> btnReplay;
  Ref<Object> Home;

  // Raised as each earned star lands, with its mission's index.
  Event<size_t> onStarLanded;

  void SetUp(GameState outcome, int tally, int battleGold);
  void ShowUp(const std::string& content, bool isYesNo, bool isStatus) override;
  // Fills a slot with an entry of the level's or the boss's rewards.
  void GetReward(const RewardInfo& reward, size_t index) { slots_.Show(reward, index); }
  // Whether the double-gold question is open, on the offer page over this one.
  bool IsDoubleGoldOffered() const { return doubleGold_.isDoubleGoldOn(); }

 private:
  // Which buttons stand beside Home.
  struct WaysOn {
    bool next = false;
    bool replay = false;
  };

  void ShowEndlessSummary();
  Routine ShowStar();
  bool IsCovered() const;
  bool IsRevealOpen() const;

  Routine CoEndGame();
  void ShowButtons(WaysOn ways);

  GameState state = GameState::Lose;
  int score = 0;
  int gold = 0;
  MissionStars::Earned lsStar{};
  MissionStars stars_{*this};
  RewardSlots slots_{*this};
  DoubleGoldOffer doubleGold_{*this};
};

}  // namespace ember
