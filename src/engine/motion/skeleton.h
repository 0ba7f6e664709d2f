// Plays a rig of assets/rigs, in the world or in the interface:
//
//   body->Play("death").onComplete.Add(*this, &Boss::OnDeathShown);
//
// Time and events run in every frame, but the pose is only worked out when it is drawn or asked
// for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/rig.h"
#include "engine/render/renderer.h"

namespace ember {

// One playing of an animation.
struct TrackEntry {
  // Null for the set-up pose, which has no length.
  const Rig::Animation* animation = nullptr;
  bool loop = false;
  // How long it takes to blend in from what was shown before; 0 cuts.
  float mixDuration = 0;
  // How long it waits before it begins.
  float delay = 0;
  float timeScale = 1;
  // How far it has played. Past the end, one that does not loop holds its last pose.
  float trackTime = 0;

  // At its end, or at the end of each loop.
  Event<const TrackEntry&> onComplete;
  Event<const TrackEntry&, std::string_view> onEvent;

  std::string_view Name() const { return animation ? std::string_view(animation->name) : ""; }
  float Duration() const { return animation ? animation->duration : 0; }
};

// A rig with its pictures, shared by all the skeletons that show it.
struct RigAsset {
  std::string name;
  Rig rig;
  std::vector<const Sprite*> sprites;  // One for each of the rig's.
};

// Each file is read once. A missing or malformed one is reported, and gives a rig with no bones.
const RigAsset& LoadRig(std::string_view name);

class Skeleton : public Renderer {
 public:
  // The starting animation, if any, loops.
  explicit Skeleton(std::string_view rigName, std::string animation = "", int order = 0);

  // Played at the beginning of each life, unless something else already has been.
  std::string startingAnimation;
  bool startingLoop = true;
  // The mix duration that new entries are given.
  float defaultMix = 0.15f;
  float timeScale = 1;
  // Plays even at time scale 0.
  bool unscaled = false;
  Look look = Look::Normal;

  // For every entry, after that entry's own listeners.
  Event<const TrackEntry&> onComplete;
  Event<const TrackEntry&, std::string_view> onEvent;

  // Shows another rig, from its starting animation and with no skin.
  void SetRig(std::string_view rigName);
  // An unknown name is reported and changes nothing. The empty name takes the skin off.
  void SetSkin(std::string_view name);
  std::string_view Skin() const { return skin_ ? std::string_view(skin_->name) : ""; }
  bool HasAnimation(std::string_view name) const;

  // The entries that these return are for setting up at once; do not keep them. An unknown name is
  // reported, and plays as the set-up pose, so whoever waits for its completion is not left
  // waiting.

  // Replaces what is playing, which does not complete, and all that is queued.
  TrackEntry& Play(std::string_view name, bool loop = false);
  // Follows the last entry: `delay` seconds after that began, or with none, when it completes.
  TrackEntry& Queue(std::string_view name, bool loop = false, float delay = 0);
  // Blends back to the set-up pose.
  TrackEntry& PlayEmpty(float mixDuration);
  // Null until something is played.
  TrackEntry* Current();
  std::string_view CurrentName() const { return track_.empty() ? "" : track_.front().Name(); }

  // Lights the whole figure up for a moment, as when it is hit.
  void Flash(Color glow = kWhite, float seconds = 0.1f);

  // Places the bone's space, in the object's units, within the object's. Nothing if it is unknown.
  std::optional<Affine> BoneToObject(std::string_view bone);
  // In the world. An unknown bone stands on the object.
  Vec2 BonePosition(std::string_view bone);

  void OnEnable() override;
  void Animate() override;
  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
  const Sprite* MainSprite() const override;

 private:
  // What is being blended out.
  struct Outgoing {
    const Rig::Animation* animation = nullptr;
    bool loop = false;
    float time = 0;
    float timeScale = 1;
    float mixed = 0;      // Seconds.
    bool frozen = false;  // A blend that was cut short stands still, as `frozenPose_`.
  };

  TrackEntry NewEntry(std::string_view name, bool loop) const;
  void Restart();
  void RetireCurrent();
  void AdvanceTrack(float seconds);
  // False when a listener has taken the track over.
  bool Announce(float from, float to);
  float MixWeight() const;
  void Pose();
  Affine BoneToArt(int bone) const;

  const RigAsset* asset_;
  const Rig::Skin* skin_ = nullptr;
  std::vector<TrackEntry> track_;  // The current entry, then the queue.
  std::optional<Outgoing> outgoing_;
  Owner life_;               // That in which the track was last set.
  unsigned entryCount_ = 0;  // Tells that a listener has replaced the current entry.
  bool begun_ = false;
  int completions_ = 0;

  Color flash_;
  float flashLeft_ = 0;
  float flashLength_ = 0;

  bool posed_ = false;
  RigPose pose_;
  RigPose incomingPose_;
  RigPose frozenPose_;
  std::vector<glm::mat3> bones_;
};

// Keeps its object on a bone of a skeleton: a gun on a wing, a muzzle on a hand.
class BoneFollower : public Component {
 public:
  BoneFollower(Skeleton& followed, std::string boneName)
      : skeleton(followed), bone(std::move(boneName)) {}

  Ref<Skeleton> skeleton;
  std::string bone;
  Vec2 offset{0};  // In the bone's space.
  bool followRotation = false;

  void LateUpdate() override;
};

}  // namespace ember
