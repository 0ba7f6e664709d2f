/*
 * Reads a skeleton from JSON, poses it at a moment of an animation and turns the pose into
 * matrices. RigReader replaces names by indices, so posing needs no lookups. Sample builds a pose
 * from the setup values, the skin and the tracks, in that order; BlendTowards can mix it with
 * another, and WorldTransforms carries it down from parents to children. Parents precede their
 * children in `bones`, which the reader enforces and WorldTransforms needs.
 */
#include "engine/motion/rig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <nlohmann/json.hpp>

namespace ember {
namespace {

using Json = nlohmann::ordered_json;
using Channel = Rig::Channel;

template <typename Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? Rig::kNone : static_cast<int>(found - items.begin());
}

// Good for one Read, which moves the rig out. Bones, slots, skins and animations are read in that
// order because each part looks up names in the ones before it.
class RigReader {
 public:
  Rig Read(std::string_view text) {
    try {
      const Json json = Json::parse(text);
      for (const Json& bone : json.at("bones")) ReadBone(bone);
      for (const Json& slot : json.at("slots")) ReadSlot(slot);
      for (const auto& [name, skin] : Members(json, "skins")) ReadSkin(name, skin);
      for (const auto& [name, keys] : Members(json, "animations")) ReadAnimation(name, keys);
    } catch (const Json::exception& error) {
      // JSON errors, such as a missing member or a wrong type, leave as RigError too, with the
      // place that was being read.
      Fail(error.what());
    }
    return std::move(rig_);
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    throw RigError(place_.empty() ? problem : place_ + ": " + problem);
  }

  static std::string Quoted(const std::string& name) { return '"' + name + '"'; }

  static const Json::object_t& Members(const Json& json, const char* name) {
    // Static, so that the returned reference stays valid when the member is missing.
    static const Json::object_t kNoMembers;
    return json.contains(name) ? json[name].get_ref<const Json::object_t&>() : kNoMembers;
  }

  template <typename Named>
  int Require(const std::vector<Named>& items, const char* kind, const std::string& name) const {
    const int index = IndexOf(items, name);
    if (index == Rig::kNone) Fail(std::string("unknown ") + kind + " " + Quoted(name));
    return index;
  }

  template <typename Named>
  std::string NewName(const std::vector<Named>& items, const char* kind, const Json& json) {
    // The name itself may be missing, so until it is read an error can only give the position,
    // counted from 1.
    place_ = std::string(kind) + " " + std::to_string(items.size() + 1);
    const std::string name = json.at("name");
    place_ = std::string(kind) + " " + Quoted(name);
    if (IndexOf(items, name) != Rig::kNone) Fail("the name is used twice");
    return name;
  }

  // Adds a sprite at its first mention. The list only grows at its end, so indices handed out
  // earlier stay right.
  int SpriteIndex(const std::string& name) {
    if (name.empty()) return Rig::kNone;
    auto found = std::ranges::find(rig_.sprites, name);
    if (found == rig_.sprites.end()) found = rig_.sprites.insert(found, name);
    return static_cast<int>(found - rig_.sprites.begin());
  }

  glm::vec3 ReadColor(const std::string& text) const {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The length is checked first, so the characters exist. Parsing must reach the end, or
    // "#12xy56" would pass as 0x12.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
      Fail(Quoted(text) + " is not a colour of the form #rrggbb");
    }
    // "#ff8000" gives 255, 128 and 0, so about (1, 0.5, 0).
    return glm::vec3(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff) / 255.f;
  }

  void ReadBone(const Json& json) {
    Rig::Bone bone{.name = NewName(rig_.bones, "bone", json)};
    // The bone is not in the list yet, so it can name only an earlier one as its parent. That
    // rules out cycles and a bone that is its own parent.
    if (json.contains("parent")) bone.parent = Require(rig_.bones, "parent", json["parent"]);
    bone.setUp = {.position = {json.value("x", 0.f), json.value("y", 0.f)},
                  .rotation = json.value("rotation", 0.f),
                  .scale = {json.value("scaleX", 1.f), json.value("scaleY", 1.f)}};
    rig_.bones.push_back(std::move(bone));
  }

  void ReadSlot(const Json& json) {
    Rig::Slot slot{.name = NewName(rig_.slots, "slot", json)};
    slot.bone = Require(rig_.bones, "bone", json.at("bone"));
    slot.setUp = {SpriteIndex(json.value("sprite", "")), json.value("alpha", 1.f)};
    slot.color = ReadColor(json.value("color", "#ffffff"));
    slot.additive = json.value("additive", false);
    rig_.slots.push_back(std::move(slot));
  }

  void ReadSkin(const std::string& name, const Json& json) {
    place_ = "skin " + Quoted(name);
    Rig::Skin skin{.name = name};
    // Starting from the setup sprites gives the skin one entry for each slot, which Sample relies
    // on; the skin then lists only what differs.
    for (const Rig::Slot& slot : rig_.slots) skin.sprites.push_back(slot.setUp.sprite);
    for (const auto& [slot, sprite] : json.items()) {
      skin.sprites[Require(rig_.slots, "slot", slot)] = SpriteIndex(sprite);
    }
    rig_.skins.push_back(std::move(skin));
  }

  void ReadAnimation(const std::string& name, const Json& json) {
    place_ = "animation " + Quoted(name);
    Rig::Animation animation{.name = name, .duration = json.at("duration")};
    if (animation.duration <= 0) Fail("the duration must be above 0");

    for (const Json& event : json.value("events", Json::array())) {
      animation.events.push_back({event.at(0), event.at(1)});
      const Rig::Event& added = animation.events.back();
      if (added.time < 0 || added.time > animation.duration) {
        Fail("event " + Quoted(added.name) + " lies outside the duration");
      }
    }
    // Stable, so events at the same time keep their order in the text.
    std::ranges::stable_sort(animation.events, {}, &Rig::Event::time);

    ReadTracks(Members(json, "bones"), rig_.bones, "bone",
               {{"x", Channel::X},
                {"y", Channel::Y},
                {"rotation", Channel::Rotation},
                {"scale", Channel::Scale},
                {"scaleX", Channel::ScaleX},
                {"scaleY", Channel::ScaleY}},
               animation);
    ReadTracks(Members(json, "slots"), rig_.slots, "slot",
               {{"alpha", Channel::Alpha}, {"sprite", Channel::Sprite}}, animation);
    rig_.animations.push_back(std::move(animation));
  }

  template <typename Named>
  void ReadTracks(const Json::object_t& json, const std::vector<Named>& targets, const char* kind,
                  const std::map<std::string, Channel>& channels, Rig::Animation& animation) {
    for (const auto& [target, tracks] : json) {
      for (const auto& [name, keys] : tracks.items()) {
        place_ = "animation " + Quoted(animation.name) + ", " + name + " of " + Quoted(target);
        if (!channels.contains(name)) Fail(std::string("a ") + kind + " has no such track");
        Rig::Track track{.channel = channels.at(name), .target = Require(targets, kind, target)};
        for (const Json& key : keys) track.keys.push_back(ReadKey(key, track.channel));
        // ApplyTrack reads the first key without checking that there is one.
        if (track.keys.empty()) Fail("there are no keys");
        // ApplyTrack searches by halves, which needs sorted keys. Equal times are allowed and make
        // a jump: from that time on, the later key counts.
        if (!std::ranges::is_sorted(track.keys, {}, &Rig::Key::time)) {
          Fail("the keys are not in order of time");
        }
        animation.tracks.push_back(std::move(track));
      }
    }
  }

  Rig::Key ReadKey(const Json& json, Channel channel) {
    Rig::Key key{.time = json.at(0)};
    // A sprite's index is stored as a float like any other value, and ApplyTrack casts it back.
    key.value = channel == Channel::Sprite ? SpriteIndex(json.at(1)) : json.at(1).get<float>();
    // The optional third entry eases the way to this key, not the way from it.
    if (json.size() > 2) {
      const auto ease = ParseEase(json[2].get<std::string>());
      if (!ease) Fail("unknown ease " + Quoted(json[2]));
      key.ease = *ease;
    }
    return key;
  }

  Rig rig_;
  std::string place_;  // What is being read, for errors.
};

// Adds one track's value at `time` to a pose that already holds the setup values. Before the first
// key and after the last, the nearest key's value holds. Between linear keys of 0 at time 1 and 10
// at time 3, time 1.5 gives a progress of 0.25 and a value of 2.5.
void ApplyTrack(const Rig::Track& track, float time, RigPose& pose) {
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &Rig::Key::time);
  const bool started = next != track.keys.begin();
  const Rig::Key& last = started ? next[-1] : *next;
  float value = last.value;
  if (started && next != track.keys.end()) {
    // `next` lies strictly after `time` and `last` does not, so the times differ even where keys
    // share one.
    const float progress = (time - last.time) / (next->time - last.time);
    value = glm::mix(last.value, next->value, Eased(next->ease, progress));
  }

  switch (track.channel) {
    case Channel::X:
      // Positions and rotations are offsets from the setup and scales are factors, so 0 and 1
      // leave a bone as it was. Alpha and sprite replace what was there.
      pose.bones[track.target].position.x += value;
      break;
    case Channel::Y:
      pose.bones[track.target].position.y += value;
      break;
    case Channel::Rotation:
      pose.bones[track.target].rotation += value;
      break;
    case Channel::Scale:
      pose.bones[track.target].scale *= value;
      break;
    case Channel::ScaleX:
      pose.bones[track.target].scale.x *= value;
      break;
    case Channel::ScaleY:
      pose.bones[track.target].scale.y *= value;
      break;
    case Channel::Alpha:
      // Back and Elastic overshoot, so a fade between 0 and 1 can leave that range.
      pose.slots[track.target].alpha = std::clamp(value, 0.f, 1.f);
      break;
    case Channel::Sprite:
      // Indices can't be blended, so the sprite changes at its key. Before the first key, the one
      // from the setup or the skin stays.
      if (started) pose.slots[track.target].sprite = static_cast<int>(last.value);
      break;
  }
}

// The columns are the turned and scaled axes and the position, so scale acts first, then rotation,
// then the shift.
glm::mat3 LocalTransform(const RigPose::Bone& bone) {
  const float angle = glm::radians(bone.rotation);
  const glm::vec3 right(std::cos(angle), std::sin(angle), 0);
  const glm::vec3 down(-right.y, right.x, 0);
  return {right * bone.scale.x, down * bone.scale.y, glm::vec3(bone.position, 1)};
}

}  // namespace

// `other` needs at least as many bones and slots as this pose, as two poses sampled from one rig
// have. Sprites switch to the other pose at once, whatever the weight.
void RigPose::BlendTowards(const RigPose& other, float weight) {
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& goal = other.bones[i];
    bones[i].position = glm::mix(bones[i].position, goal.position, weight);
    // The remainder takes the short way round: from 350 to 10 degrees the difference of -340
    // becomes 20, so half the weight gives 360, not 180.
    bones[i].rotation += std::remainder(goal.rotation - bones[i].rotation, 360.f) * weight;
    bones[i].scale = glm::mix(bones[i].scale, goal.scale, weight);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i] = {other.slots[i].sprite, glm::mix(slots[i].alpha, other.slots[i].alpha, weight)};
  }
}

Rig Rig::Parse(std::string_view json) { return RigReader().Read(json); }

int Rig::FindBone(std::string_view name) const { return IndexOf(bones, name); }

int Rig::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
  const int index = IndexOf(skins, name);
  return index == kNone ? nullptr : &skins[index];
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
  const int index = IndexOf(animations, name);
  return index == kNone ? nullptr : &animations[index];
}

// `animation` and `skin` may be null. Everything in `pose` is overwritten, so one pose can be
// reused from frame to frame. `time` is not wrapped here; a caller that loops must do that itself.
void Rig::Sample(const Animation* animation, float time, const Skin* skin, RigPose& pose) const {
  pose.bones.resize(bones.size());
  pose.slots.resize(slots.size());
  for (size_t i = 0; i < bones.size(); ++i) pose.bones[i] = bones[i].setUp;
  for (size_t i = 0; i < slots.size(); ++i) {
    pose.slots[i] = slots[i].setUp;
    // Set before the tracks are applied, so a sprite track wins over the skin.
    if (skin) pose.slots[i].sprite = skin->sprites[i];
  }
  if (!animation) return;
  for (const Track& track : animation->tracks) ApplyTrack(track, time, pose);
}

void Rig::WorldTransforms(const RigPose& pose, std::vector<glm::mat3>& transforms) const {
  transforms.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const glm::mat3 local = LocalTransform(pose.bones[i]);
    // The parent's matrix is already final here, as its index is lower. With a parent at (10, 0)
    // turned by 90 degrees and unscaled, a child at (5, 0) lands at (10, 5).
    transforms[i] = bones[i].parent == kNone ? local : transforms[bones[i].parent] * local;
  }
}

}  // namespace ember
