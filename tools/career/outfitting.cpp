/*
 * Decides from the save what can be afforded and makes the changes by tapping controls. Outfit
 * first waits out a research that is about to end, then visits the ship, the drones and the
 * equipment slots from the hangar, and finally the cards. The helpers for the hangar tap Back
 * after opening a page, so that the next one finds its controls.
 */
#include "career/outfitting.h"

#include <fmt/format.h>

#include "data/saves/data_controller.h"
#include "engine/storage/clock.h"
#include "hangar/fleet.h"
#include "hangar/upgrade_plane_ui.h"
#include "pilot/paths.h"
#include "pilot/script.h"

namespace ember::pilot {
namespace {

constexpr int kShip = 0;
// The price is this times the current level: going on from level 3 takes 3000.
constexpr int kGoldPerShipLevel = 1000;
constexpr int kPiecesPerDroneLevel = 10;
constexpr int kDroneLevelCap = 30;
// A point of attack is worth about this much hull.
constexpr float kHullPerAttack = 8;

struct Wing {
  std::string_view control;
  // Counts from 1, unlike the lists in the save, hence the `drone - 1` below.
  int drone;  // Its number.
};
// The position here is the `side` that indexes currentDrone.
constexpr Wing kWings[] = {{"Left drone", 1}, {"Right drone", 3}};

constexpr std::string_view kSlotControls[kEquipSlotCount] = {"Weapon 1", "Weapon 2", "Armour 1",
                                                             "Armour 2"};

struct Study {
  int technology;
  int stars;  // That unlock it.
};
constexpr Study kStudies[] = {{tech::kGold, 10},     {tech::kBossDamage, 30},
                              {tech::kCooldown, 50}, {tech::kHitPoints, 70},
                              {tech::kAttack, 100},  {tech::kFireRate, 200}};

const PlayerData& Player() { return DataController::Instance->Player; }
const GameData& Progress() { return DataController::Instance->Data; }

void Tap(Driver& driver, std::string_view control) {
  MustPlay(driver, fmt::format("tap {}", control));
}

// An entry of the hangar is chosen by a second tap.
void Choose(Driver& driver, std::string_view list, int number) {
  // Choosing drone 3 taps "Drone 3" twice.
  MustPlay(driver, fmt::format("tap {0} {1}\n tap {0} {1}", list, number));
}

void ImproveShip(Driver& driver) {
  // References, not copies: the conditions below must see what each tap has changed in the save.
  const CharacterClass& shipClass = Player().PlayerClass[kShip];
  const int& level = Player().PlayerAircraftLevels[kShip];
  Tap(driver, "Ships");
  const int needed = PiecesToEvolve(shipClass);
  // Evolving comes before the gold upgrades because the level cap depends on the class.
  if (needed > 0 && Player().AirPlanePiece[kShip] >= needed) {
    MustPlay(driver, "tap Evolution\n wait 0.5\n tap Evolve\n wait 3\n tap OK\n tap Close");
  }
  while (level < LevelCap(shipClass) && Player().TotalCoin >= level * kGoldPerShipLevel) {
    Tap(driver, "Upgrade with gold");
  }
  Tap(driver, "Back");
}

void ImproveDrone(Driver& driver, size_t side) {
  const auto& [control, drone] = kWings[side];
  // Leaves before any tap, so the hangar page stays as it was.
  if (Progress().TotalStar < UpgradePlaneUI::lsStarToUnlock[drone - 1]) return;
  const int& level = Player().ListDrone[drone - 1];
  Tap(driver, control);
  if (Player().currentDrone[side] != drone) Choose(driver, "Drone", drone);
  // Both drones draw on the same pieces, so the left one, improved first, has first call on them.
  while (level < kDroneLevelCap && Player().DronePiece >= level * kPiecesPerDroneLevel) {
    Tap(driver, "Upgrade with pieces");
  }
  Tap(driver, "Back");
}

void FitBestPiece(Driver& driver, int slot) {
  const std::vector<EquipData>& owned = OwnedFor(slot);
  const auto worth = [&](int index) {
    if (index == kEmptyEquipSlot) return 0.0f;
    const Strength strength = StrengthOf(owned[index], slot);
    // A piece with 10 attack and 30 hit points is worth 10 * 8 + 30 = 110; an empty slot is worth
    // 0.
    return strength.attack * kHullPerAttack + static_cast<float>(strength.hitPoints);
  };
  const int fitted = Player().EquipUsed[slot];
  // Flipping the lowest bit pairs slots 0 with 1 and 2 with 3. A piece worn in the twin slot is
  // passed over, as it cannot be fitted twice.
  const int inTwinSlot = Player().EquipUsed[slot ^ 1];
  int best = fitted;
  for (int index = 0; index < std::ssize(owned); ++index) {
    // Must be strictly better, so a tie keeps the fitted piece and costs no taps.
    if (index != inTwinSlot && worth(index) > worth(best)) best = index;
  }
  if (best == fitted) return;
  Tap(driver, kSlotControls[slot]);
  Choose(driver, "Piece", best + 1);
  Tap(driver, "Back");
}

// The least studied of those that are open.
void BeginResearch(Driver& driver) {
  std::optional<int> next;
  for (const auto& [technology, stars] : kStudies) {
    if (Progress().TotalStar < stars) continue;
    // On equal levels the earlier entry of kStudies wins, which is the one that needs fewer stars.
    if (!next || Player().Tech_Level[technology] < Player().Tech_Level[*next]) next = technology;
  }
  // CardIndex is 0 when no research is running, otherwise the technology's index plus one.
  if (!next || Progress().CardIndex != 0) return;
  MustPlay(driver, "tap Cards\n wait 1");
  // Another page than the default here is a dialog, which has to be closed before a card can be
  // tapped.
  const bool toldOfLastResearch = ReadPath("page") != "default";
  if (toldOfLastResearch) Tap(driver, "OK");
  Tap(driver, fmt::format("Research {}", *next + 1));
}

// A research that ends tells so with a dialog, which would get in the way of the next tap.
void AwaitImminentResearch(Driver& driver) {
  constexpr int kSecondsPerLevel = 120;
  constexpr float kLongestVisit = 30;
  if (Progress().CardIndex == 0) return;
  // A research takes 120 s per level. At level 3 that is 360 s; if it began 340 s ago, 20 s are
  // left and the wait is 22 s. With 30 s or more left there is no wait.
  const double left = kSecondsPerLevel * Player().Tech_Level[Progress().CardIndex - 1] -
                      Engine::Get().Clock().Now().SecondsSince(Progress().CardResearchTime);
  if (left < kLongestVisit) MustPlay(driver, fmt::format("wait {}\n tap OK", left + 2));
}

}  // namespace

void Outfit(Driver& driver) {
  driver.Wait(0.5f);
  // Must come before the first tap, or the dialog could open during the visit.
  AwaitImminentResearch(driver);
  Tap(driver, "Hangar");
  ImproveShip(driver);
  for (size_t side = 0; side < std::size(kWings); ++side) ImproveDrone(driver, side);
  for (int slot = 0; slot < kEquipSlotCount; ++slot) FitBestPiece(driver, slot);
  BeginResearch(driver);
  Tap(driver, "Home");
}

}  // namespace ember::pilot
