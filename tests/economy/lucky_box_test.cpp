/*
 * Checks what a lucky box draws, when it pays and what it costs. The draw itself is tested on
 * tables, both built in memory and the game's own, by feeding in rolls from 1 to 100. The rest
 * plays the real page through scripts: the fixture writes tables with one certain prize, restarts
 * the game so that they are read, and the tests then follow gems and gold through the player's
 * record.
 */
#include <map>

#include "data/saves/save_file.h"
#include "economy/economy_test.h"
#include "economy/lucky_box/reward_controller.h"
#include "economy/prizes.h"
#include "support/killed_game.h"

namespace ember {
namespace {

// Numbers each entry by its index, so the number of a drawn prize tells which entry was chosen.
ListRewardGacha TableWithRates(std::initializer_list<int> rates) {
  ListRewardGacha table;
  for (const int rate : rates) {
    table.listGiftReward.push_back(
        {.number = static_cast<int>(table.listGiftReward.size()), .Rate = rate});
  }
  return table;
}

// The rates add up to 90: rolls 1 to 50 fall to entry 1, 51 to 80 to entry 3, and 81 to 90 to
// entry 4, which also takes the uncovered 91 to 100. Entries with a rate of 0 are passed over,
// even in first place.
TEST(GachaDraw, WalksTheRatesAndGivesWhatIsLeftOverToTheLastEntry) {
  const ListRewardGacha table = TableWithRates({0, 50, 0, 30, 10});
  const std::pair<int, int> entryByRoll[] = {{1, 1}, {50, 1}, {51, 3}, {80, 3}, {81, 4}, {100, 4}};
  for (const auto& [roll, entry] : entryByRoll)
    EXPECT_EQ(table.PrizeFor(roll).number, entry) << roll;
}

class LuckyBoxTest : public EconomyTest {
 protected:
  // Every box then pays this one prize.
  void RigBoxes(std::string_view prize) {
    for (const char* table : {"Gacha1", "Gacha2"}) {
      WriteTable(table, fmt::format(R"({{"listGiftReward": [{{{}, "Rate": 100}}]}})", prize));
    }
    PLAY("restart\n set Player.TotalDiamond 100\n tap Lucky Box\n wait 0.5");
  }
  void RigBoxesWithGold() { RigBoxes(R"("id": 1, "number": 700, "name": "Gold")"); }
};

// A hundred rolls, one of each, make a count equal to a percentage. A table whose rates fell short
// of 100 would fail here, since its last entry would be drawn more often than its rate says.
TEST_F(LuckyBoxTest, EachEntryOfTheGamesTablesIsDrawnAtExactlyItsRate) {
  for (const char* path : {"Stats/Gacha1", "Stats/Gacha2"}) {
    const ListRewardGacha table = LoadPrizeTable<ListRewardGacha>(path).value();
    std::map<std::pair<std::string, int>, int> draws;
    for (int roll = 1; roll <= 100; ++roll) {
      const RewardInfo prize = table.PrizeFor(roll);
      ++draws[{prize.name, prize.number}];
    }
    for (const RewardGacha& entry : table.listGiftReward) {
      EXPECT_EQ((draws[{entry.name, entry.number}]), entry.Rate) << path << " " << entry.name;
    }
  }
}

TEST_F(LuckyBoxTest, ABoxPaysOnceHoweverAndWheneverItsOpeningEnds) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"left alone", [] {}},
      {"page closed", [&] { PLAY("key Escape\n wait 0.5\n tap OK\n tap Lucky Box"); }},
      {"scene left", [] { World::Get().LoadScene("RewardScene"); }},
      {"focus lost", [] { Engine::Get().SetFocus(false); }},
      {"quit", [&] { driver.Restart(); }}};
  // Grows over all fifteen passes, up to 10500, because rigging the boxes again resets the gems
  // but leaves the gold alone.
  int gold = 0;
  for (const auto& [name, end] : endings) {
    // While the box slides in, before its lid gives, and between the roll and the draw.
    for (const float moment : {0.1f, 0.8f, 1.7f}) {
      SCOPED_TRACE(fmt::format("{} at {}", name, moment));
      RigBoxesWithGold();
      PLAY("tap Open for 15");
      driver.Wait(moment);
      ASSERT_EQ(Player().TotalCoin, gold);
      end();
      PLAY("wait 4\n restart");
      ASSERT_EQ(Player().TotalCoin, gold += 700);
      ASSERT_EQ(Player().TotalDiamond, 85);
    }
  }
}

// The running game shows 85 gems at once, but the file keeps 100 until the prize is stored with
// the payment. A kill therefore finds 100 and 0 or 85 and 700, never 85 and 0.
TEST_F(LuckyBoxTest, AKilledGameKeepsEitherTheGemsOrThePrize) {
  RigBoxesWithGold();
  for (const auto& [moment, gems, gold] :
       {std::tuple{0.1f, 100, 0}, {1.7f, 100, 0}, {3.0f, 85, 700}}) {
    SCOPED_TRACE(moment);
    const TemporaryFolder home;
    PlayAndKill(home.Path(),
                fmt::format("set Player.TotalDiamond 100\n tap Lucky Box\n tap Open for 15\n"
                            "expect Player.TotalDiamond == 85\n wait {}",
                            moment),
                assets.Path());
    PlayerData saved;
    ASSERT_TRUE(ReadSave(home.Path() / DataController::kPlayerFile, saved));
    EXPECT_EQ(saved.TotalDiamond, gems);
    EXPECT_EQ(saved.TotalCoin, gold);
  }
}

TEST_F(LuckyBoxTest, AVideoPaysOnePrizeOfTheFirstBoxAndTakesNothing) {
  RigBoxesWithGold();
  // A prize of 1 in the second table tells the boxes apart: 700 gold can only have come from the
  // first.
  WriteTable("Gacha2", R"({"listGiftReward": [{"id": 1, "number": 1, "Rate": 100}]})");
  PLAY(R"(restart
          set Player.TotalDiamond 0
          tap Lucky Box
          tap Free
          tap Watch a video
          await 15 REWARD
          tap OK
          wait 5
          restart
          expect Player.TotalCoin == 700
          expect Player.TotalDiamond == 0)");
}

TEST_F(LuckyBoxTest, ASecondBoxDoesNotTakeThePlaceOfTheFirst) {
  RigBoxesWithGold();
  PLAY("tap Open for 15\n wait 1.5");
  // Opening another box settles the one still rolling at once: 700 is there without a wait, and
  // the second 700 follows after its own opening.
  RewardController::Instance->OnClickRewardBtn(RewardController::kBox1);
  PLAY("expect Player.TotalCoin == 700\n wait 5\n expect Player.TotalCoin == 1400");

  // A video's free box may arrive after its page has been closed.
  PLAY("tap OK\n tap Close\n wait 0.5");
  RewardController::Instance->OnClickRewardBtn(RewardController::kFreeBox);
  // 70 gems are 100 less two boxes at 15; the free one costs nothing.
  PLAY("wait 5\n expect Player.TotalCoin == 2100\n expect Player.TotalDiamond == 70");
}

TEST_F(LuckyBoxTest, AnEntryOfAHigherKindIsOnePieceOfEquipmentOfTheClassInItsName) {
  RigBoxes(R"("id": 9, "number": 1, "name": "EBox_3")");
  Player().EquipAmor = Player().EquipWeapon = {};
  PLAY("tap Open for 45\n wait 2.6\n absent REWARD\n wait 2\n see Equipment\n tap OK\n restart");
  ASSERT_EQ(Player().EquipAmor.size() + Player().EquipWeapon.size(), 1u);
  const EquipData piece =
      (Player().EquipAmor.empty() ? Player().EquipWeapon : Player().EquipAmor)[0];
  EXPECT_EQ(piece.classEquip, 3);
  EXPECT_EQ(piece.level, 1);
}

}  // namespace
}  // namespace ember
