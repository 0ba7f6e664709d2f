/*
 * Plays the screens that hand out rewards, from quests, achievements and gifts to the shop and the
 * popups, and checks what reaches the records. Most tests set up a state by writing a table, a
 * setting or a field, drive the interface with a PLAY script, and then compare the record or the
 * objects on screen. Tables written this way are followed by a restart, so that the game reads
 * them. Progress counts are also read back from the file, once from a game in a process of its
 * own.
 */
#include <gmock/gmock.h>

#include "data/saves/quest_counters.h"
#include "data/saves/save_file.h"
#include "data/shared/common.h"
#include "data/shared/main_ui_data.h"
#include "data/state/global.h"
#include "data/state/setting_keys.h"
#include "data/tables/level_data_controller.h"
#include "economy/economy_test.h"
#include "economy/gifts/daily_gift.h"
#include "economy/gifts/online_reward.h"
#include "economy/lucky_box/reward_controller.h"
#include "economy/quests/achievement.h"
#include "economy/reveal/coin_receive_popup.h"
#include "economy/reveal/comon_reward.h"
#include "economy/shop/pack_item_buy.h"
#include "economy/shop/shop_controller.h"
#include "screens/pages/ui_server.h"
#include "support/killed_game.h"

namespace ember {
namespace {

using testing::HasSubstr;

TEST_F(EconomyTest, AnEventCountsForEveryRowOfItsTypeThatIsNotClaimed) {
  // The second and the last daily quest both count victories.
  QuestCounters::CheckMission(QuestEvent::BattleWon, 1);
  // A process of -1 marks the row as claimed. Row 1 stood at 1 before this, and the second victory
  // then reaches row 4 alone, taking it from 1 to 2.
  Progress().DailyMission[1].process = -1;
  QuestCounters::CheckMission(QuestEvent::BattleWon, 1);
  std::vector<int> counts;
  for (const Mission& quest : Progress().DailyMission) counts.push_back(quest.process);
  EXPECT_THAT(counts, testing::ElementsAre(0, -1, 0, 0, 2));
}

TEST_F(EconomyTest, EveryCountOfAFrameIsInTheFileWhenTheFrameEnds) {
  // Reads the file and not the record in memory, which may be ahead of it until the frame ends.
  const auto stored = [] {
    GameData record;
    EXPECT_TRUE(ReadSave(Engine::Get().Config().home / DataController::kProgressFile, record));
    return record.AchieventMission[0].process;
  };
  const int before = stored();
  // Three enemies fall in one frame, as a beam or a bomb fells them.
  for (int fallen = 0; fallen < 3; ++fallen) {
    QuestCounters::CheckAchievement(QuestEvent::EnemyDestroyed, 1);
  }
  driver.Step();
  EXPECT_EQ(stored(), before + 3);
  EXPECT_EQ(Progress().AchieventMission[0].process, before + 3);
}

// The counts of a frame are written as it ends, so a game killed between two frames keeps every
// enemy that has fallen: the first daily quest and the first achievement count them, and in an
// endless run so does the stage's first mission.
TEST(KilledGame, KeepsEveryCountOfTheFramesThatEnded) {
  struct Case {
    std::string_view battle;
    std::vector<std::string_view> counts;
  };
  const Case cases[] = {
      {"campaign 1 easy", {"Data.DailyMission.0.process", "Data.AchieventMission.0.process"}},
      {"endless 1 easy", {"Data.EndLessMission.0.process"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.battle);
    const TemporaryFolder home;
    std::string prints;
    for (const std::string_view count : each.counts) prints += fmt::format("print {}\n", count);
    // With the time scale at 0 the counts stand still, so those printed can be compared with the
    // file. The scene is printed last: once it shows, the counts have been printed too. The long
    // wait keeps the game from ending by itself, so the file is read without an orderly exit.
    Process game(PILOT_PROGRAM, {"--home", home.Path(), "-"},
                 fmt::format("battle {}\n fly 25\n set timescale 0\n {} print scene\n pace on\n"
                             "wait 600",
                             each.battle, prints));
    ASSERT_TRUE(game.Await("scene = ")) << game.Output();
    const std::string printed = game.Output();
    GameData stored;
    ASSERT_TRUE(ReadSave(home.Path() / DataController::kProgressFile, stored));
    for (const std::string_view count : each.counts) {
      const size_t at = printed.find(fmt::format("{} = ", count));
      ASSERT_NE(at, std::string::npos) << printed;
      const int shown = std::stoi(printed.substr(at + count.size() + 3));
      EXPECT_GT(shown, 0);
      // Scripts reach this record under Data, while here the record is the root, so the prefix is
      // cut off.
      const std::optional<FieldRef> kept =
          FieldRef::Viewing(stored).Find(count.substr(std::strlen("Data.")));
      ASSERT_TRUE(kept) << count;
      EXPECT_EQ(kept->Number(), shown) << count;
    }
  }
}

TEST_F(EconomyTest, AnAchievementEndsWithTheLastStepThatHasBothATargetAndAReward) {
  QuestInfo& ace = LevelDataController::Instance->achieQuest.listQuestInfo[0];
  // The third target is no number, so the achievement ends after its second step. Nine fallen
  // enemies pass targets 1 and 2 and pay 10 + 20 = 30 gold; the third tap on Claim adds nothing,
  // and the readable fourth step is never reached.
  ace.target_add = "1/2/x/4";
  ace.reward_add = "10/20/30/40";
  QuestCounters::CheckAchievement(QuestEvent::EnemyDestroyed, 9);
  PLAY(
      "tap Quests\n tap Achievements\n tap Claim Ace\n tap OK\n tap Claim Ace\n tap OK\n"
      "see Claimed\n tap Claim Ace\n expect Player.TotalCoin == 30");
  // An ended achievement goes on counting, from 9 to 10, and stays ended.
  QuestCounters::CheckAchievement(QuestEvent::EnemyDestroyed, 1);
  EXPECT_EQ(Progress().AchieventMission[0].levelMission, -1);
  EXPECT_EQ(Progress().AchieventMission[0].process, 10);
}

TEST_F(EconomyTest, TheRevealShowsEveryGrantAndCanAlwaysBeClosed) {
  PLAY("wait 0.5");
  // The reveal has to appear, fade and close even while the game's time stands still.
  Time::SetScale(0);
  const Object& body = *Find<ComonReward>().bodyObject;
  Common::Reward({RewardKind::Gems, -1}, false);
  Common::Reward({RewardKind::Equipment, 1, "EBox_1"}, false);
  EXPECT_FALSE(body.ActiveSelf());

  Common::Reward({RewardKind::Gold, 123}, true);
  Common::Reward({RewardKind::DronePieces, 5}, true);
  PLAY("wait 0.5\n see 123\n see 5 drone pieces\n tap OK");
  // This one arrives while the overlay is fading.
  ASSERT_TRUE(body.ActiveSelf());
  Common::Reward({RewardKind::Gold, 456}, true);
  // The second showing starts a list of its own: the drone pieces of the first are gone.
  PLAY("wait 0.5\n see 456\n absent drone pieces\n tap OK\n wait 0.5");
  EXPECT_FALSE(body.ActiveSelf());
}

// The tables fail in different ways: one is missing, one is cut off after its first brace, and two
// are readable JSON whose contents the screens refuse.
TEST_F(EconomyTest, AScreenWhoseTableIsUnusableSaysSoAndTakesNothing) {
  std::filesystem::remove(TableFile("Gacha2"));
  WriteTable("ShopConfig", R"({"items": [{"idItem": 1, "number": 5, "nameIcon": "Gold"}]})");
  WriteTable("OnlineReward", "{");
  WriteTable("DailyReward", R"({"dailyRewardConfig": [{"id": 1, "number": 5, "name": "Gold"}]})");
  testing::internal::CaptureStderr();
  PLAY(
      "restart\n set Player.TotalDiamond 100\n tap Lucky Box\n wait 0.5\n"
      "see The lucky box is unavailable.");
  RewardController::Instance->OnClickRewardBtn(RewardController::kBox1);
  PLAY(
      "tap Close\n tap Daily Gift\n see The daily gift is unavailable.\n tap Close\n"
      "tap Online Gifts\n see The online gift is unavailable.\n tap Close\n"
      "tap Shop\n wait 0.5\n see The shop is unavailable.\n"
      "expect Player.TotalDiamond == 100\n expect Data.isNewDaily == true");
  const std::string log = testing::internal::GetCapturedStderr();
  for (const char* table : {"Gacha2", "ShopConfig", "OnlineReward", "DailyReward"}) {
    EXPECT_THAT(log, HasSubstr(table));
  }
}

// 14 gems are fewer than 14.5 and are refused; 15 are enough, and 14 of them are taken, leaving 1.
TEST_F(EconomyTest, AShopPriceIsComparedWithItsFractionAndChargedWithout) {
  WriteTable("ShopConfig", R"({"items": [{"namePackge": "Odd", "idItem": 1, "number": 5,
                                          "nameIcon": "Gold", "price": 14.5, "type": 1}]})");
  PLAY(
      "restart\n set Player.TotalDiamond 14\n tap Shop\n tap Odd\n see not enough\n tap OK\n"
      "set Player.TotalDiamond 15\n tap Odd\n tap Yes\n expect Player.TotalDiamond == 1");
}

TEST_F(EconomyTest, TheOnlineBadgeComesOnOnceForEachStep) {
  const Object& badge = *MainUIData::Instance->onlineNoti;
  PLAY("wait 1");
  EXPECT_FALSE(badge.ActiveSelf());
  PLAY("set Data.TimeOnlineInday 700\n wait 0.1");
  EXPECT_TRUE(badge.ActiveSelf());
  // Claiming the gift puts the badge out although the online time stays past the step.
  PLAY("tap Online Gifts\n tap Gift 1\n tap OK");
  EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(EconomyTest, TheFirstStartEverRestartsTheOnlineTimeAndEveryLaterOneEnablesTheDailyGift) {
  struct Start {
    std::string storedDate;
    bool popupSeenSinceTheClaim;
    bool claimEnabled;
    bool onlineTimeKept;
  };
  // The game's date is 5/3/2027. An empty stored date means a first start, which restarts the
  // online time and leaves the gift disabled. In the other rows the gift is enabled for today's
  // date as for an old one, unless the popup has been seen.
  const Start cases[] = {{"", false, false, false},
                         {"5/3/2027", false, true, true},
                         {"1/1/2020", false, true, true},
                         {"5/3/2027", true, false, true}};
  for (const auto& [storedDate, popupSeen, claimEnabled, timeKept] : cases) {
    SCOPED_TRACE(storedDate + (popupSeen ? ", popup seen" : ""));
    setting::kDateTime.Set(storedDate);
    Engine::Get().Settings().Flush();
    driver.Restart();
    // The check waits a moment after the menu starts.
    DailyGiftController& daily = *DailyGiftController::Instance;
    // These values are set after the restart and before the delayed check runs, so whatever
    // differs afterwards is its doing.
    daily.activeReward = false;
    daily.isClick = popupSeen;
    Progress().TimeOnlineInday = 700;
    const OnlineReward::Tile& tile = OnlineReward::Instance->tiles[0];
    tile.active->SetActive(true);
    tile.locked->SetActive(false);

    PLAY("wait 0.2");
    EXPECT_EQ(daily.activeReward, claimEnabled);
    // At least 700, because the time goes on counting during the wait.
    EXPECT_EQ(Progress().TimeOnlineInday >= 700, timeKept);
    // Only the later starts lock the tiles.
    EXPECT_EQ(tile.locked->ActiveSelf(), !storedDate.empty());
    EXPECT_EQ(tile.active->ActiveSelf(), storedDate.empty());
    EXPECT_EQ(setting::kDateTime.Get(), "5/3/2027");
  }
}

TEST_F(EconomyTest, TheShopOpensOnTheGroupAskedForAndMarksItsButtonAlone) {
  struct Opening {
    ShopState asked;
    std::array<std::string_view, ShopController::kGroupCount> looks;
  };
  const Opening cases[] = {{ShopState::Gem, {"tab_selected", "tab", "tab"}},
                           {ShopState::Gold, {"tab", "tab_selected", "tab"}}};
  const ShopController& shop = Find<ShopController>();
  for (const auto& [asked, looks] : cases) {
    SCOPED_TRACE(static_cast<int>(asked));
    // The page takes its group from this field when it opens, so it is set before the tap.
    Global::Instance->shopState = asked;
    PLAY("tap Shop\n wait 0.5");
    for (int group = 0; group < ShopController::kGroupCount; ++group) {
      EXPECT_EQ(shop.lsContent[group].button->sprite, GetSprite(looks[group])) << group;
      EXPECT_EQ(shop.lsContent[group].page->ActiveSelf(), group == static_cast<int>(asked));
    }
    PLAY("tap Home\n wait 0.5");
  }
}

TEST_F(EconomyTest, APackTileGrantsItsContentsForItsRoundedPrice) {
  PackItemBuy& tile = Find<PackItemBuy>();
  // The price of 2.5 is charged as 2: one gem is refused, while two are enough and end as 2 - 2 +
  // 25 = 25.
  tile.itemBuy = {.name = Pack::WarPack, .price = 2.5f};
  Player().SpecialItems = {};
  UIServer::main->ShowPage("TabbedShop");
  PLAY(
      "set Player.TotalDiamond 1\n wait 0.5\n tap Buy pack\n see Do you want to buy gems ?\n"
      "tap Yes\n wait 0.5\n expect page == TabbedShop\n"
      "set Player.TotalDiamond 2\n tap Buy pack\n see 15 UpPower , 25 Diamond , 15 Rocket\n"
      "tap Yes\n tap OK\n expect Player.TotalDiamond == 25");
  EXPECT_THAT(Player().SpecialItems, testing::ElementsAre(0, 15, 0, 15, 0));

  // The panel's own confirmation inherits nothing of the tile's.
  tile.shopUI->BtnBuy_OnClick(8);
  PLAY(
      "see 1 UpPower , 9999 Gold , 9 Diamond\n tap Yes\n expect page == TabbedShop\n"
      "expect Player.TotalDiamond == 25");
}

TEST_F(EconomyTest, TheOlderAchievementsShowTheStoredProgressOfUnfinishedRows) {
  setting::kLevelCurrent.Set({3, 4});
  // The stored 99999 is shown held to the row's target, as 10000/10000.
  setting::kAchievementProcessing.Set({99999});
  UIServer::main->ShowPage("Achievement");
  PLAY("tap Show\n see 10000/10000\n absent Win\n see 0/5000\n tap Hide\n absent Destroy");
}

TEST_F(EconomyTest, ReceivedCoinsFlyToTheirCounterAndThePopupClosesByItself) {
  PLAY("wait 0.5");
  UIServer::main->ShowPage("CoinReceivePopup");
  auto& popup = Find<CoinReceivePopup>();
  popup.SetUp("100", 0);
  const CoinAnim& coin = *popup.coinAnim;
  const auto arrived = [&] {
    return glm::distance(coin.Position(), coin.goldPos->Position()) < 30;
  };
  // No tap follows: the coin has 3.1 seconds to come within 30 units of its counter, and the popup
  // then closes within 3 more.
  EXPECT_TRUE(driver.WaitFor(arrived, 3.1f));
  PLAY("until page == default 3");
}

}  // namespace
}  // namespace ember
