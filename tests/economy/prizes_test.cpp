#include <type_traits>

#include "data/saves/gem_deposit.h"
#include "economy/economy_test.h"
#include "economy/prizes.h"

namespace ember {
namespace {

// Only a GrantPrize can take a payment, and TakeGems cannot be called without keeping one.
static_assert(!std::is_copy_constructible_v<GemPayment> && !std::is_copy_assignable_v<GemPayment>);

const RewardInfo kGold{.id = RewardKind::Gold, .number = 700};

TEST_F(EconomyTest, PaidGemsLeaveTheSavedRecordWithTheirPrizeOrComeBack) {
  Player().TotalDiamond = 100;
  Player().TotalCoin = 0;
  {
    GemPayment box = TakeGems(15);
    GemPayment shop = TakeGems(5);
    EXPECT_EQ(Player().TotalDiamond, 80);
    // Another grant meanwhile keeps both payments.
    GrantPrize({.id = RewardKind::Energy, .number = 1});
    EXPECT_EQ(GemDeposit::Get().Held(), 20);

    GrantPrize(kGold, std::move(box));
    EXPECT_EQ(GemDeposit::Get().Held(), 5);
  }
  // The shop's payment went unused, so its gems are the player's again.
  EXPECT_EQ(Player().TotalDiamond, 85);
  EXPECT_EQ(GemDeposit::Get().Held(), 0);

  DataController::Instance->SaveLocal();
  driver.Restart();
  EXPECT_EQ(Player().TotalDiamond, 85);
  EXPECT_EQ(Player().TotalCoin, 700);
}

TEST_F(EconomyTest, APaymentMovedOntoAnotherGivesTheOthersGemsBack) {
  Player().TotalDiamond = 100;
  GemPayment first = TakeGems(30);
  first = TakeGems(10);
  EXPECT_EQ(Player().TotalDiamond, 90);
  EXPECT_EQ(GemDeposit::Get().Held(), 10);
  GrantPrize(kGold, std::move(first));
  driver.Restart();
  EXPECT_EQ(Player().TotalDiamond, 90);
}

}  // namespace
}  // namespace ember
