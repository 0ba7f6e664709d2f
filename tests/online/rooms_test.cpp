/*
 * Plays rooms with several opponents, from the bets in the menu to the verdict. The first test
 * goes through the controls alone; the others enter a campaign battle and call StartMultiplay
 * themselves. They then read or replace the results drawn for the opponents, report the player's
 * progress to the room, and ask PlayerWins directly who would win.
 */
#include "online/rooms/multiplay_controller.h"
#include "support/battle_end_test.h"

namespace ember {
namespace {

class Rooms : public BattleEndTest {
 protected:
  static MultiplayController& Room() { return *MultiplayController::Instance; }
  static inline const PlayerAircraftData kShip{.BaseFireRate = 0.1f, .BaseBulletDamage = {500}};

  // Two opponents, in a battle in which the player's ship cannot be hit.
  void Start(PlayerAI::Result result) {
    Enter("campaign 1 easy");
    UnitController::Instance->SamplePlayer->object->layer = Layer::Default;
    Global::Instance->NumPvpPlayers = 2;
    Room().StartMultiplay(kShip);
    // StartMultiplay draws the results by chance, so the wanted one can only be put in place after
    // it.
    for (const int index : {0, 1}) Room().Players[index]->result = result;
  }
};

TEST_F(Rooms, FillUpAndStartAnOrdinaryBattle) {
  // The plus sign, the space and the letter x must not get into the bets, which are read back
  // below as 250 and 5.
  PLAY(
      "tap Arena\n tap Rooms\n wait 1\n lint\n tap Skirmish\n tap Gold bet\n type +250 \n"
      "tap Gem bet\n type 5\n key Enter\n tap Gem bet\n key End\n type x\n key Enter\n lint");
  // A room that is left starts nothing, and can be entered again.
  PLAY(
      "tap Play\n wait 2\n key Escape\n wait 5\n expect scene == MainScene\n"
      "expect Global.NumPvpPlayers == 0");
  PLAY(
      "tap Play\n wait 1.3\n absent Pilot 1\n await 2 Pilot 3\n wait 0.3\n lint\n until scene == "
      "Game 2");
  PLAY(
      "expect Global.MultiplayBetCoin == 250\n expect Global.MultiplayBetGems == 5\n"
      "expect Global.NumPvpPlayers == 3\n await 8 WAVE 1\n absent WAVE 1/");
  EXPECT_FALSE(Room().Players[0]->object->ActiveSelf());
  PLAY("key Escape\n tap Leave\n until scene == MainScene 2\n expect Global.NumPvpPlayers == 0");
}

TEST_F(Rooms, TwoRoomsInThreeHaveALeaderAndTheLastOpponentIsOne) {
  Enter("campaign 1 easy");
  Global::Instance->NumPvpPlayers = 3;
  Battle().SetState(GameState::IsPause);  // So that the opponents are drawn, and do not act.
  constexpr int kStarts = 600;
  int withLeader = 0;
  int firstLeads = 0;
  for (int start = 0; start < kStarts; ++start) {
    Room().StartMultiplay(kShip);
    const auto leads = [](int index) {
      return Room().Players[index]->result == PlayerAI::kStaysAhead;
    };
    // Without a leader in the last place there must be none at all. With one, the first opponent
    // leads as well about half the time: some 396 of 600 starts have a leader, and some 198 of
    // those have the first one too.
    if (!leads(2)) {
      EXPECT_FALSE(leads(0) || leads(1)) << "start " << start;
      continue;
    }
    ++withLeader;
    firstLeads += leads(0);
  }
  EXPECT_NEAR(withLeader, kStarts * 0.66, kStarts * 0.05);
  EXPECT_NEAR(firstLeads, withLeader / 2, withLeader * 0.08);
}

TEST_F(Rooms, ALeaderKeepsAheadOfThePlayer) {
  Start(PlayerAI::kStaysAhead);
  PlayerAI& leader = *Room().Players[1];
  const auto firstWave = std::ssize(leader.ListTargets);
  Room().ReflectPlayerWave(1);
  Room().ReflectPlayerScore(1'000'000);
  ASSERT_TRUE(driver.WaitFor([&] { return leader.Wave == 2; }, 60));
  EXPECT_EQ(leader.UnitsDestroyed, firstWave);
  EXPECT_GT(leader.Score, 0);
  PLAY("lint");

  // With nothing to keep ahead of, the leader stops scoring: its label still shows the score read
  // three seconds before.
  leader.mainPlayerScore = 0;
  driver.Wait(2);
  const int score = leader.Score;
  driver.Wait(3);
  EXPECT_EQ(leader.txtScore->text, std::to_string(score));
  EXPECT_FALSE(Room().PlayerWins(score + 1, 0));
}

TEST_F(Rooms, StragglersDropOutOnlyWhileThePlayerIsNearlyLost) {
  Start(PlayerAI::kFallsBehind);
  driver.Wait(4);
  PlayerAI& first = *Room().Players[0];
  EXPECT_EQ(first.livesCount, 3);
  EXPECT_EQ(first.Score, 0);

  UnitController::Instance->SamplePlayer->Data.CurrentHP = 1;
  first.Wave = Room().Players[1]->Wave = 7;
  PLAY("until state == Win 3");
  EXPECT_EQ(first.group->alpha, 0.5f);

  // The score decides first and the units destroyed break a tie, which goes to the player if those
  // are equal too: at 0 points each, 1 unit against 2 loses and 2 against 2 wins.
  first.UnitsDestroyed = 2;
  EXPECT_FALSE(Room().PlayerWins(-1, 9));
  EXPECT_FALSE(Room().PlayerWins(0, 1));
  EXPECT_TRUE(Room().PlayerWins(0, 2));
  EXPECT_TRUE(Room().PlayerWins(1, 0));
}

}  // namespace
}  // namespace ember
