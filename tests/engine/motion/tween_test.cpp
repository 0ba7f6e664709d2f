/*
 * Moves, fades and scales objects with tweens, steps the engine by hand and compares positions,
 * colours and callback counts with worked values. A Lamp serves as a target for colours and as an
 * owner whose arrivals count the callbacks. Many expectations are counted in frames of a sixtieth
 * of a second, so 30 steps make half a second. Positions in mid-flight are compared within a
 * tolerance, while finished tweens are mostly expected to be exactly at their end.
 */
#include "engine/motion/tween.h"

#include <gmock/gmock.h>

#include "engine/motion/tween_path.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

MATCHER_P(IsAt, place, "") { return glm::distance(arg, place) < 1e-3f; }

struct Lamp : Component {
  Color color;
  int arrivals = 0;

  void Arrive() { ++arrivals; }
  Routine SlideThenArrive() {
    co_await TweenMoveX(*object, 1, 0.5f).Finished();
    Arrive();
  }
};

// The lamp sits on the object being moved and dies with it, while the witness has an object of its
// own and can still count callbacks afterwards. The lamp's initializer uses object, so object must
// be declared first.
class TweenTest : public EngineTest {
 protected:
  float X() const { return object.Position().x; }

  Object& object = NewObject();
  Lamp& lamp = object.Add<Lamp>();
  Lamp& witness = NewObject().Add<Lamp>();
};

TEST_F(TweenTest, EasesOutAndCompletesOnceOnItsLastFrame) {
  const Tween move = TweenMove(object, {4, 8}, 0.5f).OnComplete(lamp, &Lamp::Arrive);
  // Halfway through its 30 frames the default ease has covered three quarters of the way: (4, 8) *
  // 0.75 = (3, 6).
  Step(15);
  EXPECT_THAT(object.Position(), IsAt(Vec2(3, 6)));
  Step(14);
  EXPECT_TRUE(move.Active());
  Step();
  EXPECT_EQ(object.Position(), Vec2(4, 8));
  EXPECT_FALSE(move.Active());
  Step(5);
  EXPECT_EQ(lamp.arrivals, 1);
}

TEST_F(TweenTest, ReadsItsStartAndWorksOutItsDurationWhenTheDelayEnds) {
  // The start is read when the delay ends at 1 s, after the object was put at x = 6. The remaining
  // 4 units at speed 4 take 1 s, so at 1.5 s it is at 8.
  TweenMoveX(object, 10, 4).SpeedBased().Ease(Ease::Linear).Delay(1);
  RunFor(0.5f);
  object.SetPosition({6, 1});
  RunFor(1);
  EXPECT_THAT(object.Position(), IsAt(Vec2(8, 1)));
}

TEST_F(TweenTest, LoopsKeepTheirStartAndEndWhereTheyShould) {
  // The tween runs from 1 to 1 + 4 = 5. A quarter into the second pass, Restart is at 2 and Yoyo,
  // on its way back, at 4. Zero loops act like one pass, and a restart goes back to 1 instead of
  // adding another 4.
  const struct {
    int loops;
    LoopType type;
    float afterOneAndAQuarter;
    float end;
  } cases[] = {
      {0, LoopType::Restart, 5, 5}, {2, LoopType::Restart, 2, 5}, {2, LoopType::Yoyo, 4, 1}};
  for (const auto& each : cases) {
    object.SetPosition({1, 0});
    TweenMoveX(object, 4, 1).Relative().Ease(Ease::Linear).Loops(each.loops, each.type);
    RunFor(1.25f);
    EXPECT_NEAR(X(), each.afterOneAndAQuarter, 1e-3f);
    RunFor(0.75f);
    EXPECT_EQ(X(), each.end);
    EXPECT_FALSE(IsTweening(object));
  }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunDuringAPause) {
  Time::SetScale(0);
  // Even a tween of no duration has to wait for game time to move.
  TweenMoveX(object, 1, 0);
  TweenFade(lamp, 0, 0.5f).Unscaled();
  RunFor(0.5f);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(lamp.color, kWhite.WithAlpha(0));
}

TEST_F(TweenTest, ATargetsTweensArePausedCompletedAndKilledTogether) {
  TweenMoveX(object, 1, 1).Delay(5).OnComplete(lamp, [&] {
    lamp.Arrive();
    // Started while CompleteTweens is at work. It must not be completed by the same call, or there
    // would be two arrivals and x would be 9; KillTweens then removes it before it moves.
    TweenMoveX(object, 9, 1).OnComplete(lamp, &Lamp::Arrive);
  });
  TweenScale(object, 2, 1).Loops(kLoopForever);
  // Its target is the lamp, a component of the object, and not the object itself, so the calls for
  // the object leave it running.
  const Tween tint = TweenColor(lamp, kBlack, 9);
  PauseTweens(object);
  Step(10);
  EXPECT_EQ(object.LocalScale(), Vec2(1));
  ResumeTweens(object);
  Step();
  EXPECT_GT(object.LocalScale().x, 1);

  CompleteTweens(object);
  KillTweens(object);
  RunFor(2);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(lamp.arrivals, 1);
  EXPECT_TRUE(tint.Active());
}

TEST_F(TweenTest, EndsWithTheLifeOfItsTargetAndCallsNoDeadOwner) {
  const Tween stale = TweenMoveX(object, 1, 0.1f).OnComplete(witness, &Lamp::Arrive);
  // Ends the object's life, and with it the first tween, before a frame has run: x stays 0 and the
  // witness is never called.
  object.EndPending();
  Step();
  Lamp& doomed = NewObject().Add<Lamp>();
  TweenMoveY(object, 2, 0.1f).OnComplete(doomed, [&] { witness.Arrive(); });
  // Only the callback's owner dies. The tween goes on to y = 2 because its target is still there,
  // but its completion is dropped.
  doomed.object->Destroy();
  stale.Kill();  // Its slot is the second tween's by now.
  RunFor(1);
  EXPECT_EQ(object.Position(), Vec2(0, 2));
  EXPECT_EQ(witness.arrivals, 0);
}

TEST_F(TweenTest, CallbacksMayDestroyTheTargetOrEndTheirOwnTween) {
  // Declared before it is assigned so that the update callback can refer to the handle of its own
  // tween.
  Tween self;
  self = TweenFade(witness, 0, 9)
             .OnUpdate(witness, [&] { self.Complete(); })
             .OnComplete(witness, &Lamp::Arrive);
  // The setter destroys the target's object in the tween's only update, so the completion isn't
  // called. The endless tween below loses its target too, before it has called the witness. The
  // one arrival is that of the fade, which completed itself.
  TweenValue(lamp, 0, 1, 0, [&](int) { object.Destroy(); }).OnComplete(witness, &Lamp::Arrive);
  TweenMoveX(object, 1, 1).Loops(kLoopForever).OnUpdate(witness, &Lamp::Arrive);
  Step(3);
  EXPECT_EQ(witness.arrivals, 1);
  EXPECT_EQ(witness.color.a, 0);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnAndRereadsThemEachLoop) {
  // One pass lasts 1.5 s: the x move takes 2 / 4 = 0.5 s, the joined y move 1 s beside it, then
  // comes the interval and the callback. Both moves are relative and read their start anew in each
  // pass, which adds (2, 1) each time.
  const Tween sequence = TweenSequence(object)
                             .Append(TweenMoveX(object, 2, 4).Relative().SpeedBased())
                             .Join(TweenMoveY(object, 1, 1).Relative())
                             .AppendInterval(0.5f)
                             .AppendCallback(lamp, &Lamp::Arrive)
                             .Loops(3);
  RunFor(1.4f);
  EXPECT_EQ(object.Position(), Vec2(2, 1));
  EXPECT_EQ(lamp.arrivals, 0);
  // 2.5 s in all is 1 s into the second pass, when both moves are done but the callback isn't due.
  RunFor(1.1f);
  EXPECT_THAT(object.Position(), IsAt(Vec2(4, 2)));
  // Completing plays the remaining passes at once, including the whole third one and the two
  // callbacks still due.
  sequence.Complete();
  EXPECT_THAT(object.Position(), IsAt(Vec2(6, 3)));
  EXPECT_EQ(lamp.arrivals, 3);
  EXPECT_FALSE(IsTweening(object));
}

TEST_F(TweenTest, EndlessLoopsOfNoLengthDoNotHangTheFrame) {
  // These three cover no distance, so their speed gives them a duration of zero. A loop that used
  // up the frame's time pass by pass would never end.
  TweenMoveX(object, 0, 5).SpeedBased().Loops(kLoopForever);
  TweenAlong(object, {Vec2(0)}, 5, PathType::CatmullRom).SpeedBased().Closed().Loops(kLoopForever);
  TweenSequence(object).Append(TweenMoveX(object, 0, 5).SpeedBased()).Loops(kLoopForever);
  Step(3);
  EXPECT_EQ(object.Position(), Vec2(0));
}

TEST_F(TweenTest, ARoutineCanWaitForOne) {
  lamp.StartRoutine(lamp.SlideThenArrive());
  // The tween ends in the 30th frame, and the routine waiting for it goes on in the 31st.
  Step(30);
  EXPECT_EQ(lamp.arrivals, 0);
  Step();
  EXPECT_EQ(lamp.arrivals, 1);
}

TEST_F(TweenTest, ACurveIsFlownAtAnEvenSpeedFacingForwards) {
  const Tween flight =
      TweenAlong(object, {{0, 0}, {1, -1}, {0, -8}, {4, -9}}, 6, PathType::CatmullRom)
          .SpeedBased()
          .Ease(Ease::Linear)
          .LookAhead();
  Step();
  // Steps before each check of the handle, so the last frame, which may be shorter than the
  // others, isn't measured. Speed 6 makes 0.1 units a frame.
  for (Vec2 last = object.Position(); Step(), flight.Active(); last = object.Position()) {
    const Vec2 moved = object.Position() - last;
    EXPECT_NEAR(glm::length(moved), 0.1f, 0.015f);
    EXPECT_GT(glm::dot(Normalized(moved), object.Right()), 0.9f);
  }
  EXPECT_EQ(object.Position(), Vec2(4, -9));
  EXPECT_GT(object.Right().x, 0.9f);
}

TEST_F(TweenTest, AClosedLocalPathStartsWhereTheObjectStandsAndComesBack) {
  object.SetParent(&NewObject("Parent", {10, 0}), Keep::Local);
  object.SetLocalPosition({1, 1});
  // Relative to (1, 1) the corners are (4, 1) and (4, 5), and closing the path makes a triangle
  // with sides 3, 4 and 5, or 12 s at speed 1. After 5 s the object is 2 up the second side, at
  // local (4, 3), which the parent moves to (14, 3). The point looked at has the same height and
  // lies to the left.
  TweenLocalAlong(object, {{3, 0}, {3, 4}}, 1, PathType::Linear)
      .Relative()
      .Closed()
      .SpeedBased()
      .Ease(Ease::Linear)
      .LookAt({0, 3});
  RunFor(5);
  EXPECT_THAT(object.Position(), IsAt(Vec2(14, 3)));
  EXPECT_THAT(object.Right(), IsAt(Vec2(-1, 0)));
  RunFor(7);
  EXPECT_EQ(object.Position(), Vec2(11, 1));
}

TEST_F(TweenTest, PathAssetsLoadAndBadOnesAreLeftOut) {
  // Only "Dive" can be used: the others have no points, broken JSON and an unknown path type.
  const std::pair<std::string, std::string> files[] = {
      {"Dive", R"({"wps": [{"x": 1, "y": 2}, {"x": 3, "y": 5}], "easeType": "InSine"})"},
      {"Empty", "{}"},
      {"Torn", R"({"wps": [)"},
      {"Odd", R"({"wps": [{}], "pathType": "Spiral"})"}};
  for (const auto& [name, text] : files) {
    ASSERT_FALSE(ReplaceFile(home.Path() / "Resources/Paths" / (name + ".txt"), text));
  }
  engine.reset();
  engine = std::make_unique<Engine>(EngineConfig{.home = home.Path(), .assets = home.Path()});

  std::vector<PathAsset> paths = LoadPathAssets("Paths/");
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].name, "Dive");
  EXPECT_EQ(paths[0].easeType, Ease::InSine);
  // Moves the whole path by (-1, 8), so the second point goes from (3, 5) to (2, 13).
  paths[0].StartAt({0, 10});
  EXPECT_THAT(paths[0].wps, ElementsAre(Vec2(0, 10), Vec2(2, 13)));
}

}  // namespace
}  // namespace ember
