/*
 * Tests the campaign map, its level popup and the neighbouring boss, endless and supply screens in
 * the running game. Most tests write straight into the saved progress, restart so that the screens
 * are built from it, and then act through scripts or single finger events. The helpers look up the
 * current instances at each call, so they stay right across a restart.
 */
#include <gmock/gmock.h>

#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "economy/shop/level_info_popup.h"
#include "engine/core/world.h"
#include "screens/campaign/levels_map.h"
#include "screens/campaign/map_camera.h"
#include "screens/campaign/select_level_popup.h"
#include "screens/dialogs/message_popup.h"
#include "screens/hub/main_ui_controller.h"
#include "screens/hub/stage_ui.h"
#include "screens/modes/boss_mode_ui.h"
#include "screens/modes/endless_ui_mode.h"
#include "screens/pages/ui_server.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class CampaignTest : public GameTest {
 protected:
  static GameData& Progress() { return DataController::Instance->Data; }
  static LevelsMap& Map() { return *LevelsMap::Instance; }
  static Camera& View() { return *Camera::Main(); }
  static float Height() { return View().Position().y; }

  void ClearLevels(int count) {
    // One star on easy is enough to clear a level; row 0 is level 1. A count of 0 changes no stars
    // and only restarts the game.
    for (int row = 0; row < count; ++row) Progress().EasyStar[row][0] = 1;
    driver.Restart();
    driver.Wait(0.5f);
  }

  static std::vector<std::string> ShownRewards() {
    std::vector<std::string> amounts;
    for (const auto& slot : World::Get().FindComponent<SelectLevelPopup>()->rewardItems) {
      if (slot->object->ActiveSelf()) amounts.push_back(slot->numberTxt->text);
    }
    return amounts;
  }
};

TEST_F(CampaignTest, StarsOfAnyDifficultyCountAndOpenTheNextLevel) {
  // Level 1 has two stars on easy and one on hard, which make 3. Row 38 is level 39, so the marker
  // goes to level 40, yet level 3 stays locked because level 2 has no star.
  Progress().EasyStar[0] = {1, 0, 1};
  Progress().HardStar[0] = {1, 0, 0};
  Progress().HellStar[38] = {1, 0, 0};
  ClearLevels(0);

  EXPECT_EQ(Map().GetLevel(1)->SolidStars->text, "3");
  EXPECT_FALSE(Map().GetLevel(2)->IsLocked);
  EXPECT_TRUE(Map().GetLevel(3)->IsLocked);
  EXPECT_EQ(Map().CharacterLevel->Number, 40);
  EXPECT_NEAR(Height(), Map().GetLevel(40)->Position().y, 1e-3);
}

TEST_F(CampaignTest, TheMapFollowsTheFingerGlidesAndStopsAtItsEnds) {
  ClearLevels(40);
  const Vec2 grabbed = View().ScreenToWorld({270, 600});
  // The finger also moves 60 sideways, but the map follows it only in height: the grabbed point
  // ends at y 400 and the view's x stays 0.
  driver.Drag({270, 600}, {330, 400}, 0.3f);
  EXPECT_NEAR(View().WorldToScreen(grabbed).y, 400, 0.5);
  const float released = Height();
  driver.Wait(2);
  EXPECT_GT(Height(), released + 1);
  EXPECT_EQ(View().Position().x, 0);

  // A finger that rests before it lifts leaves no speed to glide with, unlike the quick drag
  // above.
  driver.Finger(TouchPhase::Began, {270, 600});
  driver.Finger(TouchPhase::Moved, {270, 540});
  driver.Wait(0.7f);
  const float held = Height();
  driver.Finger(TouchPhase::Ended, {270, 540});
  driver.Wait(1);
  EXPECT_NEAR(Height(), held, 0.1);

  const Rect bounds = World::Get().FindComponent<MapCamera>()->Bounds;
  // Far more than the map's length, so that the edge of the view must come to rest on the bound
  // itself.
  Input::Get().ReportWheel(200);
  driver.Wait(2);
  EXPECT_NEAR(View().View().max.y, bounds.max.y, 1e-3);
  Input::Get().ReportWheel(-200);
  driver.Wait(2);
  EXPECT_NEAR(View().View().min.y, bounds.min.y, 1e-3);
}

TEST_F(CampaignTest, TouchesThatBelongToAPageOrAnotherPanelLeaveTheMapStill) {
  ClearLevels(2);
  PLAY("tap Level 3\n wait 0.5");
  const float height = Height();
  // The finger comes down while the popup is open and moves only after Escape has closed it. The
  // touch still belongs to the page, so moving from 700 to 300 must not drag the map.
  driver.Finger(TouchPhase::Began, {10, 700});
  PLAY("wait 0.1\n key Escape\n wait 0.5\n expect page == default");
  driver.Finger(TouchPhase::Moved, {10, 300});
  driver.Step();
  driver.Finger(TouchPhase::Ended, {10, 300});
  PLAY("wait 0.5\n tap Boss\n drag 270 250 270 450 0.2\n tap Campaign\n wait 1");
  EXPECT_EQ(Height(), height);

  // In scripts y grows downwards, while for the driver's own drags it grows upwards: 250 to 450
  // raises the view here, as 600 to 400 does in the test before.
  PLAY("drag 270 250 270 450 0.2");
  EXPECT_GT(Height(), height);
}

TEST_F(CampaignTest, WithoutConfirmationTheMarkerWalksToTheLevelBeforeItsPopupOpens) {
  for (const bool curved : {true, false}) {
    ClearLevels(2);
    // Set after ClearLevels, whose restart builds the map anew.
    Map().IsConfirmationEnabled = false;
    Map().TranslationType = TranslationType::Walk;
    Map().WaypointsMover->Path->IsCurved = curved;

    // With two levels cleared the marker waits at level 3, so only the call for level 1 sets it
    // walking.
    LevelsMap::OnLevelSelected(4);  // Locked.
    LevelsMap::OnLevelSelected(1);
    LevelsMap::OnLevelSelected(2);  // Dropped, because the marker is on its way.
    PLAY("wait 0.2\n expect page == default\n until page == SelectLevel_Popup 2");
    EXPECT_EQ(Global::Instance->Level(), 1);
    EXPECT_EQ(Map().CharacterLevel->Number, 1);
    EXPECT_LT(glm::distance(Map().WaypointsMover->Position(), Map().GetLevel(1)->Position()), 0.2f);
  }
}

TEST_F(CampaignTest, ThePopupShowsWhatAWinGrants) {
  ClearLevels(1);
  PLAY("tap Level 1");
  LevelDataController& tables = *LevelDataController::Instance;
  tables.modeLevel.z[1] = 3;
  tables.modeLevel.n[1] = 1.25f;
  tables.modeLevel.o[1] = 2;
  // Put in place after the tap on the level, since choosing a level loads its own record. The tap
  // on Hard then fills the open popup again from these values.
  auto level = std::make_shared<Level>();
  level->Reward = {{RewardKind::Gems, 7, "Diamond"}, {RewardKind::ShipPieces, 4, "Piece1"}};
  tables.levelData = level;

  PLAY("tap Hard");
  EXPECT_THAT(ShownRewards(), ElementsAre("3000", "12", "7", "8"));
  // Once the level has a star on this difficulty, the gems and ship pieces are no longer offered,
  // and the other two amounts shrink.
  Progress().HardStar[0][0] = 1;
  PLAY("tap Hard");
  EXPECT_THAT(ShownRewards(), ElementsAre("250", "2"));
}

TEST_F(CampaignTest, TheSupplyDialogSellsItemsAndTrialFlightsForGold) {
  PLAY(R"(wait 0.5
          set Player.TotalCoin 3801
          set Player.SpecialItems.0 0
          set Player.SpecialItems.1 0
          set Player.SpecialItemsUsed.1 1)");
  UIServer::main->ShowPage("LevelInfoPopup");
  // Trial flight is marked as used, so the tap puts it back in stock. The gold then goes from 3801
  // to 801 for ship 6 and to 1 for the supply, which is marked as used at once. Ship 6 is not sold
  // twice, and ship 2 is refused for want of gold.
  PLAY(R"(tap Trial flight
          expect Player.SpecialItems.1 == 1
          tap Trial ship 6
          tap Yes
          expect Player.TotalCoin == 801
          tap Supply 1
          tap Yes
          expect Player.TotalCoin == 1
          expect Player.SpecialItemsUsed.0 == 1
          tap Trial ship 6
          expect Player.NumberOfTryShip.5 == 1
          tap Trial ship 2
          tap Yes
          see Your golds are not enough
          tap OK
          expect page == LevelInfoPopup)");
}

TEST_F(CampaignTest, EndlessMissionsCountEnemiesAndKeepTheBestWave) {
  // The larger number comes first, so that a mission that merely kept the latest would end at 12.
  // Mission 2 adds up, 15 + 12 = 27, while mission 3 keeps the best, 15.
  for (const int number : {15, 12}) {
    EndLessUIMode::CheckMission(2, number);
    EndLessUIMode::CheckMission(3, number);
  }
  EXPECT_EQ(Progress().EndLessMission[1].process, 0);
  EXPECT_EQ(Progress().EndLessMission[2].process, 27);
  EXPECT_EQ(Progress().EndLessMission[3].process, 15);
}

TEST_F(CampaignTest, EveryWayIntoALevelLoadsTheCampaignsRecord) {
  ClearLevels(2);
  const auto waves = [] { return LevelDataController::Instance->levelData->waves.size(); };
  Global::Instance->SetLevel(1);
  const size_t campaignWaves = waves();

  const std::function<void()> ways[] = {
      [] { World::Get().FindComponent<MainUIController>()->OnCLickPlayZone(1); },
      [] { World::Get().FindComponent<StageUI>()->OnLevelSelect(0, 0, false); },
      [] { LevelsMap::GoToLevel(1); }};
  for (const auto& enter : ways) {
    // Leaves an endless record loaded before each way in; the assertion makes sure that its wave
    // count differs, or a way that loaded nothing would pass.
    Global::Instance->Type = GameType::Endless;
    Global::Instance->SetLevel(1);
    ASSERT_NE(waves(), campaignWaves);
    enter();
    EXPECT_EQ(waves(), campaignWaves);
    PLAY("expect page == SelectLevel_Popup\n tap Close");
  }
}

TEST_F(CampaignTest, WithoutTheGamesRecordsTheMapKeepsItsStarsInTheSettings) {
  ClearLevels(0);
  LevelsMap::OverrideMapProgressManager(nullptr);
  // Had this counted, level 3 would be open below. The later, poorer result for level 1 must not
  // replace its 2 stars either.
  LevelsMap::CompleteLevel(2, 3);  // Locked.
  LevelsMap::CompleteLevel(1, 2);
  LevelsMap::CompleteLevel(1, 1);

  EXPECT_EQ(Map().GetLevel(1)->StarsCount, 2);
  EXPECT_FALSE(Map().GetLevel(2)->IsLocked);
  EXPECT_TRUE(Map().GetLevel(3)->IsLocked);
}

TEST_F(CampaignTest, AQuickChoiceOfBossAndDifficultyHoldsAndIsPaidForOnce) {
  Progress().CurrentLevel = 21;
  Progress().BossStar[1][1] = 1;
  // Without free entries the battle has to be paid for in diamonds.
  Progress().NumberFreeBossMode = 0;
  PLAY("set Player.TotalDiamond 100\n restart");
  World::Get().FindComponent<MainUIController>()->SwitchScreen(MainUIController::kBoss);
  PLAY("tap Next\n tap Hard\n wait 1\n tap Go");

  // The second press comes before the scene has changed. One charge of 15 leaves 85 of the 100
  // diamonds; a second would leave 70.
  for (int press = 0; press < 2; ++press) MessagePopup::instance->btnYes->onPress();

  PLAY("until scene == Game 1\n expect Global.BossNumber == 2\n expect Global.Mode == Hard");
  PLAY("expect Player.TotalDiamond == 85");
}

TEST_F(CampaignTest, BossesOpenAfterAPauseThatKeepsAChoiceMadeMeanwhile) {
  Progress().CurrentLevel = 11;
  Progress().BossStar[0][1] = 1;
  PLAY("restart");
  BossModeUI& panel = *World::Get().FindComponent<BossModeUI>();
  const LanguageKey language = Global::Instance->currentLanguage;
  // The menu's captions name the bosses before the panel is first shown.
  EXPECT_EQ(panel.bossNames[3], language.boss4_name);
  // The names repeat after four, so entry 7 has the same one as entry 3.
  EXPECT_EQ(panel.bossNames[7], language.boss4_name);

  World::Get().FindComponent<MainUIController>()->SwitchScreen(MainUIController::kBoss);
  // Hard is chosen while the boss is still closed, at 0.2 s. When it opens shortly afterwards, the
  // panel must not fall back to another difficulty.
  PLAY("wait 0.2\n expect Data.BossStar.0.0 == 0\n see Pass level 10\n tap Hard\n wait 0.3");
  PLAY("expect Data.BossStar.0.0 == 1\n absent Pass level 10\n expect Global.Mode == Hard");
  // Only the first boss opens at this level, and its opening is saved, as the restart shows.
  PLAY("expect Data.BossStar.1.0 == 0\n restart\n expect Data.BossStar.0.0 == 1");

  World::Get().FindComponent<MainUIController>()->SwitchScreen(MainUIController::kBoss);
  PLAY("wait 0.6\n tap Next\n tap Next\n tap Next\n tap Next");
  EXPECT_EQ(World::Get().FindComponent<BossModeUI>()->bossName->text, language.boss1_name);
}

}  // namespace
}  // namespace ember
