/*
 * Plays the menu scene, the boot and the changes between scenes with short scripts, then reads the
 * state of the controllers directly. A scene change destroys the hub's controller while the
 * managers, such as Global and the level tables, live on, so the tests look the controller up
 * again after a change but may keep a reference to a manager. Many waits are there to outlast a
 * fade or a move; where a test steps a single frame instead, it wants to act in the middle of one.
 */
#include <gmock/gmock.h>

#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/world.h"
#include "engine/host/device.h"
#include "screens/boot/general_controller.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/preload_ui.h"
#include "screens/dialogs/settings_menu.h"
#include "screens/home/main_menu_ui.h"
#include "screens/hub/main_ui_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

class Hub : public GameTest {
 protected:
  static MainUIController& Controller() { return *World::Get().FindComponent<MainUIController>(); }
};

TEST_F(Hub, EachButtonShowsItsPanelAloneWithItsBars) {
  MainUIController& hub = Controller();
  struct Case {
    std::string button;
    BaseScreenUI* panel;
    Object* topBar;
  };
  // Home comes last, so that the first tap on it is a real change from the shop and the second
  // one, after the loop, finds its panel shown already. A null bar means that none of the three
  // bars may show.
  const Case cases[] = {
      {"Endless", hub.EndLessUI, hub.topObj}, {"Boss", hub.BossModeUI, hub.topObj},
      {"Hangar", hub.GaraUI, nullptr},        {"Quests", hub.QuestUI, hub.questTop},
      {"Cards", hub.CardUI, nullptr},         {"Shop", hub.ShopUI, hub.shopTOp},
      {"Home", hub.StageUI, hub.topObj},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    // The wait outlasts the fade of the panel before, which would otherwise still count as active.
    PLAY("tap " + each.button + "\n wait 0.6");
    for (const Case& other : cases) {
      EXPECT_EQ(other.panel->content->object->ActiveInHierarchy(), other.panel == each.panel);
    }
    for (Object* bar : {hub.topObj, hub.questTop, hub.shopTOp}) {
      EXPECT_EQ(bar->ActiveSelf(), bar == each.topBar);
    }
    EXPECT_FALSE(BaseScreenUI::unable);
  }

  // The panel that is shown already: the tabs take the index, which names none of them.
  EXPECT_EQ(hub.lsButtonTop[MainUIController::kCampaign]->sprite, hub.spriteButtonOnpress[1]);
  PLAY("tap Home\n wait 0.6");
  // The tabs alternate between two resting pictures: 0, 2 and so on take the first, 1, 3 and so on
  // the second.
  for (size_t tab = 0; tab < hub.lsButtonTop.size(); ++tab) {
    EXPECT_EQ(hub.lsButtonTop[tab]->sprite, hub.spriteButtonUp[tab % 2]) << tab;
  }
  EXPECT_TRUE(hub.StageUI->object->ActiveSelf());
  EXPECT_EQ(hub.stageType, StageTypes::Campaign);
}

TEST_F(Hub, APanelThatIsShownWhileItFadesOutStays) {
  MainUIController& hub = Controller();
  hub.SwitchScreen(MainUIController::kEndless);
  // A single frame separates the two switches, so the second one comes while the first is still
  // under way. The fades begun earlier must neither hide the boss panel later nor leave its alpha
  // below 1.
  driver.Step();
  hub.SwitchScreen(MainUIController::kBoss);
  driver.Wait(1);
  EXPECT_TRUE(hub.BossModeUI->content->object->ActiveInHierarchy());
  EXPECT_EQ(hub.BossModeUI->content->alpha, 1);
}

TEST_F(Hub, ABossBattleLeadsBackToTheBossPanel) {
  // The type is kept in Global, which outlives the scene, and the new controller chooses its first
  // panel by it.
  PLAY("set Global.Type Boss");
  LoadingScene::Instance->ChangeScene("MainScene");
  driver.Wait(0.5f);
  EXPECT_EQ(Controller().stageType, StageTypes::BossMode);
}

// Both pace their own frames.
TEST_F(Hub, TheHubAndEveryBattleSwitchVerticalSyncOff) {
  // Switched on first, so that finding it off proves that the scene did it. It is switched on
  // again below, because the hub has just cleared it.
  SetVerticalSync(true);
  LoadingScene::Instance->ChangeScene("MainScene");
  driver.Wait(0.1f);
  EXPECT_FALSE(Device::Get().verticalSync);

  SetVerticalSync(true);
  PLAY("battle campaign 1 easy\n wait 0.1");
  EXPECT_FALSE(Device::Get().verticalSync);
}

TEST_F(Hub, CountersFollowTheRecordAndLeadToTheShop) {
  PLAY("set Player.TotalCoin 1234567");
  DataController::SetInfoUser();
  PLAY("see 1,234,567\n tap Add gems\n expect Global.shopState == Gem");
  EXPECT_EQ(Controller().stageType, StageTypes::ShopUI);
  // The sign takes no part in the grouping: the digits split into 1 and 000, and the minus goes in
  // front.
  EXPECT_EQ(MainUIController::GetFriendlyNumber(-1000), "-1,000");
}

TEST_F(Hub, AFeatureThatIsNotOfferedLeavesThePanel) {
  // Gives the start time to open the campaign panel, whose stage must still be set after the
  // refused switch.
  driver.Wait(0.5f);
  Controller().SwitchScreen(MainUIController::kComingSoon);
  PLAY("wait 0.5\n see Comming soon !\n tap OK\n expect page == default");
  EXPECT_EQ(Controller().stageType, StageTypes::Campaign);
}

TEST_F(Hub, OnlyTheFirstSceneChangeCountsAndItEndsAPause) {
  // The change has to get through although game time stands still, and the new scene must begin at
  // scale 1.
  Time::SetScale(0);
  LoadingScene::Instance->ChangeScene("ShopScene");
  // This request comes while the first is pending and is dropped; if it won, the wait for
  // ShopScene would run out.
  LoadingScene::Instance->ChangeScene("RewardScene");
  PLAY("until scene == ShopScene 1\n expect timescale == 1\n lint");
  PLAY("tap Back\n until scene == MainScene 1");
}

TEST_F(Hub, BootingAgainKeepsTheOneSetOfManagers) {
  const Ref<Global> global = Global::Instance;
  World::Get().LoadScene("Boot");
  PLAY("until scene == Boot 1\n until scene == MainScene 1");
  EXPECT_EQ(Global::Instance.Get(), global.Get());
  // If the second boot added its managers to those that were kept, the count would be 2.
  EXPECT_EQ(World::Get().KeptRoot().GetAllInChildren<GeneralController>().size(), 1u);
}

TEST_F(Hub, TheBootReadsOneTableAFrameInOrderAndThenLoadsTheMenu) {
  World::Get().LoadScene("Boot");
  // The tables survive from the boot before the test and are full, so they are emptied here,
  // before the first step starts to read them. Otherwise each frame would show six ones.
  LevelDataController& tables = *LevelDataController::Instance;
  tables.loadedEquipStats = {};
  tables.loadedEquipAmorStats = {};
  tables.modeLevel = {};
  tables.lsBackgroundConfig = {};
  tables.listbaseDroneConfig = {};
  tables.endLessQuest = {};
  // For each frame of the boot screen: which tables are read, and whether the menu is on its way
  // and the screen done.
  const auto frame = [&] {
    const bool read[] = {!tables.loadedEquipStats.listEquipW.empty(),
                         !tables.loadedEquipAmorStats.listEquipA.empty(),
                         tables.modeLevel.x[0] != 0,
                         !tables.lsBackgroundConfig.Maps.empty(),
                         !tables.listbaseDroneConfig.ListBaseDrone.empty(),
                         !tables.endLessQuest.listQuestInfo.empty()};
    std::string shown;
    for (const bool each : read) shown += each ? '1' : '0';
    // There is no PreloadUI once the menu has replaced the boot screen, hence the check for null.
    const auto* boot = World::Get().FindComponent<PreloadUI>();
    if (World::Get().IsLoading()) shown += " loading";
    if (boot != nullptr && boot->done) shown += " done";
    return shown;
  };
  std::vector<std::string> frames;
  // Six frames read a table each, so the third gives "111000". The seventh starts the load of the
  // menu, and the eighth marks the boot screen as done, which the ninth leaves as it is.
  for (int step = 0; step < 9; ++step) {
    driver.Step();
    frames.push_back(frame());
  }
  EXPECT_THAT(frames,
              testing::ElementsAre("100000", "110000", "111000", "111100", "111110", "111111",
                                   "111111 loading", "111111 loading done", "111111 loading done"));
  PLAY("until scene == MainScene 0.1");
}

TEST_F(Hub, TheBootScreensOwnSceneChangeIsAnError) {
  World::Get().LoadScene("Boot");
  driver.Step();
  testing::internal::CaptureStderr();
  // The call is reported on stderr under its own name, yet the scene still changes, as the next
  // line waits for it.
  World::Get().FindComponent<PreloadUI>()->ChangeScene("ShopScene");
  PLAY("until scene == ShopScene 0.2");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("ChangeScene"));
}

TEST_F(Hub, TheSwipeHomeSettlesOnAScreen) {
  struct Case {
    int from;
    float travel;
    float seconds;
    float stripX;  // Where the strip is let go.
    int to;
  };
  // Screens lie 850 apart with screen 2 at x = 0. After 0.2 seconds the travel decides: 80 turns
  // one page, 79 none. After 0.7 seconds the nearest screen wins: 500 / 850 = 0.59 turns a page,
  // 400 / 850 = 0.47 does not. Screens 0 and 4 are the ends, so -200 from 4 stays there, as does a
  // strip dragged out to 2600 at screen 0.
  constexpr Case kCases[] = {{2, -80, 0.2f, 0, 3},      {2, 80, 0.2f, 0, 1},
                             {4, -200, 0.2f, -1800, 4}, {2, 79, 0.2f, 79, 2},
                             {2, 500, 0.7f, 500, 1},    {2, 400, 0.7f, 400, 2},
                             {0, 900, 0.7f, 2600, 0}};
  MainMenuUI& pager = *MainMenuUI::Instance;
  for (const Case& each : kCases) {
    // A switch during a move is dropped, so the move of the case before must be over before this
    // one picks its start.
    driver.Wait(1.1f);
    HomeBottomBar::Instance->SwitchScreen(each.from);
    driver.Wait(1.1f);
    pager.OnBeginDrag({});
    driver.Wait(each.seconds);
    // The strip is placed by hand, so that its position and the finger's travel can be tested
    // apart. The drag begins at the default position, which makes the end position the travel.
    pager.screens->SetLocalPosition({each.stripX, 0});
    pager.OnEndDrag({.position = {each.travel, 0}});
    // The target differs from the expected screen in every case, so a switch that got through
    // would show.
    HomeBottomBar::Instance->SwitchScreen(each.from == 0 ? 4 : 0);  // Dropped during the move.
    driver.Wait(1.1f);

    EXPECT_EQ(HomeBottomBar::Instance->CurrentScreenIndex, each.to) << each.travel;
    // Screen 3, for example, rests at 850 * (2 - 3) = -850.
    EXPECT_NEAR(pager.screens->LocalPosition().x, 850.0f * (2 - each.to), 1) << each.travel;
  }
}

TEST_F(Hub, AFoldOutMenuThatIsReopenedWhileItFoldsStays) {
  Object& holder = World::Get().SceneRoot().AddChild("Menu");
  auto& menu = holder.Add<SettingsMenu>();
  menu.canvas = holder.AddChild("Items").Add<CanvasGroup>();
  for (const bool shown : {true, false, true}) {
    menu.OnToggleMenu();
    EXPECT_EQ(menu.isShown, shown);
    // Too short for the menu to finish folding, so the third toggle reopens it midway. The end of
    // the interrupted fold must not switch the items off later.
    driver.Wait(0.1f);
  }
  driver.Wait(0.5f);
  EXPECT_TRUE(menu.canvas->object->ActiveSelf());
  EXPECT_EQ(menu.canvas->alpha, 1);

  // With nothing to interrupt it, the fold does end by switching the items off.
  menu.OnToggleMenu();
  driver.Wait(0.5f);
  EXPECT_FALSE(menu.canvas->object->ActiveSelf());
}

TEST_F(Hub, TheStartLeavesAQuickPlayersChoiceAlone) {
  // The reference turns false when the old controller is destroyed, which is how the loop below
  // knows that the scene is gone.
  const Ref<MainUIController> old = Controller();
  LoadingScene::Instance->ChangeScene("MainScene");
  while (old) driver.Step();
  driver.Step();
  // The test is worth something only if the start has not chosen a panel yet; the player's switch
  // has to come before that choice.
  ASSERT_EQ(Controller().stageType, StageTypes::None);
  Controller().SwitchScreen(MainUIController::kShop);
  driver.Wait(1);
  EXPECT_EQ(Controller().stageType, StageTypes::ShopUI);
}

}  // namespace
}  // namespace ember
