// A cut-out skeleton as plain data (docs/art.md gives the file format), and the arithmetic that
// poses it. Everything here is in art units, with y down and angles in degrees clockwise.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/ease.h"

namespace ember {

// Where every bone stands and what every slot shows at one moment. A pose that is used again for
// the same rig allocates nothing.
struct RigPose {
  struct Bone {
    glm::vec2 position{0};  // In the parent's space.
    float rotation = 0;
    glm::vec2 scale{1};
  };
  struct Slot {
    int sprite = -1;  // An index into Rig::sprites, or Rig::kNone.
    float alpha = 1;
  };

  // Moves this pose towards `other`, which it equals at weight 1. Bones turn the short way round,
  // and the sprites are those of `other` from the start.
  void BlendTowards(const RigPose& other, float weight);

  std::vector<Bone> bones;
  std::vector<Slot> slots;
};

struct RigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Rig {
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;  // Always an earlier bone.
    RigPose::Bone setUp;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    RigPose::Slot setUp;
    glm::vec3 color{1};
    bool additive = false;
  };
  struct Skin {
    std::string name;
    std::vector<int> sprites;  // One for every slot.
  };

  enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Sprite };
  struct Key {
    float time = 0;
    float value = 0;           // In a Sprite track, the sprite's index.
    Ease ease = Ease::Linear;  // Of the way to this key.
  };
  struct Track {
    Channel channel = Channel::X;
    int target = 0;         // A slot for Alpha and Sprite, otherwise a bone.
    std::vector<Key> keys;  // At least one, in order of time.
  };
  struct Event {
    float time = 0;
    std::string name;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;  // In order of time.
  };

  // Throws a RigError that says what is wrong, and where in the text.
  static Rig Parse(std::string_view json);

  // These give kNone or null for an unknown name.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  // The pose `time` seconds into an animation; looping is the caller's business. With no animation
  // it is the set-up pose, and with no skin the slots show their own sprites.
  void Sample(const Animation* animation, float time, const Skin* skin, RigPose& pose) const;

  // For each bone, the transform from its own space to the rig's.
  void WorldTransforms(const RigPose& pose, std::vector<glm::mat3>& transforms) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;  // In drawing order.
  std::vector<Skin> skins;
  std::vector<Animation> animations;
  std::vector<std::string> sprites;  // Every sprite that the rig can show, once.
};

}  // namespace ember
