// A falling rock. The background lets it drift by as scenery; launched, it is a body like a bullet.
#pragma once

#include <array>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "weapons/bullets/base_bullet.h"

namespace ember {

class Meteorite : public BaseBullet {
 public:
  Ref<CapsuleCollider> Collider2D;
  float HP = 0;
  Ref<ParticleSystem> eDust;
  Ref<TrailRenderer> trail;
  std::array<const Sprite*, 3> avatars{};  // Small, middle and large.

  // `scale` only picks the size class; the object's own scale is the caller's.
  void Activate(Vec2 force, float scale);
  // Nothing harms it.
  void OnHit(float /*damage*/) {}
  void SelfRecycle() override;
};

}  // namespace ember
