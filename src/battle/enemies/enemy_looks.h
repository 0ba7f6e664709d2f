// The touches that make an enemy read well. None of them changes a battle.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace ember {

// A bright copy of a picture, laid over it for an instant.
class HitFlash : public Component {
 public:
  Ref<SpriteRenderer> picture;
  Ref<SpriteRenderer> glare;

  void Flash();

  void OnEnable() override;
  void Animate() override;

 private:
  float age_ = 0;
};

// Turns steadily. With no speed it stays upright, however its parent turns.
class Spin : public Component {
 public:
  explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

  void LateUpdate() override;

 private:
  float speed_;
  float angle_ = 0;
};

// Gives a fitting, such as a gun, the colours of the hull that the level has chosen.
class Livery : public Component {
 public:
  struct Match {
    const Sprite* hull;
    const Sprite* fitting;
  };

  Ref<SpriteRenderer> hull;
  Ref<SpriteRenderer> fitting;
  std::vector<Match> matches;

  void LateUpdate() override;
};

// Keeps a bar level beside its parent, and out of sight for as long as it is full.
class FloatingBar : public Component {
 public:
  Vec2 offset{0};
  Ref<Image> back;
  Ref<Image> fill;
  bool hiddenWhenFull = false;

  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace ember
