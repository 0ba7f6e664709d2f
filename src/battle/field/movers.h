// Small ways for a piece of the scene to move by itself.
#pragma once

#include "engine/core/component.h"

namespace ember {

// Sinks steadily, and is put away once it is well below the field.
class Drifter : public Component {
 public:
  explicit Drifter(float speed) : speed_(speed) {}

  void Update() override;

 private:
  float speed_;
};

// Parallax: makes a fraction of every move of its anchor.
class FarMovingBackground : public Component {
 public:
  Ref<Object> anchor;
  float moveRatio = 0.1f;

  void Start() override;
  void Update() override;

 private:
  Vec2 lastAnchorPos_{0};
};

// Keeps level with its target from side to side, once it is told to.
class FollowingCamera : public Component {
 public:
  static inline Ref<FollowingCamera> instance;

  Ref<Object> target;
  bool isFollowing = false;

  void Awake() override { instance = this; }
  void Update() override;

  void Activate() { isFollowing = true; }
  void StopFollowing() { isFollowing = false; }
};

// Turns like a coin about its upright axis, which from the front is a change of width.
class Rotate : public Component {
 public:
  void Start() override { scale_ = object->LocalScale(); }
  void Update() override;

 private:
  Vec2 scale_{1};
  float angle_ = 0;
};

}  // namespace ember
