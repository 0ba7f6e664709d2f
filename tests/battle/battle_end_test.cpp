/*
 * Plays battles to a chosen end and compares the player's purse, stars and next screen with how
 * they stood before. Most tests enter a battle by a short text, win it through the fixture and
 * read the saved progress. Those that check pay copy the player record after Enter and before Win,
 * so that differences hold whatever the starting balance. Script lines at the end of a test tap
 * through the result page, since the rewards are already paid by then.
 */
#include "support/battle_end_test.h"

#include <gmock/gmock.h>

#include "battle/level_prizes.h"

namespace ember {
namespace {

using testing::ElementsAre;

const std::vector<RewardInfo> kRewards = {{RewardKind::ShipPieces, 4, "Piece2"},
                                          {RewardKind::Gems, 7, "Gem"},
                                          {RewardKind::Equipment, 1, "EBox_3"}};

// Counts both lists, so a test need not know whether the box yields armour or a weapon.
size_t Equipment(const PlayerData& player) {
  return player.EquipAmor.size() + player.EquipWeapon.size();
}

TEST_F(BattleEndTest, AFirstWinPaysOnceAndThePageShowsWhatWasPaid) {
  // Unlike factors, so that one cannot pass for the other.
  ModeLevelConfig& factors = LevelDataController::Instance->modeLevel;
  factors.z[1] = 1.5f;
  factors.n[1] = 3;
  factors.o[1] = 2;
  Enter("campaign 2 hard", kRewards);
  // Raises coins by 25 percent, the 1.25 in the sum below.
  Player().Tech_Player[tech::kGold] = 25;
  Battle().Game.Gold = 50;
  const PlayerData before = Player();

  // A hull of 0.8 is just enough for the third star. The two endings after it must change neither
  // the result nor the pay.
  Win({.hull = 0.8f});
  Win();
  Battle().End(GameState::Lose);

  EXPECT_EQ(Battle().State(), GameState::Win);
  EXPECT_THAT(Progress().HardStar[1], ElementsAre(1, 1, 1));
  EXPECT_EQ(Progress().TotalStar, 3);
  // 1500 for the level times 1.5 is 2250, three new stars at 500 make 1500, and 50 were picked up:
  // 3800 * 1.25 = 4750, the number the page must show. Likewise 15 drone pieces * 3 = 45, and 4
  // ship pieces * 2 = 8.
  EXPECT_EQ(Player().TotalCoin - before.TotalCoin, (2250 + 1500 + 50) * 1.25);
  EXPECT_EQ(Player().DronePiece - before.DronePiece, 45);
  EXPECT_EQ(Player().AirPlanePiece[1] - before.AirPlanePiece[1], 8);
  EXPECT_EQ(Player().TotalDiamond - before.TotalDiamond, 7);
  EXPECT_EQ(Equipment(Player()), Equipment(before) + 1);
  EXPECT_EQ(Battle().equipReward.classEquip, 3);
  PLAY("wait 3\n tap OK\n until page == Popup 5\n tap No\n wait 1\n see 4750\n see 45\n lint");
  EXPECT_EQ(Progress().CurrentLevel, 1) << "level 2 was not the highest open one";
}

TEST_F(BattleEndTest, AReplayPaysAQuarterAndOnlyItsNewStars) {
  Enter("campaign 2 easy", kRewards);
  // One star already held makes this win a replay, so it has to be set before Win.
  Progress().EasyStar[1] = {1, 0, 0};
  const PlayerData before = Player();

  // One point below the 80 percent that earns the third star.
  Win({.hull = 0.79f});

  EXPECT_THAT(Progress().EasyStar[1], ElementsAre(1, 1, 0));
  EXPECT_EQ(Battle().Game.Star, 1);
  EXPECT_EQ(Battle().Game.Percent_blood, 79);
  // A quarter of 1500 is 375, and the one new star adds 500. The 15 drone pieces shrink to 3, as
  // 15 / 4 is cut down to a whole number. Gems and equipment are not paid again.
  EXPECT_EQ(Player().TotalCoin - before.TotalCoin, 375 + 500);
  EXPECT_EQ(Player().DronePiece - before.DronePiece, 3);
  EXPECT_EQ(Player().TotalDiamond, before.TotalDiamond);
  EXPECT_EQ(Equipment(Player()), Equipment(before));
  EXPECT_EQ((LevelPrizes{2, GameMode::Hell, true}.Gold()), 375) << "difficulty adds nothing";
}

TEST_F(BattleEndTest, AnEscapedEnemyCostsItsStar) {
  Enter("campaign 1 easy");
  Win({.escaped = 1});
  EXPECT_THAT(Progress().EasyStar[0], ElementsAre(1, 0, 1));
}

TEST_F(BattleEndTest, ABossWinOpensTheNextDifficultyAndPaysOnlyItsList) {
  Enter("boss 1 hard");
  // Replaced after entering, so the win has to read the list when it pays. The 4 pieces arrive
  // unmultiplied and no coins come with them.
  LevelDataController::Instance->lsBossConfig[0].lsBossConfig[1].Reward = {kRewards[0]};
  const PlayerData before = Player();

  Win();

  // The last index is the difficulty: a win on hard, index 1, marks index 2.
  EXPECT_EQ(Progress().BossStar[0][2], 1);
  EXPECT_EQ(Player().AirPlanePiece[1] - before.AirPlanePiece[1], 4);
  EXPECT_EQ(Player().TotalCoin, before.TotalCoin);
  PLAY("wait 1\n tap OK\n wait 3\n see Home\n absent Next\n absent Replay");
}

TEST_F(BattleEndTest, NextLevelFallsBackToADifficultyThatIsOpen) {
  struct Case {
    std::string_view played;
    int easyCleared;
    int hardCleared;
    GameMode next;
  };
  for (const Case& each :
       {Case{"hell", 1, 1, GameMode::Hell}, Case{"hell", 1, 0, GameMode::Hard},
        Case{"hard", 1, 0, GameMode::Hard}, Case{"hard", 0, 0, GameMode::Easy}}) {
    Enter(fmt::format("campaign 1 {}", each.played));
    // Index 1 is level 2, the one being moved to. Its stars on one difficulty decide whether the
    // next harder one is open there: with an easy star but no hard one, a player coming from hell
    // gets hard.
    Progress().EasyStar[1][0] = each.easyCleared;
    Progress().HardStar[1][0] = each.hardCleared;
    Battle().NextLevel();
    // A second call must not skip a level, hence the check for level 2 and not 3.
    Battle().NextLevel();
    PLAY("wait 1\n expect Global.Level == 2");
    EXPECT_EQ(Global::Instance->Mode, each.next);
  }
  EXPECT_THAT(Reported("level_finish_state_user_do"), ElementsAre(4)) << "only on Easy";
}

TEST_F(BattleEndTest, TheLastLevelLeadsOnlyHome) {
  PLAY("set Global.MAX_LEVEL 1\n set Global.isReward_by_diamond false");
  Enter("campaign 1 easy");
  Win();
  PLAY("wait 1\n tap OK\n wait 3\n see Home\n absent Next");
}

}  // namespace
}  // namespace ember
