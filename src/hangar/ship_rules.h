// The ship panel's rules, apart from its views: the two-tap rule of a list whose choice is never
// released, what the panel offers under the ship it shows, and the price of a level.
#pragma once

#include "hangar/hangar_view.h"

namespace ember {

// One tap shows a ship and a second chooses it, if the player owns it. Further taps only count:
// a ship stays chosen until another is.
struct ShipChoice {
  int dem = 0;                  // Taps on the highlighted ship.
  int indexOfBtn = kNoEntry;    // Highlighted.
  int indexOfClick = kNoEntry;  // Chosen.

  // True if this tap has chosen the ship.
  bool Tap(int ship, bool owned);
  // `available`: owned, or earned by stars. Only the highlighted ship can be offered.
  Mark MarkOf(int ship, bool available) const;
};

enum class ShipHint { TapAgain, Evolve, FullyUpgraded };

// What stands under the details of the ship shown.
struct ShipOffer {
  bool upgrades = false;  // The upgrade controls, which answer for the chosen ship alone.
  bool purchase = false;
  bool hinted = false;  // The hint is up.
  ShipHint hint = ShipHint::TapAgain;
};

struct ShipStanding {
  bool owned = false;
  bool chosen = false;
  bool belowCap = false;   // Its level can still rise in its class.
  bool lastClass = false;  // It cannot evolve any further.
};

ShipOffer OfferFor(const ShipStanding& ship);

// What a ship's level is paid with.
enum class ShipCurrency { Gold, Gems };

// Of the level after `level`.
int PriceOfLevel(int level, ShipCurrency payment);

}  // namespace ember
