/*
 * Checks when callbacks, routines, timers, tweens, triggers and notifications run, and that they
 * stop when their object is destroyed, put to sleep or left behind with its scene. Probe is the
 * common tool: its lifecycle callbacks add lines to the fixture's log, and Tick first runs a
 * test's own meddling and then counts. Tests advance the engine frame by frame with Step and
 * compare the log or the counts.
 */
#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/core/mailbox.h"
#include "engine/core/notification.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

constexpr Notification<int> kPing{"Ping"};

// Writes down its callbacks, and runs `meddle` in the middle of its own pending work.
struct Probe : Component {
  explicit Probe(Lines& lines) : lines(lines) {}

  void Note(std::string_view what) { lines.push_back(object->name + std::string(what)); }

  void Awake() override { Note(".Awake"); }
  void OnEnable() override { Note(".OnEnable"); }
  void Start() override { Note(".Start"); }
  void OnDisable() override { Note(".OnDisable"); }
  void OnDestroy() override { Note(".OnDestroy"); }

  void Tick() {
    // The count comes after meddle, which may destroy this probe, so the object must outlast the
    // call it is in.
    if (meddle) meddle();
    ++ticks;
  }
  void Ping(int) { Tick(); }
  void OnTriggerEnter(Collider&) override { Tick(); }
  Routine Inner() {
    co_await NextFrame();
    Tick();
  }
  Routine Forever() {
    // Each round waits inside a nested routine, so ending the work has to drop both Inner and
    // Forever.
    for (;;) co_await Inner();
  }

  // Refers to the fixture's log, which must outlive the probe.
  Lines& lines;
  std::function<void()> meddle;
  int ticks = 0;
};

class Stepper : public Probe {
 public:
  using Probe::Probe;
  void FixedUpdate() override { Note(".FixedUpdate"); }
  void LateUpdate() override { Note(".LateUpdate"); }

 private:
  void Update() override { Note(".Update"); }
};

// Posts a ping every frame.
struct Pinger : Component {
  void Update() override { kPing.Post(1); }
};

struct LifetimeTest : EngineTest {
  // The engine goes first, because probes destroyed with it still write to lines, a member that
  // would otherwise be gone before the base class is.
  ~LifetimeTest() override { engine.reset(); }
  Lines Take() { return std::exchange(lines, {}); }
  Lines lines;
};

TEST_F(LifetimeTest, CallbacksComeInOrderAndSleepersWakeLate) {
  engine->Catalog().AddScene("Scene", [this](Object& root) {
    root.AddChild("a").Add<Stepper>(lines);
    Object& sleeper = root.AddChild("b");
    sleeper.Add<Probe>(lines);
    sleeper.SetActive(false);
  });
  World::Get().LoadScene("Scene");
  Step();
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                  "a.LateUpdate"));

  World::Get().SceneRoot().Find("a")->Destroy();
  Object& sleeper = *World::Get().SceneRoot().Find("b");
  // Awake and Start come once, on the first activation; the third pass brings only OnEnable.
  for (const bool active : {true, false, true}) {
    sleeper.SetActive(active);
    Step();
  }
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable", "b.Start",
                                  "b.OnDisable", "b.OnEnable"));
}

TEST_F(LifetimeTest, AStaleRefStaysEmptyWhenItsSlotIsReused) {
  const Ref<Probe> probe = NewObject().AddChild("child").Add<Probe>(lines);
  probe->object->Parent()->Destroy();
  // Destroying the parent empties the reference at once, before the step that frees the slot.
  EXPECT_FALSE(probe);
  Step();
  // Four new probes are there to take the freed slot, which must not make the old reference valid
  // again.
  for (int i = 0; i < 4; ++i) NewObject().Add<Probe>(lines);
  EXPECT_FALSE(probe);
  EXPECT_DEATH(probe->Tick(), "reference");
}

TEST_F(LifetimeTest, WorkMayEndItsOwnOwner) {
  using Action = std::function<void(Probe&)>;
  // At 0.001 seconds the repeating call falls due many times in a frame, so it must stop within
  // the frame and not at its end.
  const std::vector<Action> starts = {
      [](Probe& p) { p.StartRoutine(p.Forever()); },
      [](Probe& p) { p.RunTimed(p.Forever()); },
      [](Probe& p) { p.InvokeRepeating(&Probe::Tick, 0, 0.001f); },
  };
  const std::vector<Action> endings = {
      [](Probe& p) { p.object->Destroy(); },
      [](Probe& p) { p.object->Parent()->Destroy(); },
      [](Probe& p) { p.object->Parent()->EndPending(); },
      [](Probe& p) { p.StopAllRoutines(), p.StopAllTimed(), p.CancelInvoke(&Probe::Tick); },
  };
  for (const Action& start : starts) {
    for (const Action& end : endings) {
      int runs = 0;
      Probe& probe = NewObject().AddChild("child").Add<Probe>(lines);
      probe.meddle = [&] { ++runs, end(probe); };
      start(probe);
      Step(4);
      EXPECT_EQ(runs, 1);
    }
  }
}

// A tween runs on while its target sleeps; a sleeping object meets nothing and hears nothing.
TEST_F(LifetimeTest, AnObjectMayEndItselfFromItsOwnTweenTriggerOrNotification) {
  constexpr Layer kMine{1};
  constexpr Layer kOther{2};
  Physics::Get().SetCollides(kMine, {kOther});
  NewObject("pinger").Add<Pinger>();
  Object& wall = NewObject("wall");
  wall.layer = kOther;
  // Radius 1 here and 0.5 on the probe overlap at once, which gives the one trigger.
  wall.Add<CircleCollider>(1.0f);

  using Action = std::function<void(Probe&)>;
  struct Work {
    Action start;
    // Runs over four steps when the ending only puts the object to sleep: the tween updates in
    // each, the others stop after one.
    int runsWhenAsleep;
  };
  const std::vector<Work> works = {
      {[](Probe& p) { TweenMoveX(*p.object, 100, 10).OnUpdate(p, &Probe::Tick); }, 4},
      {[](Probe& p) { p.object->layer = kMine, p.object->Add<CircleCollider>(0.5f); }, 1},
      {[](Probe& p) { kPing.Observe(p, &Probe::Ping); }, 1},
  };
  const std::vector<std::pair<Action, bool>> endings = {
      {[](Probe& p) { p.object->Destroy(); }, false},
      {[](Probe& p) { p.object->Parent()->Destroy(); }, false},
      {[](Probe& p) { p.object->SetActive(false); }, true},
      {[](Probe& p) { p.object->Parent()->SetActive(false); }, true},
  };
  for (size_t w = 0; w < works.size(); ++w) {
    for (size_t e = 0; e < endings.size(); ++e) {
      int runs = 0;
      const Ref<Object> parent = NewObject();
      Probe& probe = parent->AddChild("child").Add<Probe>(lines);
      probe.meddle = [&] { ++runs, endings[e].first(probe); };
      works[w].start(probe);
      Step(4);
      EXPECT_EQ(runs, endings[e].second ? works[w].runsWhenAsleep : 1) << w << ", " << e;
      // The reference is empty where the ending already destroyed the parent; otherwise the parent
      // is removed here so that no observer is left for the next case.
      if (parent) parent->Destroy();
    }
  }
}

TEST_F(LifetimeTest, DeactivatingEndsOnlyPlainAndTiedRoutines) {
  Probe& plain = NewObject().Add<Probe>(lines);
  Probe& tied = NewObject().Add<Probe>(lines);
  Probe& timed = NewObject().Add<Probe>(lines);
  plain.StartRoutine(plain.Forever());
  // Passing the object ties the routine to its activity, while the one started without it runs on.
  tied.RunTimed(tied.Forever(), tied.object);
  RoutineHandle handle = timed.RunTimed(timed.Forever());
  for (Probe* probe : {&plain, &tied, &timed}) {
    probe->meddle = [probe] { probe->object->SetActive(false); };
  }
  Step(2);
  // Waking them must not bring their routines back.
  for (Probe* probe : {&plain, &tied}) probe->object->SetActive(true);
  Step();
  handle.Stop();
  Step();
  EXPECT_EQ(plain.ticks, 1);
  EXPECT_EQ(tied.ticks, 1);
  EXPECT_EQ(timed.ticks, 3);
}

TEST_F(LifetimeTest, ASceneTakesItsPendingWorkWithIt) {
  engine->Catalog().AddScene("Next", [](Object&) {});
  int runs = 0;
  Probe& doomed = NewObject().Add<Probe>(lines);
  doomed.meddle = [&runs] { ++runs; };
  doomed.RunTimed(doomed.Forever());
  doomed.Invoke(&Probe::Tick, 0);
  kPing.Observe(doomed, &Probe::Ping);
  // Routine, timer, observer and mailbox message are now all waiting on doomed when the scene
  // goes.
  engine->Mailbox()->Post(doomed, [&runs] { ++runs; });
  Probe& kept = NewObject().Add<Probe>(lines);
  kept.object->KeepAcrossScenes();
  kept.StartRoutine(kept.Forever());

  World::Get().LoadScene("Next");
  // An unknown scene is ignored and leaves the request for Next in place.
  World::Get().LoadScene("Unknown");
  Step(3);
  kPing.Post(1);
  EXPECT_EQ(World::Get().SceneName(), "Next");
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(kept.ticks, 3);
}

TEST_F(LifetimeTest, ANotificationSkipsTheInactiveAndThoseDestroyedOnTheWay) {
  std::vector<Probe*> probes;
  for (int i = 0; i < 4; ++i) {
    probes.push_back(&NewObject().Add<Probe>(lines));
    kPing.Observe(*probes.back(), &Probe::Ping);
  }
  // The first observer destroys itself and the second in the middle of the post; the fourth must
  // still be reached.
  probes[0]->meddle = [&] { probes[0]->object->Destroy(), probes[1]->object->Destroy(); };
  probes[2]->object->SetActive(false);
  kPing.Post(1);
  EXPECT_THAT((std::vector{probes[0]->ticks, probes[1]->ticks, probes[2]->ticks, probes[3]->ticks}),
              ElementsAre(1, 0, 0, 1));
}

TEST_F(LifetimeTest, TimeScaleZeroHoldsGameTimeButNotFrames) {
  Probe& caller = NewObject("a").Add<Stepper>(lines);
  Probe& framer = NewObject().Add<Probe>(lines);
  caller.Invoke(&Probe::Tick, 0.1f);
  framer.StartRoutine(framer.Forever());
  Time::SetScale(0);
  Step(30);
  EXPECT_EQ(framer.ticks, 30);
  EXPECT_THAT(Take(), testing::Not(testing::Contains("a.FixedUpdate")));
  Time::SetScale(1);
  // The timer of 0.1 seconds is not up after five frames and is after the sixth, so the 30 held
  // frames added nothing to it.
  Step(5);
  EXPECT_EQ(caller.ticks, 0);
  Step();
  EXPECT_EQ(caller.ticks, 1);
}

TEST_F(LifetimeTest, ReparentingKeepsThePlaceInTheWorld) {
  Object& arm = NewObject("arm", {2, 0});
  arm.SetLocalRotation(90);
  arm.SetLocalScale(2);
  Object& hand = arm.AddChild("hand", {1, 0});
  // (1, 0) is doubled by the scale to (2, 0), turned by 90 degrees to (0, 2) and moved by the arm
  // to (2, 2).
  hand.SetParent(nullptr);
  EXPECT_NEAR(glm::distance(hand.Position(), Vec2(2, 2)), 0, 1e-5);
  EXPECT_FLOAT_EQ(hand.Rotation(), 90);
  EXPECT_THAT(arm.Children(), IsEmpty());
}

TEST_F(LifetimeTest, TheBriefestTapSpansTwoFrames) {
  Input& input = Input::Get();
  // Both phases arrive before a frame has run, so the input has to hand them out one per step.
  input.ReportTouch(0, TouchPhase::Began, {1, 1});
  input.ReportTouch(0, TouchPhase::Ended, {1, 1});
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Step();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, phase);
  }
  Step();
  EXPECT_THAT(input.Touches(), IsEmpty());
}

}  // namespace
}  // namespace ember
