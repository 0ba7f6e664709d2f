// What each frame of each boss fight costs to simulate, with its saves.

#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "engine/host/kept_heap.h"
#include "game/figures.h"
#include "hangar/fleet.h"
#include "pilot/autopilot.h"
#include "pilot/battles.h"

namespace ember {
namespace {

// Flies the autopilot against each boss in turn and prints the time of every simulated frame. One
// driver serves all the fights; its playFrame hook is swapped for a timed step once the battle is
// entered, so the frames of entering are not counted.
constexpr float kImmortal = 1e9f;
constexpr float kLongestFight = 300;
constexpr std::array<int, 2> kDrones = {3, 8};

}  // namespace

void EnterHeavyBattle(pilot::Driver& driver, GameType type, int number, int ship) {
  PlayerData& player = DataController::Instance->Player;
  // The ship and its upgrades go into the player's data before EnterBattle. Ships count from 1 and
  // the arrays from 0, so ship 1 is entry 0.
  Global::Instance->ShipSelected = ship;
  player.PlayerAircraftLevels.at(ship - 1) = LevelCap(CharacterClass::A);
  player.PlayerClass.at(ship - 1) = CharacterClass::A;
  player.ListDrone.fill(1);
  player.currentDrone = kDrones;
  pilot::EnterBattle(driver, type, number, GameMode::Hell);
  const UnitController& units = *UnitController::Instance;
  if (!driver.WaitFor([&units] { return units.SamplePlayer != nullptr; }, 10)) {
    throw pilot::Failure("the battle has no ship");
  }
  driver.Step();
  units.SamplePlayer->Data.HP = units.SamplePlayer->Data.CurrentHP = kImmortal;
}

void MeasureBossFights() {
  KeepFreedHeap();  // As the window does.
  pilot::Driver driver({});
  for (int boss = 1; boss <= kBossCount; ++boss) {
    EnterHeavyBattle(driver, GameType::Boss, boss, boss % kShipCount + 1);
    std::vector<double> frames;
    driver.playFrame = [&frames](Engine& engine) {
      const Stopwatch watch;
      engine.Step();
      frames.push_back(watch.Milliseconds());
    };
    pilot::Fly(driver, kLongestFight);
    // The timed hook refers to frames, which dies with this pass of the loop, while the next
    // battle is entered through the same driver.
    driver.playFrame = &Engine::Step;

    // Printed after the fight, so that no output falls between its frames.
    for (int frame = 0; const double milliseconds : frames) {
      Report(fmt::format("boss {} frame {}", boss, frame++), milliseconds);
    }
  }
}

}  // namespace ember
