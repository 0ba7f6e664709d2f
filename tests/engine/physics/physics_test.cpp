/*
 * Places colliders on two layers, steps the engine and checks who was told of whom. Every placed
 * object carries a Sensor that notes the names it meets, in order, and can react in the middle of
 * the contact. Bullets are small circles marked as projectiles, which are also checked along the
 * way they moved; other shapes meet only what they overlap at a step. Shape queries, ray casts and
 * the motion of bodies are checked by worked numbers.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

constexpr Layer kOurs{1};
constexpr Layer kTheirs{2};
// Thin enough for a fast bullet to be on one side of it in one step and on the other in the next.
constexpr Vec2 kWire{0.05f, 2};

struct Sensor : Component {
  std::vector<std::string> met;
  std::function<void(Collider&)> react;

  void OnTriggerEnter(Collider& other) override {
    // Noted before reacting, since the reaction may disable or destroy the other object.
    met.push_back(other.object->name);
    if (react) react(other);
  }
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { Physics::Get().SetCollides(kOurs, {kTheirs}); }

  template <class Kind, class Size>
  Sensor& Place(std::string name, Layer layer, Vec2 position, Size size) {
    Object& object = NewObject(std::move(name), position);
    object.layer = layer;
    object.Add<Kind>(size);
    return object.Add<Sensor>();
  }
  Sensor& Target(std::string name, Vec2 position = Vec2(0)) {
    return Place<BoxCollider>(std::move(name), kTheirs, position, kWire);
  }
  Sensor& Bullet(Vec2 position = Vec2(0), Layer layer = kOurs) {
    Sensor& bullet = Place<CircleCollider>("bullet", layer, position, 0.05f);
    ColliderOf(bullet).projectile = true;
    return bullet;
  }
  static Collider& ColliderOf(const Sensor& sensor) { return *sensor.object->Get<Collider>(); }
  // Ends one life of the object and begins another, as a pool does. The move comes after enabling,
  // so it belongs to the new life.
  static void Respawn(Object& object, Vec2 position) {
    object.SetActive(false);
    object.SetActive(true);
    object.SetPosition(position);
  }
};

TEST_F(PhysicsTest, BothSidesAreToldOnceForEachContactOfCollidingLayers) {
  Sensor& ship = Place<CircleCollider>("ship", kOurs, {0, 0}, 0.5f);
  // Lies inside the ship but clear of the target, so only the layers can keep it out of the ship's
  // notes.
  Place<CircleCollider>("friend", kOurs, {0.4f, 0}, 0.01f);
  Sensor& target = Target("target");
  Step(3);
  // Leaving for one step ends the contact, so coming back counts as a second one, while staying
  // for three steps counts once.
  ship.SetPosition({2, 0});
  Step();
  ship.SetPosition({0, 0});
  Step(3);
  EXPECT_THAT(ship.met, ElementsAre("target", "target"));
  EXPECT_THAT(target.met, ElementsAre("ship", "ship"));
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsPlacement) {
  Collider& box = ColliderOf(Place<BoxCollider>("box", kOurs, {0, 0}, Vec2(4, 1)));
  box.object->SetRotation(45);
  Collider& capsule = ColliderOf(Place<CapsuleCollider>("capsule", kOurs, {10, 0}, Vec2(1, 2)));
  capsule.object->SetLocalScale({-2, 2});
  Collider& circle = ColliderOf(Place<CircleCollider>("circle", kOurs, {20, 0}, 1.0f));
  circle.offset = {0, 1};
  circle.object->SetLocalScale(2);
  // The points lie just inside or outside. (1.3, 1.3) is 1.84 along the turned box, whose half
  // length is 2; (1.3, -1.3) is as far across it, where the half width is 0.5. The capsule,
  // mirrored and doubled, has radius 1 and reaches 2 up, so its rounded end leaves out (10.9,
  // 1.9). The circle's offset is scaled too, putting its centre at (20, 2) with radius 2.
  const std::pair<Vec2, Collider*> cases[] = {{{1.3f, 1.3f}, &box},     {{1.3f, -1.3f}, nullptr},
                                              {{10, 1.9f}, &capsule},   {{10.9f, 1}, &capsule},
                                              {{10.9f, 1.9f}, nullptr}, {{20, 3.9f}, &circle},
                                              {{21.8f, 3.8f}, nullptr}, {{20, -0.1f}, nullptr}};
  for (const auto& [point, expected] : cases) {
    EXPECT_EQ(Physics::Get().OverlapPoint(point), expected) << point.x << ", " << point.y;
  }
  EXPECT_EQ(Physics::Get().OverlapPoint({0, 0}, {kTheirs}), nullptr);
}

TEST_F(PhysicsTest, FastBulletsHitThinTargetsNearestFirst) {
  // Created before "near", so the expected order can come only from the distance along the way.
  Target("far", {2, 0});
  Target("near", {1, 0});
  Sensor& thrown = Bullet();
  // 600 units a second is 10 a frame, past both targets in a single step.
  thrown.object->Add<Body>().velocity = {600, 0};
  Sensor& selfMoved = Bullet();
  // Gives the bullet that is moved by hand a known place to be swept from.
  Step();
  selfMoved.SetPosition({2.5f, 0});
  Step(2);
  EXPECT_THAT(thrown.met, ElementsAre("near", "far"));
  EXPECT_THAT(selfMoved.met, ElementsAre("near", "far"));
}

TEST_F(PhysicsTest, JumpsAndNewLivesTouchNothingOnTheWay) {
  Sensor& target = Target("target", {1, 0});
  Sensor& ship = Place<CircleCollider>("ship", kOurs, {0, 0}, 0.1f);
  Sensor& wrapped = Bullet();
  Sensor& announced = Bullet();
  Sensor& pooled = Bullet();
  // Every shape has now been seen at x = 0, so the moves below would cross the target if they were
  // swept.
  Step();
  ship.SetPosition({2, 0});
  // A projectile too, but 9 units in one step without a Body counts as a jump, unlike the 2.5
  // units swept in the test above.
  wrapped.SetPosition({9, 0});
  announced.SetPosition({2, 0});
  // Called after the move. Without it, 2 units would be short enough to be swept.
  ColliderOf(announced).Teleported();
  Respawn(*pooled.object, {2, 0});
  Step();
  EXPECT_THAT(target.met, ElementsAre());
}

TEST_F(PhysicsTest, ANewLifeInTheSamePlaceIsANewContact) {
  Sensor& target = Target("target");
  Sensor& bullet = Bullet();
  Step(2);
  // The shapes overlap at every step, so only the change of life can make the second contact.
  Respawn(*bullet.object, {0, 0});
  Step(2);
  EXPECT_EQ(target.met.size(), 2u);
}

TEST_F(PhysicsTest, ABulletSpentOnOneTargetDoesNotReachTheNext) {
  // Four ways in which a bullet can stop being able to hit: disabled, destroyed, moved to another
  // layer, or already living again elsewhere. Both targets overlap it in the same step, so this
  // has to be noticed between two contacts.
  const std::function<void(Object&)> endings[] = {
      [](Object& bullet) { bullet.SetActive(false); }, [](Object& bullet) { bullet.Destroy(); },
      [](Object& bullet) { bullet.layer = Layer::Default; },
      [](Object& bullet) {
        Respawn(bullet, {50, 0});
      }};
  Sensor& first = Target("first");
  Sensor& second = Target("second");
  for (const auto& end : endings) {
    first.react = [&](Collider& other) { end(*other.object); };
    Bullet();
    Step(2);
  }
  EXPECT_EQ(first.met.size(), std::size(endings));
  EXPECT_THAT(second.met, ElementsAre());
}

TEST_F(PhysicsTest, ProjectilesMeetOnlyWhenOneAsksTo) {
  Sensor& theirs = Bullet({0, 0}, kTheirs);
  Bullet();
  Sensor& eraser = Bullet();
  // Bullets share one name, so this one needs its own to be told apart in the notes.
  eraser.object->name = "eraser";
  ColliderOf(eraser).meetsProjectiles = true;
  Step();
  EXPECT_THAT(theirs.met, ElementsAre("eraser"));
}

TEST_F(PhysicsTest, TheSweepFindsWhatComparingEveryPairFinds) {
  // Adds to what the constructor allowed: pairs of ours and theirs still collide and are expected
  // below.
  Physics::Get().SetCollides(kOurs, {kOurs});
  // A fixed seed gives the same circles in every run.
  Random random(7);
  std::vector<Sensor*> all;
  for (int i = 0; i < 300; ++i) {
    const Vec2 position = random.InsideUnitCircle() * 10.0f;
    // Every fiftieth circle is far larger than the rest and overlaps many that aren't its
    // neighbours in the sweep.
    const float radius = i % 50 == 0 ? 4 : random.Range(0.05f, 0.6f);
    all.push_back(
        &Place<CircleCollider>(std::to_string(i), i % 4 ? kTheirs : kOurs, position, radius));
  }
  Step();
  const auto radiusOf = [](const Sensor* each) { return ColliderOf(*each).WorldShape().radius; };
  for (const Sensor* a : all) {
    std::vector<std::string> expected;
    for (const Sensor* b : all) {
      const bool near = glm::distance(a->Position(), b->Position()) <= radiusOf(a) + radiusOf(b);
      const bool collide = a->object->layer == kOurs || b->object->layer == kOurs;
      if (a != b && near && collide) expected.push_back(b->object->name);
    }
    // Compares the order as well: contacts are expected in the order in which the objects were
    // created.
    EXPECT_EQ(a->met, expected);
  }
}

TEST_F(PhysicsTest, ARayStopsAtTheNearestSolidOfItsLayers) {
  Target("far", {0, 8});
  Place<CircleCollider>("near", kTheirs, {0.6f, 5}, 1.0f);
  Place<CircleCollider>("friend", kOurs, {0, 2}, 1.0f);
  Bullet({0, 1}, kTheirs);
  const auto cast = [](Vec2 from, float length) {
    // The direction isn't of unit length, yet the length counts in world units: 4.1 falls short of
    // the hit at 4.2.
    return Physics::Get().Raycast(from, {0, 3}, length, {kTheirs});
  };
  const std::optional<RayHit> hit = cast({0, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object->name, "near");
  // The ray passes 0.6 beside the centre of a circle of radius 1, so it enters sqrt(1 - 0.36) =
  // 0.8 below the centre, at 5 - 0.8. The friend and the projectile lie nearer but don't stop it.
  EXPECT_NEAR(hit->point.y, 4.2f, 1e-3f);
  EXPECT_FALSE(cast({0, 0}, 4.1f));
  EXPECT_FALSE(cast({-0.5f, 0}, 10));
  // A ray that begins inside a shape hits it at once.
  EXPECT_EQ(cast({0, 5}, 10).value().distance, 0);
}

TEST_F(PhysicsTest, ABodyMovesInGameTimeAndStartsANewLifeAtRest) {
  Body& body = NewObject().Add<Body>();
  body.mass = 2;
  // An impulse of 6 on a mass of 2 gives a speed of 3. The second spent at time scale 0 adds
  // neither distance nor rotation.
  body.AddImpulse({6, 0});
  body.angularVelocity = 90;
  RunFor(1);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_NEAR(body.Position().x, 3, 1e-3f);
  EXPECT_NEAR(body.object->Rotation(), 90, 1e-2f);
  Respawn(*body.object, {0, 0});
  EXPECT_EQ(body.velocity, Vec2(0));
}

}  // namespace
}  // namespace ember
