/*
 * Flies one battle several times and compares a fingerprint of each flight. The same seed must
 * give the same number even after extra draws from the cosmetic generator, and another seed a
 * different one.
 */
#include <gtest/gtest.h>

#include <bit>

#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "pilot/script.h"

namespace ember {
namespace {

// Folds every frame's positions, hit points and score into one number.
class Chronicle : public Component {
 public:
  uint64_t hash = 0;

  void LateUpdate() override {
    Physics::Get().ForEachCollider(LayerMask::All(), [this](const Collider& body) {
      Note(body.Position().x);
      Note(body.Position().y);
    });
    const UnitController& units = *UnitController::Instance;
    for (const BaseEnemy* enemy : units.lsObjInSquad) Note(enemy->Data.CurrentHP);
    Note(units.SamplePlayer->Data.CurrentHP);
    Note(static_cast<float>(GameController::Instance->Game.Score));
  }

 private:
  // Mixes the exact bits of the value into the hash so far, so the smallest difference counts and
  // so does the order. Colliders and enemies must therefore be visited in the same order in each
  // run.
  void Note(float value) { hash = Random(hash ^ std::bit_cast<uint32_t>(value)).Bits(); }
};

uint64_t HashOfBattle(uint64_t seed, int cosmeticDraws) {
  pilot::Driver driver({.seed = seed, .date = DateTime::FromDate(2027, 3, 5)});
  for (int i = 0; i < cosmeticDraws; ++i) CosmeticRandom().Bits();
  EXPECT_EQ(pilot::Play(driver, "battle campaign 2 easy"), std::nullopt);
  const auto& chronicle = World::Get().SceneRoot().Add<Chronicle>();
  EXPECT_EQ(pilot::Play(driver, "fly 30"), std::nullopt);
  // Guards against two empty battles that would agree for no good reason.
  EXPECT_GT(GameController::Instance->Game.Score, 0);
  return chronicle.hash;
}

TEST(DeterminismTest, OneSeedGivesOneBattleWhateverTheParticlesDo) {
  const uint64_t battle = HashOfBattle(7, 0);
  EXPECT_EQ(HashOfBattle(7, 13), battle);
  EXPECT_NE(HashOfBattle(8, 0), battle);
}

}  // namespace
}  // namespace ember
