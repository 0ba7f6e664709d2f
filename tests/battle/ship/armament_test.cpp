/*
 * Measures firepower by its effect: a ship is launched, a dummy is placed in its line of fire, and
 * the damage it takes over a fixed number of seconds is compared. The comparisons run between
 * ships, classes, skills and drone levels, so new balance figures need no change here as long as
 * the relations hold. Pauses before and after a measurement let fire settle or shots in flight run
 * out. The later tests check that skills hand back the weapon settings they borrow.
 */
#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "battle/power_ups/power_up_controller.h"
#include "battle/ship/player_skill.h"
#include "battle/ship/player_skill_controller.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "support/ship_test.h"
#include "weapons/patterns/bullet_pattern.h"

namespace ember {
namespace {

constexpr Vec2 kAhead{0, 2};

using Armament = ShipTest;

TEST_F(Armament, NoShipDealsTwiceTheDamageOfAnotherInItsClass) {
  constexpr float kSeconds = 12;
  // Starts at zero, so in the lowest class a ship merely has to do some damage; after that it has
  // to beat its own figure from the class below.
  std::array<float, kShipCount> lastClass{};
  for (int shipClass = 0; shipClass < kShipClassCount; ++shipClass) {
    std::array<float, kShipCount> perSecond{};
    for (int ship = 0; ship < kShipCount; ++ship) {
      Launch(ship + 1, static_cast<CharacterClass>(shipClass));
      BaseEnemy& dummy = AddDummy(kAhead);
      Ship().Attack(0);
      driver.Wait(3);
      perSecond[ship] = std::round(DamageWithin(kSeconds, dummy) / kSeconds);
      EXPECT_GT(perSecond[ship], lastClass[ship]) << "ship " << ship + 1;

      Ship().StopFire();
      // Gives bullets already in the air time to land, so they are not taken for new fire.
      driver.Wait(3);
      EXPECT_EQ(DamageWithin(2, dummy), 0) << "ship " << ship + 1 << " fires on";
    }
    const std::string figures = fmt::format("{}", perSecond);
    RecordProperty(fmt::format("class{}", "DCBA"[shipClass]), figures);
    // With 100 a second as the weakest, 199 passes and 200 does not.
    EXPECT_LT(std::ranges::max(perSecond), 2 * std::ranges::min(perSecond)) << figures;
    lastClass = perSecond;
  }
}

TEST_F(Armament, EverySkillAddsDamageInTheLowestAndTheHighestClass) {
  constexpr float kSeconds = 8;
  for (const CharacterClass shipClass : {CharacterClass::D, CharacterClass::A}) {
    for (int ship = 1; ship <= kShipCount; ++ship) {
      Launch(ship, shipClass);
      BaseEnemy& dummy = AddDummy({0, 1});
      Ship().Attack(0);
      driver.Wait(3);
      const float plain = DamageWithin(kSeconds, dummy);
      World::Get().FindComponent<PlayerSkill>()->OnButtonPlayerSkill_Onclick();
      const float gain = DamageWithin(kSeconds, dummy) - plain;
      // Records the gain as seconds of ordinary fire: 800 plain in 8 s and 100 more with the skill
      // make 1.0 s. The limit of 0.125 is just that one second.
      RecordProperty(fmt::format("ship{}class{}", ship, static_cast<int>(shipClass)),
                     fmt::format("{:.1f} s", gain / plain * kSeconds));
      // The rocket rain spreads over the whole field, so one target gets little of it.
      EXPECT_GT(gain, plain * (ship == ship_id::kHarrier ? 0.015f : 0.125f)) << "ship " << ship;
    }
  }
}

TEST_F(Armament, EachGunDroneHitsHarderWithItsLevelAndFiresAgainAfterAStop) {
  // Drone 7 heals instead of shooting and has a test of its own below.
  for (const int drone : {1, 2, 3, 5, 6, 8}) {
    // Holds the damage at level 1 when level 10 is measured, and starts at zero so that level 1
    // has to do some.
    float weaker = 0;
    for (const int level : {1, 10}) {
      Player().currentDrone = {0, drone};
      Player().ListDrone[drone - 1] = level;
      Launch();
      BaseEnemy& dummy = AddDummy({1.8f, 0}, 0.6f);
      Ship().Attack(0);
      driver.Wait(1);
      Ship().StopFire();
      driver.Wait(2);
      // The stop has to silence the drone as well as the ship before fire is opened again.
      EXPECT_EQ(DamageWithin(2, dummy), 0) << "drone " << drone;
      Ship().Attack(0);
      const float damage = DamageWithin(5, dummy);
      EXPECT_GT(damage, weaker) << "drone " << drone;
      weaker = damage;
    }
  }
}

TEST_F(Armament, TheMenderHealsOnceInEachBurst) {
  Player().currentDrone = {7, 0};
  Player().ListDrone[6] = 1;
  Launch();
  Ship().Data.CurrentHP = 50;
  Ship().Attack(0);
  driver.Wait(11);
  // Two bursts fall within the 11 s, each worth 7 points once.
  EXPECT_EQ(Ship().Data.CurrentHP, 50 + 2 * 7);
}

TEST_F(Armament, ThePowerShotLeavesTheGunsAsTheyWere) {
  Launch();
  const BulletPattern& guns = *Ship().Weapon;
  // Reads the live pattern at each call, so the same lambda serves before, during and after the
  // skill.
  const auto settings = [&] {
    return std::tuple(guns.BulletID, guns.BulletSpeed, guns.BulletDamage);
  };
  const auto before = settings();
  auto& skills = *Ship().object->Get<PlayerSkillController>();

  skills.StartSkill(skill_id::kPowerShot, 5);
  driver.Wait(3);
  // Started again while the first is still running. The changes must not pile up: damage stays at
  // 4 times the original, not 16, and the time runs anew.
  skills.StartSkill(skill_id::kPowerShot, 5);
  EXPECT_EQ(settings(), std::tuple("B3", std::get<1>(before) / 2, std::get<2>(before) * 4));
  driver.Wait(5.1f);
  EXPECT_EQ(settings(), before);

  skills.StartSkill(skill_id::kPowerShot, 5);
  // An upgrade caught during the power shot has to outlast it. Putting back the old number at the
  // end would lose the doubling.
  PowerUpController::Instance->ActivateItem(PowerUp::AttackDame, 2, Ship());
  driver.Wait(5.1f);
  EXPECT_EQ(guns.BulletDamage, 2 * std::get<2>(before));
}

TEST_F(Armament, StockButtonsAreSpentAtTheStartAndWorkOnlyWhenCharged) {
  Player().SpecialItemsUsed = {0, 0, 0, 1, 0};
  Player().Tech_Player[tech::kCooldown] = 10;
  Launch(ship_id::kHornet);
  auto& buttons = *World::Get().FindComponent<PlayerSkill>();
  // Stock is held for the rocket alone, so the shield button is hidden; the launch has already
  // taken the rocket from the store.
  EXPECT_FALSE(buttons.shieldSkill->ActiveSelf());
  EXPECT_EQ(Player().SpecialItemsUsed[3], 0);

  BaseEnemy& dummy = AddDummy({4.4f, 2}, 0.3f);
  buttons.OnButtonRocket_Onclick();
  EXPECT_NEAR(DamageWithin(11.8f, dummy), Ship().Data.HP * 0.2f, 0.01f);
  // Slightly too early. The button is full 0.3 s later, which shows that this press was refused
  // and did not start the charge again.
  buttons.OnButtonRocket_Onclick();
  driver.Wait(0.3f);
  EXPECT_EQ(buttons.rocketImg->fillAmount, 1);

  // The rockets borrowed the pattern of the ship's own skill.
  buttons.OnButtonPlayerSkill_Onclick();
  const BulletPattern& fan = *Ship().object->Get<PlayerSkillController>()->playerSkill;
  // The ship's own skill must find the pattern without the rockets' muzzles and with its fan of
  // several bullets.
  EXPECT_TRUE(fan.MuzzlePositions.empty());
  EXPECT_GT(fan.TotalBullets, 1);
}

}  // namespace
}  // namespace ember
