/*
 * Checks the hangar's rules for choosing, offering and pricing ships as plain values, with no game
 * running. The choice is tested as one run of taps on a single object, the offers and prices as
 * separate cases.
 */
#include <gtest/gtest.h>

#include "hangar/ship_rules.h"

namespace ember {
namespace {

TEST(ShipChoice, TheSecondTapChoosesAnOwnedShipAndLaterTapsOnlyCount) {
  struct Step {
    int ship;
    bool owned;
    bool chooses;
    int dem, chosen;
    Mark mark;  // Of the ship tapped.
  };
  // The order matters, as each step starts from what the last one left. dem counts the taps in a
  // row on one ship and starts again at 1 on another: ship 4 is tapped to 3, then ship 0 begins at
  // 1.
  const Step steps[] = {
      {2, true, false, 1, 0, Mark::Offered},
      {2, true, true, 2, 2, Mark::Chosen},
      // A chosen ship is never released.
      {2, true, false, 3, 2, Mark::Chosen},
      {4, false, false, 1, 2, Mark::Shown},
      {4, false, false, 2, 2, Mark::Shown},
      // Owned too late: only the second tap chooses.
      {4, true, false, 3, 2, Mark::Offered},
      {0, true, false, 1, 2, Mark::Offered},
      {0, true, true, 2, 0, Mark::Chosen},
  };
  ShipChoice choice{.indexOfClick = 0};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "tap on " << step.ship << " to dem " << step.dem);
    EXPECT_EQ(choice.Tap(step.ship, step.owned), step.chooses);
    EXPECT_EQ(choice.dem, step.dem);
    EXPECT_EQ(choice.indexOfBtn, step.ship);
    EXPECT_EQ(choice.indexOfClick, step.chosen);
    EXPECT_EQ(choice.MarkOf(step.ship, step.owned), step.mark);
  }
  // Ship 2 was chosen until ship 0 took its place, and it is not the ship last tapped, so being
  // owned alone earns it no mark.
  EXPECT_EQ(choice.MarkOf(2, true), Mark::None);
}

TEST(ShipOffer, UpgradesWhileTheLevelCanRiseAndSaysWhyNot) {
  struct Case {
    ShipStanding ship;
    bool upgrades, purchase, hinted;
    ShipHint hint;
  };
  // A ship not owned can only be bought, and an owned one upgrades while it is below its cap. The
  // hint is hidden for a chosen ship that can still upgrade. For a ship not yet chosen, TapAgain
  // goes before anything about its class. The hint's value is compared even where it is hidden.
  const Case cases[] = {
      {{.owned = false}, false, true, false, ShipHint::TapAgain},
      {{.owned = true, .belowCap = true}, true, false, true, ShipHint::TapAgain},
      {{.owned = true, .chosen = true, .belowCap = true}, true, false, false, ShipHint::Evolve},
      {{.owned = true, .chosen = true}, false, false, true, ShipHint::Evolve},
      {{.owned = true, .chosen = true, .lastClass = true},
       false,
       false,
       true,
       ShipHint::FullyUpgraded},
      {{.owned = true, .belowCap = true, .lastClass = true}, true, false, true, ShipHint::TapAgain},
  };
  for (const auto& [ship, upgrades, purchase, hinted, hint] : cases) {
    SCOPED_TRACE(testing::Message()
                 << ship.owned << ship.chosen << ship.belowCap << ship.lastClass);
    const ShipOffer offer = OfferFor(ship);
    EXPECT_EQ(offer.upgrades, upgrades);
    EXPECT_EQ(offer.purchase, purchase);
    EXPECT_EQ(offer.hinted, hinted);
    EXPECT_EQ(offer.hint, hint);
  }
}

TEST(ShipPrices, AreTheLevelTimesAThousandGoldOrTenGemsAndNeverOverflow) {
  EXPECT_EQ(PriceOfLevel(39, ShipCurrency::Gold), 39'000);
  EXPECT_EQ(PriceOfLevel(39, ShipCurrency::Gems), 390);
  // A thousand times this level does not fit an int, so the price stops at the largest one instead
  // of wrapping round to a negative price.
  EXPECT_EQ(PriceOfLevel(std::numeric_limits<int>::max(), ShipCurrency::Gold),
            std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace ember
