// A fixture with the player's ship on station in a real battle that sends no waves.
#pragma once

#include <fmt/format.h>

#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "engine/physics/collider.h"
#include "support/game_test.h"

namespace ember {

// Puts a chosen ship into a campaign battle and then takes over from the battle's own course.
// Launch writes the choice into the global and saved data before the battle starts, then stops the
// timed work, sets the state by hand and places the ship. Tests add dummies after that and read a
// weapon's damage from the hit points they lose.
class ShipTest : public GameTest {
 protected:
  static constexpr Vec2 kStation{0, -5};
  static constexpr float kDummyHP = 100000;

  static PlayerData& Player() { return DataController::Instance->Player; }
  static GameController& Battle() { return *GameController::Instance; }
  static PlayerAircraft& Ship() { return *UnitController::Instance->SamplePlayer; }

  // At that level, and holding its fire.
  void Launch(int number = ship_id::kKestrel, CharacterClass shipClass = CharacterClass::D,
              int level = 1) {
    Global::Instance->ShipSelected = number;
    // Ship numbers count from 1 and these arrays from 0, so ship 1 has entry 0.
    Player().PlayerAircraftLevels[number - 1] = level;
    Player().PlayerClass[number - 1] = shipClass;
    PLAY("battle campaign 1 easy\n wait 0.7");
    Battle().StopAllTimed();
    Battle().SetState(GameState::IsPlaying);
    Ship().SetPosition(kStation);
    driver.Step();
  }

  // An enemy that stands still and never fires.
  static BaseEnemy& AddDummy(Vec2 position, float radius = 1.1f) {
    Object& body = UnitController::Field()->AddChild("Dummy", position);
    body.tag = tags::kUnit;
    body.layer = layers::kEnemyUnit;
    body.Add<CircleCollider>(radius);
    auto& dummy = body.Add<BaseEnemy>();
    dummy.Data = {.ID = enemy_id::kDart, .HP = kDummyHP, .Dame = 10, .CurrentHP = kDummyHP};
    dummy.IsActive = true;
    UnitController::Instance->lsObjInSquad.emplace_back(dummy);
    return dummy;
  }

  float DamageWithin(float seconds, BaseEnemy& dummy) {
    // Refilled at each call, so that one measurement does not carry into the next: a dummy left at
    // 99940 gives 60.
    dummy.Data.CurrentHP = kDummyHP;
    driver.Wait(seconds);
    return kDummyHP - dummy.Data.CurrentHP;
  }
};

}  // namespace ember
