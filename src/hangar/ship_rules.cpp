/*
 * Decides taps, marks, offers and prices from plain values, without touching views or the save.
 */
#include "hangar/ship_rules.h"

#include "data/records/player_data.h"

namespace ember {
namespace {

constexpr int kGoldPerLevel = 1000;
constexpr int kGemsPerLevel = 10;

}  // namespace

bool ShipChoice::Tap(int ship, bool owned) {
  if (ship != indexOfBtn) {
    indexOfBtn = ship;
    dem = 1;
    return false;
  }
  // Exactly 2, so a third tap does not choose again. Taps on an unowned ship count too, so the
  // count must be reset once it is bought.
  if (++dem != 2 || !owned) return false;
  indexOfClick = ship;
  return true;
}

Mark ShipChoice::MarkOf(int ship, bool available) const {
  if (ship == indexOfClick) return Mark::Chosen;
  if (ship == indexOfBtn) return available ? Mark::Offered : Mark::Shown;
  return Mark::None;
}

ShipOffer OfferFor(const ShipStanding& ship) {
  ShipOffer offer{.upgrades = ship.owned && ship.belowCap, .purchase = !ship.owned};
  // The chosen ship's hint says why it cannot rise; its upgrade controls need none.
  offer.hinted = ship.owned && !(ship.chosen && offer.upgrades);
  if (!ship.chosen) {
    offer.hint = ShipHint::TapAgain;
  } else {
    offer.hint = ship.lastClass ? ShipHint::FullyUpgraded : ShipHint::Evolve;
  }
  return offer;
}

int PriceOfLevel(int level, ShipCurrency payment) {
  int price = 0;
  // The product is formed in 64 bits, so a huge level cannot overflow before the clamp. Level 5
  // costs 5000 gold or 50 gems.
  AddClamped(price,
             std::int64_t{level} * (payment == ShipCurrency::Gems ? kGemsPerLevel : kGoldPerLevel));
  return price;
}

}  // namespace ember
