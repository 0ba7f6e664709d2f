/*
 * Runs clips, an animator and a camera shake on one object in a live engine and checks what they
 * leave behind. Cues and state entries append to the shared notes list, so its order shows what
 * fired, and when.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/motion/camera_shake.h"
#include "engine/motion/clip.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class AnimationTest : public EngineTest {
 protected:
  std::function<void()> Noting(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  std::vector<std::string> notes;
  Object& object = NewObject();
};

TEST_F(AnimationTest, AClipIsSampledByHandOrPlayedWithItsCues) {
  float shown = -1;
  // Halfway between the keys InQuad gives 0.25, so time 0.4 shows 10 + 10 * 0.25 = 12.5. Times
  // outside the keys hold the nearest key's value.
  const Curve<float> curve{{0.2f, 10}, {0.6f, 20, Ease::InQuad}};
  ClipPlayer& clips =
      object.Add<ClipPlayer>().Add({.name = "pulse",
                                    .length = 1,
                                    .sample = [&](float time) { shown = curve.At(time); },
                                    .loop = true,
                                    .cues = {{0, Noting("start")}, {1, Noting("end")}}});
  for (const auto& [time, value] : {std::pair{0.0f, 10.0f}, {0.4f, 12.5f}, {7.0f, 20.0f}}) {
    clips.Sample("pulse", time);
    EXPECT_FLOAT_EQ(shown, value);
  }
  clips.Play("pulse");
  // 1.4 s wraps once: the end cue and the next pass's start cue both fire at 1 s, and the curve is
  // read at 0.4.
  RunFor(1.4f);
  EXPECT_NEAR(shown, 12.5f, 0.01f);
  EXPECT_THAT(notes, ElementsAre("start", "end", "start"));
}

TEST_F(AnimationTest, AnAnimatorFollowsItsBoolsAndStartsAfreshWhenEnabled) {
  Animator& animator = object.Add<Animator>()
                           .State("off", Noting("off"))
                           .State(Clip{.name = "warm", .length = 0.5f}, Noting("warm"))
                           .State("on", Noting("on"))
                           .When(Animator::kAnyState, "fire", false, "off")
                           .When("off", "fire", true, "warm")
                           .After("warm", "on");
  Step(5);
  animator.SetBool("fire", true);
  RunFor(0.4f);
  EXPECT_EQ(animator.CurrentState(), "warm");
  RunFor(0.2f);
  // Enabling again must also clear "fire"; if it stayed true, the five steps would note a second
  // "warm".
  object.SetActive(false);
  object.SetActive(true);
  Step(5);
  EXPECT_THAT(notes, ElementsAre("off", "warm", "on", "off"));
}

TEST_F(AnimationTest, AShakeMovesOnlyThePictureAndDiesAway) {
  Camera& camera = object.Add<Camera>();
  const Vec2 touched = camera.ScreenToWorld({100, 100});
  // A copy of the generator's state: if the shake drew from the game's random numbers, the two
  // would differ in their next bits.
  Random untouched = GameRandom();
  object.Add<CameraShake>().Footsteps();
  RunFor(0.8f);
  EXPECT_NE(camera.shakeOffset, Vec2(0));
  EXPECT_EQ(camera.ScreenToWorld({100, 100}), touched);
  EXPECT_EQ(GameRandom().Bits(), untouched.Bits());
  RunFor(2);
  EXPECT_EQ(camera.shakeOffset, Vec2(0));
}

}  // namespace
}  // namespace ember
