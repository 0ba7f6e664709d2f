/*
 * Each frame Animate moves the current entry's clock, announces its events and, when it is due,
 * lets the next queued entry take over. Posing is separate: code that changes what is shown clears
 * `posed_`, and Pose, called by Draw and BoneToObject, samples the rig again only then. The front
 * of `track_` is the current entry and `outgoing_` is what it blends from, so RetireCurrent has to
 * run while the old front is still there.
 */
#include "engine/motion/skeleton.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

// So that half a second is thirty frames, however the sums round.
constexpr float kSlack = 1e-4f;

// Skeletons keep pointers to these assets and to the skins and animations inside them. A map
// leaves its elements in place when others are added, so the pointers hold.
struct RigLibrary {
  std::map<std::string, RigAsset, std::less<>> rigs;
};

Rig ReadRig(const std::filesystem::path& file) {
  try {
    if (const auto text = ReadFile(file)) return Rig::Parse(*text);
    LogFailure("There is no rig {}", file.string());
  } catch (const RigError& error) {
    LogFailure("{}: {}", file.string(), error.what());
  }
  return {};
}

// A loop of 2 seconds at time 5 is sampled at 1; without looping it holds at 2. A length of 0
// never reaches the fmod, which would give NaN.
float TimeWithin(const Rig::Animation* animation, bool loop, float time) {
  const float duration = animation != nullptr ? animation->duration : 0;
  return loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);
}

}  // namespace

const RigAsset& LoadRig(std::string_view name) {
  auto& rigs = Engine::Get().Service<RigLibrary>().rigs;
  if (const auto found = rigs.find(name); found != rigs.end()) return found->second;

  RigAsset asset{std::string(name)};
  asset.rig = ReadRig(Engine::Get().Config().assets / "rigs" / (asset.name + ".json"));
  for (const std::string& sprite : asset.rig.sprites) asset.sprites.push_back(GetSprite(sprite));
  // A rig that failed to load is stored too, so its file is tried only once.
  return rigs.emplace(name, std::move(asset)).first->second;
}

Skeleton::Skeleton(std::string_view rigName, std::string animation, int order)
    : startingAnimation(std::move(animation)), asset_(&LoadRig(rigName)) {
  sortingOrder = order;
}

void Skeleton::SetRig(std::string_view rigName) {
  asset_ = &LoadRig(rigName);
  skin_ = nullptr;
  Restart();
}

void Skeleton::SetSkin(std::string_view name) {
  const Rig::Skin* skin = asset_->rig.FindSkin(name);
  if (skin == nullptr && !name.empty()) {
    return LogFailure("The rig \"{}\" has no skin \"{}\"", asset_->name, name);
  }
  skin_ = skin;
  posed_ = false;
}

bool Skeleton::HasAnimation(std::string_view name) const {
  return asset_->rig.FindAnimation(name) != nullptr;
}

TrackEntry& Skeleton::Play(std::string_view name, bool loop) {
  TrackEntry entry = NewEntry(name, loop);
  RetireCurrent();
  track_.clear();
  return track_.emplace_back(std::move(entry));
}

TrackEntry& Skeleton::Queue(std::string_view name, bool loop, float delay) {
  // With nothing to follow, or only a track from an earlier life, the entry becomes the current
  // one, and its delay is then a wait that AdvanceTrack counts down.
  TrackEntry& entry = track_.empty() || !life_.Alive() ? Play(name, loop)
                                                       : track_.emplace_back(NewEntry(name, loop));
  entry.delay = delay;
  return entry;
}

TrackEntry& Skeleton::PlayEmpty(float mixDuration) {
  TrackEntry& entry = Play("");
  entry.mixDuration = mixDuration;
  return entry;
}

TrackEntry* Skeleton::Current() {
  posed_ = false;  // The caller may move it in time.
  return track_.empty() ? nullptr : &track_.front();
}

void Skeleton::Flash(Color glow, float seconds) {
  flash_ = glow;
  flashLeft_ = flashLength_ = seconds;
}

std::optional<Affine> Skeleton::BoneToObject(std::string_view bone) {
  const int index = asset_->rig.FindBone(bone);
  if (index == Rig::kNone) return std::nullopt;
  Pose();
  Affine placed = BoneToArt(index);
  // Only the place is converted from art units. The axes keep their length, so BoneFollower's
  // offset counts in the object's units.
  placed.origin *= artScale;
  return placed;
}

Vec2 Skeleton::BonePosition(std::string_view bone) {
  return object->ToWorld().Point(BoneToObject(bone).value_or(Affine{}).origin);
}

void Skeleton::OnEnable() {
  flashLeft_ = 0;
  if (!life_.Alive()) Restart();
}

void Skeleton::Animate() {
  const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
  flashLeft_ = std::max(flashLeft_ - seconds, 0.0f);
  if (!track_.empty() && seconds * timeScale > 0) AdvanceTrack(seconds * timeScale);
}

void Skeleton::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  Pose();
  const Affine artToScreen = ArtToScreen(toScreen);
  tint = tint * color;
  // Fades evenly: at an alpha of 1, with 0.025 of 0.1 seconds left, it is 0.25. A flash of 0
  // seconds never gets to the division.
  const float glow = flashLeft_ > 0 ? flash_.a * flashLeft_ / flashLength_ : 0;
  for (size_t i = 0; i < pose_.slots.size(); ++i) {
    const Rig::Slot& slot = asset_->rig.slots[i];
    const auto [index, alpha] = pose_.slots[i];
    const Sprite* sprite = index != Rig::kNone ? asset_->sprites[index] : nullptr;
    // A greyed figure has its lights out.
    if (sprite == nullptr || alpha <= 0 || (slot.additive && look == Look::Grey)) continue;

    const Affine at = artToScreen * BoneToArt(slot.bone);
    const Color shade = tint * Color{slot.color.x, slot.color.y, slot.color.z, alpha};
    painter.DrawSprite(*sprite, at, {shade, slot.additive ? Look::Additive : look});
    // Slot by slot, or hidden parts would shine through those that cover them.
    if (glow > 0 && !slot.additive) {
      painter.DrawSprite(*sprite, at, {flash_.WithAlpha(glow * shade.a), Look::Additive});
    }
  }
}

const Sprite* Skeleton::MainSprite() const {
  return asset_->sprites.empty() ? nullptr : asset_->sprites.front();
}

TrackEntry Skeleton::NewEntry(std::string_view name, bool loop) const {
  const Rig::Animation* animation = asset_->rig.FindAnimation(name);
  if (animation == nullptr && !name.empty()) {
    LogFailure("The rig \"{}\" has no animation \"{}\"", asset_->name, name);
  }
  return {.animation = animation, .loop = loop, .mixDuration = defaultMix};
}

void Skeleton::Restart() {
  // Forgetting the life first makes RetireCurrent drop `outgoing_`, so the starting animation does
  // not blend in, and no animation of a previous rig is sampled with a new one.
  life_ = {};
  RetireCurrent();
  track_.clear();
  if (!startingAnimation.empty()) Play(startingAnimation, startingLoop);
}

// An entry that never began has nothing to blend out, and neither has one of an earlier life.
void Skeleton::RetireCurrent() {
  // An entry that has not begun leaves `outgoing_` alone: if B and then C are played over A before
  // the next step, C blends from A.
  if (!life_.Alive()) {
    outgoing_.reset();
  } else if (begun_ && outgoing_) {
    Pose();
    frozenPose_ = pose_;
    outgoing_ = Outgoing{.frozen = true};
  } else if (begun_) {
    const TrackEntry& entry = track_.front();
    outgoing_ = Outgoing{entry.animation, entry.loop, entry.trackTime, entry.timeScale};
  }
  life_ = *this;
  ++entryCount_;
  begun_ = posed_ = false;
  completions_ = 0;
}

void Skeleton::AdvanceTrack(float seconds) {
  posed_ = false;
  TrackEntry& entry = track_.front();
  if (outgoing_) outgoing_->time += seconds * outgoing_->timeScale;
  // The step that uses up the delay goes to it whole: with 0.01 left and a step of 0.016, the
  // entry begins in the step after.
  if (entry.delay > kSlack) {
    entry.delay -= seconds;
    return;
  }
  begun_ = true;
  if (outgoing_) {
    outgoing_->mixed += seconds;
    if (outgoing_->mixed >= entry.mixDuration) outgoing_.reset();
  }

  const float from = entry.trackTime;
  const float to = entry.trackTime += seconds * entry.timeScale;
  // Listeners may have changed the track, so its size is read after Announce, and `entry` is not
  // touched again.
  if (to <= from || !Announce(from, to) || track_.size() < 2) return;

  const float delay = track_[1].delay;
  // The delay is compared with the current entry's own time, so at an entry time scale of 2 a
  // delay of 1 is over in half a second. Without a delay, one completion is enough, even one from
  // before the next entry was queued.
  if (delay > 0 ? to < delay - kSlack : completions_ == 0) return;
  RetireCurrent();
  track_.erase(track_.begin());
  track_.front().delay = 0;
}

bool Skeleton::Announce(float from, float to) {
  // A copy, because listeners change the track.
  const TrackEntry entry = track_.front();
  const unsigned count = entryCount_;
  const auto stillCurrent = [&] { return count == entryCount_ && life_.Alive(); };
  const bool repeats = entry.loop && entry.Duration() > 0;
  std::span<const Rig::Event> events;
  if (entry.animation != nullptr) events = entry.animation->events;

  // Each turn handles one play of the animation, so a long step can end several. In a loop of 1
  // second, a step from 0.9 to 1.1 announces the events from 0.9 to the end and the completion,
  // then those from 0 to just before 0.1.
  while (repeats || completions_ == 0) {
    const float start = entry.Duration() * static_cast<float>(completions_);
    const bool ends = to - start >= entry.Duration() - kSlack;
    for (const Rig::Event& event : events) {
      if (event.time < from - start || (event.time >= to - start && !ends)) continue;
      entry.onEvent(entry, event.name);
      onEvent(entry, event.name);
      if (!stillCurrent()) return false;
    }
    if (!ends) break;
    // Counted before the listeners run: one that calls Play resets the count for its new entry,
    // which must not start out as completed.
    ++completions_;
    entry.onComplete(entry);
    onComplete(entry);
    if (!stillCurrent()) return false;
  }
  return true;
}

float Skeleton::MixWeight() const {
  const TrackEntry& entry = track_.front();
  if (entry.delay > kSlack) return 0;
  return outgoing_ && entry.mixDuration > 0 ? Clamp01(outgoing_->mixed / entry.mixDuration) : 1;
}

void Skeleton::Pose() {
  if (std::exchange(posed_, true)) return;
  const Rig& rig = asset_->rig;
  const auto sample = [&](const Rig::Animation* animation, bool loop, float time, RigPose& pose) {
    rig.Sample(animation, TimeWithin(animation, loop, time), skin_, pose);
  };

  const float weight = track_.empty() ? 0 : MixWeight();
  if (weight < 1) {
    // With nothing outgoing, the default has no animation, which samples as the set-up pose.
    const Outgoing old = outgoing_.value_or(Outgoing{});
    if (old.frozen) {
      pose_ = frozenPose_;
    } else {
      sample(old.animation, old.loop, old.time, pose_);
    }
  }
  if (weight > 0) {
    const TrackEntry& entry = track_.front();
    sample(entry.animation, entry.loop, entry.trackTime, weight < 1 ? incomingPose_ : pose_);
    if (weight < 1) pose_.BlendTowards(incomingPose_, weight);
  }
  rig.WorldTransforms(pose_, bones_);
}

// A rig has y down, as its drawings do.
Affine Skeleton::BoneToArt(int bone) const {
  // The flip applies to the bone's space as well as the rig's, so an unturned bone stays unturned,
  // while an origin of (3, 5) becomes (3, -5).
  const glm::mat3& m = bones_[bone];
  return {{m[0].x, -m[0].y}, {-m[1].x, m[1].y}, {m[2].x, -m[2].y}};
}

void BoneFollower::LateUpdate() {
  if (!skeleton) return;
  const std::optional<Affine> placed = skeleton->BoneToObject(bone);
  if (!placed) return;
  const Affine toWorld = skeleton->object->ToWorld() * *placed;
  object->SetPosition(toWorld.Point(offset));
  // An unturned y axis points at 90 degrees. Unlike the x axis, it is not reversed when the figure
  // is mirrored left to right, so the follower does not turn round with it.
  if (followRotation) object->SetRotation(AngleOf(toWorld.y) - 90);
}

}  // namespace ember
