/*
 * Plays small animations on a skeleton loaded from a rig file and checks bone positions against
 * the names noted by its listeners. The fixture writes the rig, builds a new engine over that
 * folder and subscribes to events and completions, so each test needs only to play entries and let
 * time run.
 */
#include "engine/motion/skeleton.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

// Each animation leaves its own mark on the hand's x: "reach" moves it from 0 to 100 in a second,
// "hold" keeps it at -100, and "turn" swings it with the root.
constexpr std::string_view kRig = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "y": 10}],
  "slots": [],
  "animations": {
    "reach": {"duration": 1, "bones": {"hand": {"x": [[0, 0], [1, 100]]}},
              "events": [[0, "go"], [0.5, "grab"]]},
    "hold": {"duration": 0.5, "bones": {"hand": {"x": [[0, -100]]}}},
    "turn": {"duration": 1, "bones": {"root": {"rotation": [[0, 90]]}}}}})";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    EXPECT_FALSE(ReplaceFile(home.Path() / "rigs/arm.json", kRig));
    // Without this reset the assignment below would construct the second engine while the first
    // still existed.
    engine.reset();
    engine = std::make_unique<Engine>(EngineConfig{.home = home.Path(), .assets = home.Path()});
    arm = NewObject().Add<Skeleton>("arm");
    // With a scale of 1 the rig's numbers can be compared directly with world positions.
    arm->artScale = 1;
    arm->onEvent.Add(*arm, [this](auto&, std::string_view name) { notes.emplace_back(name); });
    arm->onComplete.Add(*arm, [this](auto& entry) { notes.emplace_back(entry.Name()); });
  }

  float HandX() const { return arm->BonePosition("hand").x; }

  Ref<Skeleton> arm;
  std::vector<std::string> notes;
};

TEST_F(SkeletonTest, EventsAndCompletionComeOnceInEachLoop) {
  arm->Play("reach", true);
  RunFor(2.25f);
  EXPECT_THAT(notes, ElementsAre("go", "grab", "reach", "go", "grab", "reach", "go"));
  EXPECT_NEAR(HandX(), 25, 0.1f);
}

TEST_F(SkeletonTest, QueuedEntriesFollowAndTheLastPoseIsHeld) {
  arm->Play("hold");
  arm->Queue("turn", true);
  // "turn" takes over at 0.5 s and "reach" cuts it off before its first loop of 1 s is over, so
  // "turn" is missing from the notes.
  arm->Queue("reach", false, 0.25f);
  RunFor(0.7f);
  EXPECT_EQ(arm->CurrentName(), "turn");
  RunFor(3);
  EXPECT_THAT(notes, ElementsAre("hold", "go", "grab", "reach"));
  EXPECT_NEAR(HandX(), 100, 0.1f);
}

TEST_F(SkeletonTest, AMixBeginsAfterItsDelayAndDoesNotJumpWhenCutShort) {
  arm->Play("hold", true);
  Step();
  // The empty entry waits 0.5 s and then mixes for 1 s, so one second from here the hand is
  // halfway from -100 to 0.
  arm->PlayEmpty(1).delay = 0.5f;
  RunFor(0.5f);
  EXPECT_NEAR(HandX(), -100, 0.1f);
  RunFor(0.5f);
  EXPECT_NEAR(HandX(), -50, 0.1f);
  TrackEntry& next = arm->Play("reach");
  EXPECT_NEAR(HandX(), -50, 0.1f);
  // With no mix the next frame shows "reach" alone, a sixtieth of a second in: 100 / 60.
  next.mixDuration = 0;
  Step();
  EXPECT_NEAR(HandX(), 100.0f / 60, 0.1f);
}

TEST_F(SkeletonTest, AFrozenEntryShowsItsPoseInSilence) {
  TrackEntry& entry = arm->Play("reach");
  entry.timeScale = 0;
  // Setting the time by hand passes "go" and lands on "grab", yet neither may be reported.
  entry.trackTime = entry.Duration() / 2;
  RunFor(2);
  EXPECT_NEAR(HandX(), 50, 0.1f);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(SkeletonTest, ListenersMayTakeOverTheTrackOrDestroyTheSkeleton) {
  arm->Play("reach").onEvent.Add(*arm, [&](auto&, auto) {
    // Replaces the entry whose event is being delivered, then destroys the skeleton from the new
    // entry's completion. "hold" isn't noted, because the skeleton's own listener is no longer
    // told.
    arm->Play("hold", true).onComplete.Add(*arm, [&](auto&) { arm->object->Destroy(); });
  });
  RunFor(2);
  EXPECT_FALSE(arm);
  EXPECT_THAT(notes, ElementsAre("go"));
}

TEST_F(SkeletonTest, ANewLifeForgetsWhatTheLastWasPlaying) {
  arm->startingAnimation = "hold";
  arm->Play("reach");
  Step(10);
  arm->object->SetActive(false);
  arm->object->EndPending();
  arm->object->SetActive(true);
  // No frame runs after the object is enabled, so the starting animation has to be posed at once.
  EXPECT_EQ(arm->CurrentName(), "hold");
  EXPECT_NEAR(HandX(), -100, 0.1f);
}

TEST_F(SkeletonTest, AMissingRigOrAnimationStillCompletes) {
  arm->SetRig("nothing");
  arm->Play("death");
  // Game code that waits for a completion must not wait forever because an asset is absent.
  Step(5);
  EXPECT_EQ(notes.size(), 1u);
}

TEST_F(SkeletonTest, AFollowerRidesItsBoneInWorldSpace) {
  arm->SetPosition({3, 0});
  Object& gun = NewObject();
  gun.Add<BoneFollower>(*arm, "hand").followRotation = true;
  arm->Play("turn");
  Step();
  // The hand hangs below the root, and a clockwise quarter turn swings it to the left.
  EXPECT_LT(glm::distance(gun.Position(), Vec2(-7, 0)), 1e-3f);
  EXPECT_NEAR(gun.Rotation(), -90, 1e-3f);
}

}  // namespace
}  // namespace ember
