// The six ships stay close in firepower all the way up, not only when they are new.

#include <fmt/ranges.h>

#include <array>

#include "hangar/fleet.h"
#include "support/ship_test.h"

namespace ember {
namespace {

using Fleet = ShipTest;

// Levels add different amounts of attack to different ships, so the gap could open with them.
TEST_F(Fleet, NoShipDealsTwiceTheDamageOfAnotherAtTheTopOfItsClass) {
  constexpr float kSeconds = 12;
  for (int shipClass = 0; shipClass < kShipClassCount; ++shipClass) {
    std::array<float, kShipCount> perSecond{};
    for (int ship = 0; ship < kShipCount; ++ship) {
      const auto rank = static_cast<CharacterClass>(shipClass);
      Launch(ship + 1, rank, LevelCap(rank));
      BaseEnemy& dummy = AddDummy({0, 2});
      Ship().Attack(0);
      driver.Wait(3);
      perSecond[ship] = std::round(DamageWithin(kSeconds, dummy) / kSeconds);
    }
    const std::string figures = fmt::format("{}", perSecond);
    RecordProperty(fmt::format("class{}", "DCBA"[shipClass]), figures);
    EXPECT_GT(std::ranges::min(perSecond), 0) << figures;
    EXPECT_LT(std::ranges::max(perSecond), 2 * std::ranges::min(perSecond)) << figures;
  }
}

}  // namespace
}  // namespace ember
