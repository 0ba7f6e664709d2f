/*
 * Parses a two-bone rig from text, samples it into a pose and checks the resulting transforms,
 * blends and sprites by hand-worked numbers. The same text, with one piece replaced at a time,
 * then drives the parser's errors.
 */
#include "engine/motion/rig.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

// Keys are offsets from the bone's own placement. The arm is turned 90 degrees and stretched to
// twice its length, so the hand's x of 10 lies 20 above the arm's origin at (5, 0).
constexpr std::string_view kArm = R"({
  "bones": [{"name": "arm", "x": 5, "rotation": 90, "scaleX": 2},
            {"name": "hand", "parent": "arm", "x": 10}],
  "slots": [{"name": "hand", "bone": "hand", "sprite": "open"}],
  "skins": {"armed": {"hand": "gun"}},
  "animations": {"reach": {
    "duration": 3,
    "bones": {"hand": {"x": [[1, 2], [2, 6, "InQuad"]]}, "arm": {"rotation": [[2, 0], [3, 340]]}},
    "slots": {"hand": {"sprite": [[2, "fist"]]}}}}})";

TEST(Ease, CurvesAreContinuousAndKnownByName) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    for (int step = 0; step < 1000; ++step) {
      // A change of at most 0.02 in a thousandth of the range rules out jumps but leaves room for
      // steep curves.
      ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.02f)
          << EaseName(ease) << " at " << step;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.09f);
}

TEST(Rig, KeysMoveBonesInTheirParentsSpaceAndSwapSprites) {
  const Rig rig = Rig::Parse(kArm);
  const struct {
    float time, handY;
    // The hand's height is twice its x: 2 * (10 + 2) = 24 before the first key, 2 * (10 + 2 + 4 *
    // 0.25) = 26 halfway under InQuad, and 2 * (10 + 6) = 32 at the last key. The skin's gun shows
    // until the sprite key at 2.
    const char* sprite;
  } cases[] = {{0, 24, "gun"}, {1.5f, 26, "gun"}, {2, 32, "fist"}};

  RigPose pose;
  std::vector<glm::mat3> world;
  for (const auto& [time, handY, sprite] : cases) {
    rig.Sample(rig.FindAnimation("reach"), time, rig.FindSkin("armed"), pose);
    rig.WorldTransforms(pose, world);
    EXPECT_NEAR(world[1][2].x, 5, 1e-4f) << time;
    EXPECT_NEAR(world[1][2].y, handY, 1e-4f) << time;
    EXPECT_EQ(rig.sprites[pose.slots[0].sprite], sprite) << time;
  }
}

TEST(Rig, BlendingTurnsTheShortWayRound) {
  const Rig rig = Rig::Parse(kArm);
  RigPose pose, turned;
  rig.Sample(nullptr, 0, nullptr, pose);
  rig.Sample(rig.FindAnimation("reach"), 3, nullptr, turned);
  // The arm goes from 90 to 90 + 340 = 430, which is the same as 70, so halfway is 80 and not 260.
  // The hand's x goes from 10 to 16.
  pose.BlendTowards(turned, 0.5f);
  EXPECT_FLOAT_EQ(pose.bones[0].rotation, 80);
  EXPECT_FLOAT_EQ(pose.bones[1].position.x, 13);
}

TEST(Rig, ErrorsSayWhatAndWhere) {
  const struct {
    std::string_view good, bad, error;
  } cases[] = {
      {R"("parent": "arm")", R"("parent": "hand")", R"(bone "hand": unknown parent "hand")"},
      {R"("name": "hand", "parent")", R"("name": "arm", "parent")", "used twice"},
      {R"("x": 10)", R"("x": "far")", R"(bone "hand")"},
      {R"({"hand": "gun"})", R"({"foot": "gun"})", R"(skin "armed": unknown slot "foot")"},
      {"InQuad", "Quick", R"(x of "hand": unknown ease "Quick")"},
      {"[1, 2]", "[9, 2]", "not in order"},
      {R"([[2, "fist"]])", "[]", "no keys"},
  };
  for (const auto& [good, bad, error] : cases) {
    std::string text(kArm);
    // Only the first match is replaced, and a piece that kArm doesn't contain would make replace
    // throw std::out_of_range instead of reaching the parser.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { Rig::Parse(text); },
                testing::ThrowsMessage<RigError>(testing::HasSubstr(std::string(error))));
  }
}

}  // namespace
}  // namespace ember
