/*
 * Ends battles in different ways and follows the pages after them: the claim of the rewards, the
 * rating prompt, the offer to double the gold, and the result page with its buttons. The tests
 * check what the pages show against what the player's record, the save and the reports to
 * analytics hold, often with a restart to prove that a change reached the disk. Reports pile up
 * over a whole test, so a list of them covers all its battles. The last two fixtures look at the
 * level-finish report in full and at the display during a battle.
 */
#include <gmock/gmock.h>

#include "data/saves/save_file.h"
#include "economy/reveal/comon_reward.h"
#include "engine/core/world.h"
#include "engine/host/device.h"
#include "screens/controls/reward_item.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/ui_server.h"
#include "screens/results/rate_me_popup.h"
#include "screens/results/result_multi_ui.h"
#include "screens/results/result_ui.h"
#include "services/adverts/ad_client.h"
#include "support/battle_end_test.h"
#include "support/killed_game.h"

namespace ember {
namespace {

using testing::ElementsAre;

class ResultPageTest : public BattleEndTest {
 protected:
  // Stops with the offer unanswered. The tap on OK claims the rewards, and the offer follows by
  // itself, so the script waits for the page rather than for a fixed time.
  void WinUpToTheOffer() {
    Enter("campaign 1 easy");
    Win();
    PLAY("wait 1\n tap OK\n until page == Popup 5\n see double gold");
  }
};

TEST_F(ResultPageTest, TheNextLevelIsOpenOnDiskAsSoonAsThePageShowsIt) {
  const TemporaryFolder killed;
  // The game is killed while the page is up, so a save put off until the page closes or the game
  // quits would be missing here.
  PlayAndKill(killed.Path(), "battle campaign 1 easy\n fly 300\n until page == ResultUI 10");
  GameData saved;
  ASSERT_TRUE(ReadSave(killed.Path() / DataController::kProgressFile, saved));
  EXPECT_EQ(saved.CurrentLevel, 2);
}

TEST_F(ResultPageTest, EveryWayOfNotWatchingLeavesTheGoldAndLeadsOn) {
  // The offer is declined, left to lapse, left with the back key, and accepted with the video
  // closed too early.
  for (const char* refusal : {"tap No", "wait 6.1", "wait 0.5\n key Escape\n wait 7",
                              "tap Yes\n wait 2\n tap Close advert"}) {
    SCOPED_TRACE(refusal);
    WinUpToTheOffer();
    // Read while the offer is up, when the gold of the win itself has been paid, so only a
    // doubling could change it.
    const int gold = Player().TotalCoin;
    PLAY(fmt::format("{}\n wait 0.5\n expect page == ResultUI\n see Next", refusal));
    EXPECT_EQ(Player().TotalCoin, gold);
  }
  // Four rounds send just two reports between them.
  EXPECT_THAT(Reported("level_finish_state_user_do"), ElementsAre(2, 1));
}

TEST_F(ResultPageTest, AMissingVideoIsExplainedAndThePageGoesOn) {
  // Use up the video that was loaded at the start.
  PLAY("wait 1");
  // Set before the loaded video is shown, so that no other can take its place and the offer finds
  // none.
  Adverts().available = false;
  Adverts().rewardedVideo.Show();
  PLAY("wait 6");
  WinUpToTheOffer();
  const int gold = Player().TotalCoin;
  // Next must stay away while the message is up: the page goes on only after OK.
  PLAY("tap Yes\n wait 1\n see Ads is not ready!!!\n absent Next\n tap OK\n wait 0.5");
  PLAY("expect page == ResultUI\n see Next");
  EXPECT_EQ(Player().TotalCoin, gold);
}

TEST_F(ResultPageTest, RewardsClaimedBeforeThePageOpensDoNotHoldItUp) {
  Enter("campaign 1 easy");
  Battle().Game.Score = 35;
  Win();
  // This tap comes before the result page has opened, so the page finds nothing left to claim and
  // goes on to the offer by itself.
  PLAY("tap OK\n expect page == default\n until page == Popup 5\n see Score: 30");
}

TEST_F(ResultPageTest, TheOfferFollowsALateClaimAtOnceAndTheStarsLandAfterIt) {
  Enter("campaign 1 easy");
  Battle().Game.Score = 35;
  Win({.escaped = 1});
  const ResultUI& result = *Battle().resultUI;
  // Four seconds without a tap on OK bring no offer, because the page waits for the claim.
  PLAY("wait 4\n expect page == ResultUI");
  // The text shows the tally of 35 less the 5 points of one kill.
  EXPECT_EQ(result.txtScore->text, "Score: 30");
  EXPECT_EQ(result.lsMissionStar[0]->sprite, result.StarOn);
  // The one enemy that escaped costs the second star.
  EXPECT_EQ(result.lsMissionStar[1]->sprite, result.starOff);

  // The offer must come within 0.1 seconds of the claim, with no further delay. The second after
  // No gives the stars time to land at their full size.
  PLAY("tap OK\n until page == Popup 0.1\n tap No\n wait 1");
  for (const Image* star : result.lsMissionStar) EXPECT_EQ(star->object->LocalScale(), Vec2(1));
}

TEST_F(ResultPageTest, EquipmentIsShownAsTheOnePieceThatIsGranted) {
  LevelDataController::Instance->modeLevel.a[1] = 2;
  // The reward asks for 3 pieces, but the item must read 1, the number that is granted.
  Enter("campaign 1 hard", {{RewardKind::Equipment, 3, "EBox_2"}});
  Win();
  PLAY("wait 1");
  EXPECT_EQ(Battle().resultUI->rewardItems[2]->numberTxt->text, "1");
}

TEST_F(ResultPageTest, TheBackKeyOnTheResultGoesHomeAndOnTheBossPageOnlyAsks) {
  Enter("boss 1 easy");
  // In the fight the key only opens the question and stops the time; Stay has to start it again.
  PLAY("until page == BossUI 10\n key Escape\n expect page == QuitUI\n expect timescale == 0");
  PLAY("tap Stay\n expect timescale == 1\n expect state == IsPlaying");
  Battle().End(GameState::Lose);
  PLAY("wait 1\n key Escape\n until scene == MainScene 1");
  // The battle leaves this one report, the same number that OnButtonInGameQuit sends; asking and
  // staying add none.
  EXPECT_THAT(Reported("level_finish_state_user_do"), ElementsAre(9));
}

TEST_F(ResultPageTest, WithItsPlacementOffThereIsNoOffer) {
  Enter("campaign 1 easy");
  // Set after the battle has begun but before it is won, since the offer is decided on after the
  // win.
  PLAY("set Global.isReward_by_diamond false");
  Win();
  // Next appears without any offer to answer first.
  PLAY("wait 1\n tap OK\n wait 2.5\n expect page == ResultUI\n see Next");
}

TEST_F(ResultPageTest, AnEndlessRunIsSummedUpAndItsBestWaveKept) {
  Enter("endless 1 easy");
  Battle().waveTotalInEndless = 12;
  Battle().EnemyPlayerKill = 87;
  Battle().Game.Gold = 510;
  const int gold = Player().TotalCoin;
  Battle().End(GameState::Lose);
  PLAY("wait 1\n see Gold received : 510\n tap OK\n wait 0.5");
  PLAY("see Reward\n see Best score : 12 wave\n see Destroyed enemies : 87\n lint");
  // After the restart the values come from the save, so a best wave or gold held only in memory
  // would fail here. The gold of the run is paid once, 510 on top of what the player had.
  PLAY(
      fmt::format("see Replay\n restart\n expect Data.EndLessMission.1.process == 12\n"
                  " expect Player.TotalCoin == {}",
                  gold + 510));
}

TEST_F(ResultPageTest, ADuelShowsItsCupsAndEvenTheBackKeyEndsIt) {
  Enter("campaign 1 easy");
  PLAY("set Global.isMultiPlayer true");
  Battle().AddCupForPlayerMulti.Clear();
  // The change of cups must be in place before the battle ends, because the page that follows
  // shows it.
  Battle().numAddCup = -7;
  Battle().End(GameState::Lose);
  PLAY("wait 1\n see DEFEAT\n see -7\n see Current Cup : 1000\n lint\n key Escape");
  // The mark of a duel has to go on the way home, or the next battle would count as one too.
  PLAY("until scene == MainScene 2\n expect Global.isMultiPlayer == false");
}

TEST_F(ResultPageTest, ADuelShowsTheGoldThatItPaidAndNoMore) {
  struct Case {
    std::string_view battle;
    GameState outcome;
    bool pays;
  };
  // A lost campaign battle and a won boss fight pay nothing, while a won campaign battle and a
  // lost endless run pay.
  for (const Case& each :
       {Case{"campaign 1 easy", GameState::Lose, false}, Case{"boss 1 easy", GameState::Win, false},
        Case{"campaign 1 easy", GameState::Win, true},
        Case{"endless 1 easy", GameState::Lose, true}}) {
    SCOPED_TRACE(fmt::format("{} {}", each.battle, static_cast<int>(each.outcome)));
    Enter(each.battle);
    PLAY("set Global.isMultiPlayer true");
    Battle().AddCupForPlayerMulti.Clear();
    Battle().Game.Gold = 165;
    const int gold = Player().TotalCoin;
    if (each.outcome == GameState::Win) {
      Win();
    } else {
      Battle().End(each.outcome);
    }
    PLAY("wait 1\n see Gold");
    // The payment is measured on the account, not assumed to be the 165 collected. The page must
    // show exactly this difference, which is 0 in the first two cases.
    const int paid = Player().TotalCoin - gold;
    EXPECT_EQ(paid > 0, each.pays);
    EXPECT_EQ(Battle().resultMultiUI->numAddGold->text, std::to_string(paid));
    // The record after a restart shows that the gold was saved and that leaving the page paid
    // nothing more.
    PLAY(fmt::format("restart\n expect Player.TotalCoin == {}", gold + paid));
  }
}

TEST_F(ResultPageTest, TheRatingPromptHoldsTheResultUntilItIsAnswered) {
  struct Case {
    std::string_view answer;
    int level;
    int nextCount;
  };
  // The back key answers nothing, so the prompt stays due at level 10.
  for (const Case& each : {Case{"key Escape", 10, 1}, Case{"tap No thanks", 10, 3},
                           Case{"tap Later", 30, 4}, Case{"tap Rate", 40, 4}}) {
    // A count of n is due at level 10 * n, and it starts at 1. "No thanks" at level 10 skips level
    // 20 and gives 3, "Later" at 30 moves on to 4, and "Rate" at 40 leaves the 4 as it is.
    Progress().CurrentLevel = each.level;
    Enter("campaign 1 easy");
    Win();
    PLAY("wait 1\n tap OK\n wait 2\n expect page == RatePopup\n lint");
    PLAY(fmt::format("{}\n until page == ResultUI 1\n expect Global.countOfRating == {}",
                     each.answer, each.nextCount));
  }
  // Four prompts give three reports, since the back key sends none.
  EXPECT_THAT(Reported("rate_dialog_ev_btn_clk"), ElementsAre(1, 2, 3));
  EXPECT_THAT(Reported("rate_dialog_ev_from_where "), ElementsAre(10, 30, 40));
  EXPECT_EQ(Device::Get().openedPages.size(), 1u);

  // Level 40 with a count of 4 would be due again, yet the result opens straight away: that the
  // player has rated is remembered apart from the count, and across a restart.
  PLAY("restart\n set Data.CurrentLevel 40\n expect Global.countOfRating == 4");
  Enter("campaign 1 easy");
  Win();
  PLAY("until page == ResultUI 1");
}

TEST_F(ResultPageTest, AfterARatingPromptTheOfferComesWithoutWaitingForTheClaim) {
  Progress().CurrentLevel = 10;
  Enter("campaign 1 easy");
  Win();
  PLAY("wait 1\n expect page == RatePopup");
  EXPECT_TRUE(RateMePopup::rateshow);
  World::Get().FindComponent<RateMePopup>()->Later();
  PLAY("until page == Popup 4\n see double gold");
  // The claim is still open at this point, which shows that the offer did not wait for it.
  EXPECT_TRUE(Battle().resultUI->reveal->bodyObject->ActiveSelf());
  EXPECT_FALSE(RateMePopup::rateshow);

  // With no offer to make, the prompt is forgotten all the same.
  Progress().CurrentLevel = 20;
  Enter("campaign 1 easy");
  PLAY("set Global.isReward_by_diamond false");
  Win();
  PLAY("wait 1");
  World::Get().FindComponent<RateMePopup>()->Later();
  PLAY("until page == ResultUI 1\n wait 3\n see Next");
  // The flag is static and outlives the battle, so if it stayed set it would reach the result of
  // the next one.
  EXPECT_FALSE(RateMePopup::rateshow);
}

TEST_F(ResultPageTest, PuttingOffTheMenusRatingPromptChangesNothing) {
  RateMePopup::rateshow = false;
  PLAY("tap Rate\n tap Later\n expect page == default\n expect Global.countOfRating == 1");
  // After a battle this parameter holds the level (10, 30, 40 in the test above); from the menu it
  // is 0.
  EXPECT_THAT(Reported("rate_dialog_ev_from_where "), ElementsAre(0));
  EXPECT_FALSE(RateMePopup::rateshow);
}

TEST_F(ResultPageTest, TheBackKeyDeclinesTheReviveInABossFightToo) {
  Enter("boss 1 easy");
  PLAY("until page == BossUI 10");
  // Enough damage to destroy the ship in one hit, which brings up the offer to revive.
  UnitController::Instance->SamplePlayer->OnHit(1e6f, nullptr);
  PLAY("until page == Popup 10\n wait 0.5\n key Escape\n expect state == Lose");
  PLAY("wait 8\n expect page == ResultUI\n see Home\n absent Replay");
}

// Reads the analytics file itself, because these tests compare several parameters of one event and
// their order. The file holds one JSON object per line and is read afresh on each call.
class LevelFinishTest : public BattleEndTest {
 protected:
  // The parameters of every "level_finish_state" so far, in the order in which they were sent.
  static std::vector<nlohmann::ordered_json> Reports() {
    std::vector<nlohmann::ordered_json> reports;
    std::ifstream file(Engine::Get().Config().home / AnalyticsClient::kFileName);
    for (std::string line; std::getline(file, line);) {
      const auto event = nlohmann::ordered_json::parse(line);
      if (event["event"] == "level_finish_state") reports.push_back(event["parameters"]);
    }
    return reports;
  }
};

TEST_F(LevelFinishTest, TheReportCarriesTheRunningTallyAsItStands) {
  Enter("campaign 1 easy");
  GameSet& tally = Battle().Game;
  // The time is cut, not rounded: 59.9 is reported as 59.
  tally.Time = 59.9f;
  tally.Score = 35;  // The HUD shows 30.
  tally.Star = 2;
  tally.Percent_blood = 80;
  Global::Instance->ShipName = "Kestrel";
  UIServer::main->OnReplayButton();

  const nlohmann::ordered_json expected = {{"level_finished", 1},
                                           {"time_level_play_value", 59},
                                           {"level_state_value", 0},
                                           {"level_character_name", "Kestrel"},
                                           {"level_finish_state_user_do", 8},
                                           {"level_finish_state_score", 35},
                                           {"level_finish_state_stars", 2},
                                           {"level_finish_state_percent_blood", 80}};
  ASSERT_THAT(Reports(), testing::SizeIs(1));
  // Comparing the text also tells 59 from 59.0, which count as equal as JSON values.
  EXPECT_EQ(Reports()[0].dump(), expected.dump());
}

TEST_F(LevelFinishTest, HomeIsReportedOnlyFromTheCampaignOnEasyAndReplayAndQuitAlways) {
  struct Case {
    std::string_view battle;
    bool won;
    void (UIServer::*leave)();
    std::vector<std::pair<int, int>> sent;  // Each action and its level state.
  };
  // Home sends 3 after a win and 7 without one, but only from the campaign on easy; on hard and
  // from a boss fight it sends nothing. Replay sends 8 and quitting 9 on the other modes and
  // levels too.
  const Case cases[] = {
      {"campaign 1 easy", true, &UIServer::OnHomeButton, {{3, 1}}},
      {"campaign 1 easy", false, &UIServer::OnHomeButton, {{7, 0}}},
      {"campaign 1 hard", true, &UIServer::OnHomeButton, {}},
      {"boss 1 easy", false, &UIServer::OnHomeButton, {}},
      {"boss 1 hard", false, &UIServer::OnReplayButton, {{8, 0}}},
      {"campaign 1 hell", false, &UIServer::OnButtonInGameQuit, {{9, 0}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", each.battle, each.won));
    Enter(each.battle);
    if (each.won) Win();
    // Counted after the win and just before leaving, so that the reports of the earlier cases are
    // skipped below.
    const size_t before = Reports().size();
    (UIServer::main->*each.leave)();
    std::vector<std::pair<int, int>> sent;
    const std::vector<nlohmann::ordered_json> reports = Reports();
    for (const auto& report : std::span(reports).subspan(before)) {
      sent.emplace_back(report["level_finish_state_user_do"], report["level_state_value"]);
    }
    EXPECT_EQ(sent, each.sent);
  }
}

class HudTest : public BattleEndTest {
 protected:
  HudTest() { Enter("campaign 1 easy"); }

  static GameUI& Hud() { return *Battle().gameUI; }
  // Hands over the running score anew for each kill, since UpdateScore is what raises it.
  static void Kill(int count) {
    while (count-- > 0) Hud().UpdateScore(Battle().Game.Score, GameUI::kKillScore, 0);
  }
};

TEST_F(HudTest, KillsBuildAComboThatAHitEnds) {
  // Four kills are too few to show a combo, but they count: with eight more the display reads X12,
  // not X8.
  Kill(4);
  EXPECT_EQ(Hud().comboCountText->text, "");
  Kill(8);
  PLAY("wait 0.5\n see X12");
  EXPECT_EQ(Battle().Game.Score, 60);
  // The text shows the score as it was handed over, before the points of the last kill: 12 kills
  // make 60, and 55 is shown.
  EXPECT_EQ(Hud().txtScore->text, "55");
  EXPECT_EQ(Hud().comboImage->sprite, GetSprite("combo_0"));

  Hud().ResetCombo();
  PLAY("absent X12");
  // One kill after the reset shows nothing, so the count has started again from zero.
  Kill(1);
  EXPECT_EQ(Hud().comboCountText->text, "");
  EXPECT_EQ(Hud().comboImage->color.a, 0);
}

TEST_F(HudTest, PowerUpsBeyondTheLastSlotAreIgnored) {
  for (size_t slot = 0; slot < Hud().lives.size(); ++slot) Hud().UpdateLives(1);
  // One more than there are slots, and of another kind, so that a slot that was overwritten would
  // show a different picture.
  Hud().UpdateLives(2);
  for (const Image* slot : Hud().lives) EXPECT_EQ(slot->sprite, GetSprite("PowerUp_1"));
}

TEST_F(HudTest, TheWaveBannerFitsTheKindOfBattle) {
  const auto banner = [] {
    Hud().ShowWave(2, 5);
    return Hud().txtWave->text;
  };
  EXPECT_EQ(banner(), "WAVE 2/5");
  Global::Instance->NumPvpPlayers = 2;
  EXPECT_EQ(banner(), "WAVE 2");
  // The number of players is still 2 here, so the boss banner takes precedence over the one for
  // several players.
  Global::Instance->Type = GameType::Boss;
  EXPECT_EQ(banner(), "BOSS 1");
}

TEST_F(HudTest, TheTouchHintStaysUntilTheFirstDragAndNeverReturns) {
  PLAY("wait 2\n see Drag to fly\n drag 270 700 300 700 0.2\n wait 0.6\n absent Drag to fly");
  // A second battle in the same session shows that the hint is remembered as done, not just
  // hidden.
  Enter("campaign 1 easy");
  PLAY("wait 1\n absent Drag to fly");
}

TEST_F(HudTest, ComingBackToADecidedBattleLeavesItsResultUp) {
  Battle().End(GameState::Lose);
  PLAY("wait 1");
  // Focus goes first and comes back last, around the pause. Coming back must restart the time
  // without putting a pause page over the result.
  Engine::Get().SetFocus(false);
  Engine::Get().SetPaused(true);
  PLAY("expect timescale == 0");
  Engine::Get().SetPaused(false);
  Engine::Get().SetFocus(true);
  PLAY("expect timescale == 1\n expect page == ResultUI\n expect state == Lose");
}

}  // namespace
}  // namespace ember
