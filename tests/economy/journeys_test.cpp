// The gifts, the shop and the quests through their real controls, at the amounts in the real
// tables.

#include <numeric>

#include "data/tables/level_data_controller.h"
#include "economy/economy_test.h"
#include "economy/gifts/gift_tables.h"
#include "economy/quests/quest_controller.h"
#include "economy/shop/shop_config.h"

namespace ember {
namespace {

class EconomyJourney : public EconomyTest {
 protected:
  // Piece kinds are summed over the whole list, so a gain shows up whichever entry it lands in. A
  // kind without a branch is answered with the count of equipment, so a prize of Energy needs its
  // own branch before it can be checked.
  static int StockOf(RewardKind kind) {
    const auto sum = [](const auto& stock) { return std::reduce(stock.begin(), stock.end()); };
    if (kind == RewardKind::Gold) return Player().TotalCoin;
    if (kind == RewardKind::Gems) return Player().TotalDiamond;
    if (kind == RewardKind::ShipPieces) return sum(Player().AirPlanePiece);
    if (kind == RewardKind::DronePieces) return Player().DronePiece;
    if (kind == RewardKind::PowerUpItem) return sum(Player().SpecialItems);
    return std::ssize(Player().EquipWeapon) + std::ssize(Player().EquipAmor);
  }

  // Compares the stock before and after the whole script, so a restart or a payment anywhere in
  // the script counts towards the gain.
  void ExpectGain(RewardKind kind, int gain, const std::string& script) {
    const int before = StockOf(kind);
    PLAY(script);
    EXPECT_EQ(StockOf(kind) - before, gain) << script;
  }

  // Also closes the reveal.
  void ExpectPaid(const RewardInfo& prize, const std::string& script) {
    // The added lines wait for the REWARD screen, so a prize that is paid without being shown
    // fails too.
    ExpectGain(prize.id, prize.number,
               script + "\n await 3 REWARD\n wait 0.5\n lint\n tap OK\n wait 0.3");
  }
  void ExpectNotPaid(const RewardInfo& prize, const std::string& script) {
    // Watches only the stock of this prize's kind.
    ExpectGain(prize.id, 0, script);
  }
};

TEST_F(EconomyJourney, TheDailyGiftClimbsWithEachDayPlayedAndWrapsAfterThirty) {
  // The expected prizes are read from the same table as the game's, so new amounts in it don't
  // break the test.
  const auto gifts = LoadPrizeTable<DailyConfig>(DailyConfig::kPath).value().dailyRewardConfig;
  ExpectPaid(gifts[0], "tap Daily Gift\n wait 0.5\n lint\n tap Claim");
  ExpectNotPaid(gifts[0], "restart\n expect Data.isNewDaily == false");

  // Four days pass, yet the second gift is due: days played count, not days on the calendar.
  ExpectPaid(gifts[1], "restart 2027-03-09\n tap Daily Gift\n tap Claim");
  PLAY("expect Data.numberOfDaily == 1\n set Data.numberOfDaily 28");
  // The counter starts from zero. The new day moves it from 28 to 29, the thirtieth gift, and the
  // day after brings it back to 0.
  ExpectPaid(gifts[29], "restart 2027-03-10\n tap Daily Gift\n tap Claim");
  ExpectPaid(gifts[0], "restart 2027-03-11\n tap Daily Gift\n tap Claim");
  PLAY("expect Data.numberOfDaily == 0\n tap Close\n expect page == default");
}

TEST_F(EconomyJourney, AnOnlineGiftOpensOnceItsTimeIsPassedAndPaysOnceADay) {
  const auto gifts = LoadPrizeTable<ListReward>(ListReward::kPath).value().listGiftReward;
  // Gift 1 needs more than 300 seconds. It is tapped too early and again at exactly 300, and
  // neither tap pays; at 05:01 it does.
  ExpectNotPaid(gifts[0], R"(wait 0.5
                             set Data.TimeOnlineInday 297
                             tap Online Gifts
                             wait 0.5
                             lint
                             tap Gift 1
                             until Data.TimeOnlineInday == 300 5
                             tap Gift 1)");
  ExpectPaid(gifts[0], "await 2 05:01\n tap Gift 1");
  // Both the claim and the time online must outlast the restart.
  ExpectNotPaid(gifts[0], R"(restart
                             expect Data.TimeOnlineInday > 300
                             tap Online Gifts
                             see Claimed
                             tap Gift 1)");

  // The time runs on from day to day, so the next day's gifts are open at once.
  PLAY("set Data.TimeOnlineInday 2700\n restart 2027-03-06\n tap Online Gifts\n absent Claimed");
  ExpectPaid(gifts[0], "tap Gift 1");
  ExpectPaid(gifts[1], "tap Gift 2");
  ExpectNotPaid(gifts[4], "tap Gift 5");
  // 7540 seconds are 125 minutes and 40 seconds, shown without hours. The last digit is left out
  // because the clock runs on.
  ExpectPaid(gifts[4], "set Data.TimeOnlineInday 7540\n wait 0.1\n see 125:4\n tap Gift 5");
}

TEST_F(EconomyJourney, EveryItemOfTheShopSellsForExactlyItsPrice) {
  const ListShopConfig shop = LoadPrizeTable<ListShopConfig>("Stats/ShopConfig").value();
  for (const ShopConfigItem& item : shop.items) {
    const std::string tap = "tap " + item.namePackge;
    PLAY("tap Shop\n wait 0.6\n lint");
    // Starts one gem short of the price, which must be refused. The increment further down makes
    // it exact, so a sale has to leave 0 gems.
    Player().TotalDiamond = static_cast<int>(item.price) - 1;
    ExpectNotPaid(item.Goods(), tap + "\n see Your gems are not enough !\n tap OK");
    ++Player().TotalDiamond;
    // Declining the purchase must cost nothing.
    ExpectGain(RewardKind::Gems, 0, tap + "\n see Do you want to buy ?\n tap No");
    ExpectPaid(item.Goods(), tap + "\n tap Yes");
    PLAY("expect page == default");
    // The goods are counted on both sides of the restart, so a gain of 0 means that the purchase
    // was saved.
    ExpectNotPaid(item.Goods(), "restart\n expect Player.TotalDiamond == 0");
  }
}

TEST_F(EconomyJourney, AVideoPaysFreeGemsUnlessItsOfferIsSwitchedOff) {
  // This payment shows no REWARD screen, so ExpectPaid would wait in vain. The 15 gems are the
  // total for the whole script: the try with the offer switched off adds nothing, and the restart
  // at the end shows that they were saved.
  ExpectGain(RewardKind::Gems, 15, R"(tap Shop
                                      tap Packs
                                      wait 0.6
                                      see Unavailable
                                      lint
                                      tap Gems
                                      lint
                                      set Global.isReward_by_diamond false
                                      tap Free Gems
                                      see Ads is not ready !
                                      tap OK
                                      set Global.isReward_by_diamond true
                                      tap Free Gems
                                      see a short video to reward a gift(15 gem)
                                      tap Watch a video
                                      wait 7
                                      absent REWARD
                                      restart)");
}

TEST_F(EconomyJourney, ADailyQuestPaysOnceAndStartsAgainOnTheNextDay) {
  // A copy, so that it stays valid through the restarts in the scripts.
  const QuestInfo quest = LevelDataController::Instance->dailyQuest.listQuestInfo[0];
  const std::string claim = "tap Claim Clear the Skies";
  // One short of the target, so the first claim must fail and a single enemy completes the quest.
  Progress().DailyMission[0].process = quest.target - 1;
  PLAY(fmt::format("tap Quests\n wait 0.6\n lint\n see {}/{}", quest.target - 1, quest.target));
  ExpectNotPaid(quest.reward, claim);

  // The last enemy comes from a real battle.
  PLAY("battle campaign 1 easy\n fly 25\n restart\n tap Quests");
  ExpectPaid(quest.reward, claim);
  ExpectNotPaid(quest.reward, "see Claimed\n" + claim);
  // A process of -1 marks a quest whose reward was claimed. The next day sets it back to 0.
  PLAY("restart\n expect Data.DailyMission.0.process == -1");
  ExpectNotPaid(quest.reward, "restart 2027-03-06\n tap Quests\n wait 0.6\n absent Claimed");
  PLAY(fmt::format("see 0/{}", quest.target));
}

TEST_F(EconomyJourney, AnAchievementPaysStepByStep) {
  const QuestInfo ace = LevelDataController::Instance->achieQuest.listQuestInfo[0];
  const std::vector<int> targets = QuestController::ListStringSplit(ace.target_add);
  const std::vector<int> amounts = QuestController::ListStringSplit(ace.reward_add);
  // One past the second target, so two steps can be claimed at once and the third can't. Claiming
  // doesn't use up the count: the page goes on to show the same number against the next target.
  const int count = Progress().AchieventMission[0].process = targets[1] + 1;
  // The kind comes from the quest, but the amount from the list of steps.
  ExpectPaid({ace.reward.id, amounts[0]},
             "tap Quests\n tap Achievements\n wait 0.6\n lint\n tap Claim Ace");
  PLAY(fmt::format("see {}/{}", count, targets[1]));

  // The back key closes the reveal, and nothing else.
  ExpectGain(ace.reward.id, amounts[1], "tap Claim Ace\n wait 0.5\n key Escape\n wait 0.3");
  PLAY(fmt::format("absent REWARD\n expect page == default\n see {}/{}", count, targets[2]));
  ExpectNotPaid(ace.reward, "tap Claim Ace");

  // The screen always opens on the daily quests.
  PLAY("tap Home\n tap Quests\n see Daily Patrol");
  // Two steps were claimed, and unlike the daily quests they outlast the change of day.
  PLAY("restart 2027-03-06\n expect Data.AchieventMission.0.levelMission == 2");
}

}  // namespace
}  // namespace ember
