/*
 * Puts the player's ship through launch, steering, damage, pickups, death and revive, and reads
 * its state after each. Steering goes through reported touches, one frame apiece, so it takes the
 * same path as a finger on the screen. The ship moves by the distance a finger travels, not to the
 * finger, which is why expected positions are sums of steps from its station at (0, -5). Launch
 * begins a new battle, so loops call it again for each case.
 */
#include "battle/field/ui_controller.h"
#include "battle/power_ups/items.h"
#include "battle/ship/player_movement_controller.h"
#include "battle/ship/player_skill.h"
#include "engine/core/world.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/ui_server.h"
#include "support/ship_test.h"
#include "weapons/object_pool.h"
#include "weapons/patterns/bullet_pattern.h"

namespace ember {
namespace {

class PlayerShipTest : public ShipTest {
 protected:
  // Takes a point of the playfield and reports it as a pixel, then runs one frame so that the ship
  // has reacted when the call returns.
  void Touch(TouchPhase phase, Vec2 point, int finger = 0) {
    Input::Get().ReportTouch(finger, phase, Battle().MainCamera->WorldToScreen(point));
    driver.Step();
  }

  // Returns a result instead of a bool, so a failed check prints where the ship really is.
  static testing::AssertionResult ShipIsAt(Vec2 point) {
    const Vec2 at = Ship().Position();
    if (glm::distance(at, point) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << at.x << ", " << at.y;
  }

  // Dies, and waits until the revive would be offered.
  void Die() {
    // A hit of the full hit points kills whatever is left. The waits add up to 4.5 s, with the
    // connection flag set shortly before the offer is due.
    Ship().OnHit(Ship().Data.HP, nullptr);
    driver.Wait(3.9f);
    DataController::isConnect = true;
    driver.Wait(0.6f);
  }

  static void Give(PowerUp kind, float value) {
    PowerUpController::Instance->ActivateItem(kind, value, Ship());
  }
};

TEST_F(PlayerShipTest, EquipmentTechnologyAndStockRaiseItsNumbers) {
  Player().Tech_Player = {0, 0, 0, 50, 20, 0, 10, 0};
  Player().hpTotal = 10.5f;
  Player().atkToltal = 5;
  Player().SpecialItemsUsed = {1, 1, 0, 0, 0};
  Launch();
  const BaseCharacterData& record = Player().currentAircraft;
  // Of 10.5 points from equipment 10 count; technology adds 50 percent and the stock item 10, and
  // the result is cut to a whole number. A base of 100 gives 110 * 1.65 = 181.5, so 181.
  EXPECT_EQ(Ship().Data.CurrentHP, std::trunc((record.HP_Base + 10) * 1.5f * 1.1f));
  // 1.32 is 1.2 from technology times 1.1 from the stock item.
  EXPECT_FLOAT_EQ(Ship().Weapon->BulletDamage, (record.Atk_Base + 5) * record.DamePercent * 1.32f);
  EXPECT_FLOAT_EQ(Ship().Weapon->FireRate, record.FireRate * 0.9f);
  EXPECT_EQ(Player().SpecialItemsUsed, (std::array{0, 0, 0, 0, 0}));
}

TEST_F(PlayerShipTest, FollowsTheFirstFingerInTheSameFrameAndDropsAStepOverTheEdge) {
  Launch();
  Touch(TouchPhase::Began, {-3, 0});
  Touch(TouchPhase::Moved, {-2, 1});
  // From (-3, 0) to (-2, 1) is a step of (1, 1), which takes the ship from (0, -5) to (1, -4).
  EXPECT_TRUE(ShipIsAt({1, -4}));
  // Five to the right would put the ship at x = 6, over the edge. The whole step is dropped, its
  // upward part too.
  Touch(TouchPhase::Moved, {3, 2});
  EXPECT_TRUE(ShipIsAt({1, -4}));

  Touch(TouchPhase::Began, {0, -2}, 1);
  Touch(TouchPhase::Moved, {1, -2}, 1);
  EXPECT_TRUE(ShipIsAt({1, -4}));
  // Nor once the first has lifted, until it comes down again.
  Touch(TouchPhase::Ended, {3, 2});
  driver.Step();
  Touch(TouchPhase::Moved, {0, -2}, 1);
  Touch(TouchPhase::Moved, {2, -2}, 1);
  EXPECT_TRUE(ShipIsAt({1, -4}));
  Touch(TouchPhase::Ended, {2, -2}, 1);
  // Coming down anew makes the second finger the steering one, and its step of -1 counts.
  Touch(TouchPhase::Began, {2, -2}, 1);
  Touch(TouchPhase::Moved, {1, -2}, 1);
  EXPECT_TRUE(ShipIsAt({0, -4}));
}

TEST_F(PlayerShipTest, TheShipLeansOnlyWhileAFingerSteersIt) {
  // Looks at the controller's flags and the animator's alike, as either one left set would keep
  // the ship tilted.
  const auto leans = [] {
    auto& controls = *Ship().object->Get<PlayerMovementController>();
    const bool left = controls.isLeft || controls.playerAnim->GetBool(ship_flags::kLeft);
    return left || controls.isRight || controls.playerAnim->GetBool(ship_flags::kRight);
  };
  for (const TouchPhase lift : {TouchPhase::Ended, TouchPhase::Canceled}) {
    Launch();
    Touch(TouchPhase::Began, {0, -2});
    Touch(TouchPhase::Moved, {-1, -2});
    EXPECT_TRUE(leans());
    Touch(lift, {-1, -2});
    EXPECT_FALSE(leans());
  }

  // A win while the finger still steers: the whole exit flight is flown level.
  Launch();
  Touch(TouchPhase::Began, {0, -2});
  Touch(TouchPhase::Moved, {1, -2});
  Battle().SetState(GameState::Win);
  driver.Step();
  Touch(TouchPhase::Moved, {2, -2});
  // Collects over every frame of the exit flight, since a lean at the end alone would miss a short
  // one.
  bool leaned = false;
  EXPECT_TRUE(driver.WaitFor(
      [&] {
        leaned |= leans();
        return Ship().Position().y > UIController::Playfield().max.y;
      },
      5));
  EXPECT_FALSE(leaned);
}

TEST_F(PlayerShipTest, APauseNeitherEndsADragNorLetsAFingerPutDownMeanwhileSteer) {
  Launch();
  Touch(TouchPhase::Began, {0, -2});
  Touch(TouchPhase::Moved, {1, -2});
  Battle().SetState(GameState::IsPause);
  // The finger rests during the pause, so the drag goes on from (1, -2) and the next step adds one
  // more: x = 2.
  Touch(TouchPhase::Stationary, {1, -2});
  Battle().SetState(GameState::IsPlaying);
  Touch(TouchPhase::Moved, {2, -2});
  EXPECT_TRUE(ShipIsAt({2, -5}));
  Touch(TouchPhase::Ended, {2, -2});

  Battle().SetState(GameState::IsPause);
  // Put down while paused, this finger steers nothing after the pause either, and the ship stays
  // where it was.
  Touch(TouchPhase::Began, {0, -2});
  Battle().SetState(GameState::IsPlaying);
  Touch(TouchPhase::Moved, {1, -2});
  Touch(TouchPhase::Moved, {2, -2});
  EXPECT_TRUE(ShipIsAt({2, -5}));
}

TEST_F(PlayerShipTest, TheCentreSettingNeedsATouchNearTheShip) {
  Launch();
  Global::Instance->isTouchCentre = true;
  // The limit lies 2 units from the ship: 2.1 is too far and the whole drag is ignored, while 1.9
  // takes hold at once and brings the ship to one unit above the finger.
  Touch(TouchPhase::Began, {2.1f, -5});
  Touch(TouchPhase::Moved, {1, -5});
  Touch(TouchPhase::Ended, {1, -5});
  EXPECT_TRUE(ShipIsAt(kStation));
  Touch(TouchPhase::Began, {1.9f, -5});
  EXPECT_TRUE(ShipIsAt({1.9f, -4}));
}

TEST_F(PlayerShipTest, RammingHurtsUnlessShieldedOrPaused) {
  Launch();
  const float full = Ship().Data.HP;
  Give(PowerUp::Shield, 1);
  const Ref<BaseEnemy> blocked = AddDummy(kStation + Vec2(0, 1.6f), 0.5f);
  driver.Wait(4.9f);
  // The rammed enemy may be gone altogether by now, so the Ref is tested before it is read.
  EXPECT_FALSE(blocked && blocked->IsActive);
  EXPECT_TRUE(Ship().shield->object->ActiveSelf());
  // Passes the 5 s that the shield lasts, so the next hit is held off by the pause alone.
  driver.Wait(0.2f);

  Battle().SetState(GameState::IsPause);
  Ship().OnHit(50, nullptr);
  Battle().SetState(GameState::IsPlaying);
  EXPECT_EQ(Ship().Data.CurrentHP, full);

  AddDummy(kStation);
  driver.Wait(0.5f);
  // Unshielded, one collision costs 30, and it is charged once.
  EXPECT_EQ(Ship().Data.CurrentHP, full - 30);
}

TEST_F(PlayerShipTest, HealingStopsAtFullAndNeverUndoesAHit) {
  Launch();
  // A reference to the live value, so each check below sees the current number.
  float& hitPoints = Ship().Data.CurrentHP;
  hitPoints = Ship().Data.HP - 5;
  Give(PowerUp::Health, 30);
  driver.Wait(1);
  EXPECT_EQ(hitPoints, Ship().Data.HP);

  hitPoints = 50;
  Give(PowerUp::Health, 30);
  driver.Wait(0.2f);
  Ship().OnHit(20, nullptr);
  driver.Wait(1);
  // Healing is added bit by bit: 50 + 30 - 20 = 60. Gliding towards a fixed goal of 80 would give
  // the lost points back.
  EXPECT_EQ(hitPoints, 60);

  Give(PowerUp::Health, 30);
  Ship().OnHit(60, nullptr);
  driver.Wait(1);
  // The hit takes all 60 before the healing has begun, and a dead ship is not healed back to life.
  EXPECT_EQ(hitPoints, 0);
}

TEST_F(PlayerShipTest, GoldIsWorthFiveIfCaughtAndReturnsEitherWay) {
  Launch();
  // The first falls close enough to the ship to be caught, the second passes it by. Both must be
  // back in the pool, and the catch pays 5 although Value says 3.
  for (const float x : {0.9f, 3.0f}) {
    auto& gold = *ObjectPool::Spawn<ItemUpgrade>("Gold", Vec2(x, 0));
    gold.Value = 3;
    gold.Activate();
  }
  driver.Wait(5.5f);
  EXPECT_EQ(Battle().Game.Gold, 5);
  EXPECT_EQ(ObjectPool::CountSpawned("Gold"), 0);
}

TEST_F(PlayerShipTest, ARevivedShipFightsOnWithHalfItsHitPoints) {
  Launch();
  Die();
  // A pause meanwhile does not take the offer away.
  UIServer::main->OnPauseButton();
  Ship().ResumeGame();
  PLAY("see continue this battle\n tap Yes");
  ASSERT_TRUE(driver.WaitFor([] { return !Ship().isDie; }, 30));
  EXPECT_EQ(Ship().Data.CurrentHP, Ship().Data.HP / 2);
  EXPECT_EQ(Battle().gameUI->HealthBars->fillAmount, 0.5f);
  // The ship is back but not yet active; within the next 7 s it has to become so and do damage
  // again.
  EXPECT_FALSE(Ship().IsActive);
  EXPECT_GT(DamageWithin(7, AddDummy({0, 2})), 0);
  EXPECT_TRUE(Ship().IsActive);
  EXPECT_EQ(Battle().State(), GameState::IsPlaying);
}

TEST_F(PlayerShipTest, AnOfferThatIsRefusedOrRunsOutLosesForGood) {
  // Refusing by button, refusing by key and letting the time run out must all end the same way.
  for (const char* answer : {"tap No", "key Escape", "wait 6.1"}) {
    Launch();
    Die();
    ASSERT_FALSE(Battle().IsDecided());
    PLAY(answer);
    driver.Step();
    const GameState lost = Battle().State();
    EXPECT_TRUE(lost == GameState::Lose || lost == GameState::AfterLose) << answer;
    // Late calls to revive or resume must not overturn the defeat.
    Ship().ReLife();
    Ship().ResumeGame();
    EXPECT_TRUE(Ship().isDie);
    EXPECT_EQ(Battle().State(), lost);
  }
}

TEST_F(PlayerShipTest, APauseCanAlwaysBeLeft) {
  for (const float hitPoints : {1.0f, 0.0f}) {
    Launch();
    // UpdateHP takes a difference, so this leaves exactly 1 or 0 points.
    Ship().UpdateHP(hitPoints - Ship().Data.HP);
    UIServer::main->OnPauseButton();
    Ship().ResumeGame();
    EXPECT_EQ(Battle().State(), GameState::IsPlaying);
    EXPECT_EQ(UIServer::main->currentPage, UIServer::kDefaultPage);
    // Leaving the pause must not make a ship that is already down visible again.
    EXPECT_EQ(Ship().AvataObj->ActiveSelf(), hitPoints > 0);
  }
}

TEST_F(PlayerShipTest, SomeShipsSkillIconsAreDrawnSmaller) {
  constexpr float kIconScales[] = {1, 1, 1, 0.8f, 0.6f, 0.6f};
  for (int ship = 1; ship <= 6; ++ship) {
    SCOPED_TRACE(ship);
    // Set for each ship, because a launch uses up the stock and the rocket icon is needed every
    // time.
    Player().SpecialItemsUsed[static_cast<size_t>(ItemType::Rocket)] = 1;
    Launch(ship);
    const PlayerSkill& skills = *World::Get().FindComponent<PlayerSkill>();
    EXPECT_FLOAT_EQ(skills.playerIcon->object->LocalScale().x, kIconScales[ship - 1]);
    EXPECT_FLOAT_EQ(skills.rocketIcon->object->LocalScale().x, 1);
  }
}

TEST_F(PlayerShipTest, ARecordsWeaponsAreCopiedFromTheRegister) {
  Launch();
  Ship().SetUp({.BulletPattern = "0-None"});
  Ship().SetUp({.BulletPattern = "3-Fan", .BulletID = "B2", .FireRate = 3});
  Ship().SetUp({.BulletPattern = "3-Fan", .Weapons = {"", "7-Ring"}});
  const auto& patterns = Ship().bulletPatterns;
  // Neither "0-None" nor the empty name leaves a pattern behind, and the fan, named twice, is
  // there once. It still has the bullet and fire rate from the second call.
  ASSERT_EQ(patterns.size(), 2u);
  EXPECT_EQ(std::tie(patterns[0]->TotalBullets, patterns[0]->BulletID, patterns[0]->FireRate),
            std::tuple(3, "B2", 3));
  EXPECT_EQ(patterns[1]->object->name, "7-Ring");
}

}  // namespace
}  // namespace ember
