/*
 * Times a beam's warning, swelling and damage, using the points that MagicBeamScript lays on the
 * line. A ray along those points decides whether the ship is touched, and a line without two
 * points burns nothing.
 */
#include "weapons/beams/beam_burn.h"

#include "battle/layers.h"
#include "battle/ship/base_unit.h"
#include "engine/physics/physics.h"
#include "weapons/beams/magic_beam_script.h"

namespace ember {
namespace {

constexpr float kThreadWidth = 0.12f;
constexpr float kSwellSeconds = 0.12f;
constexpr float kTetherWidthShare = 0.4f;

}  // namespace

void BeamBurn::OnEnable() {
  age_ = 0;
  nextTick_ = kWarningSeconds;
  line->points.clear();
  line->SetWidth(kThreadWidth);
}

void BeamBurn::Update() {
  const auto* source = object->GetInParents<MagicBeamScript>();
  if (source == nullptr || Time::Delta() <= 0) return;
  const bool tether = source->typeOfLaser == magic_beam::kToPlayer;

  age_ += Time::Delta();
  // The swell ends just as the warning does: 0 at 0.58 seconds, 0.5 at 0.64 and 1 from 0.7 on.
  const float swell = Clamp01((age_ - kWarningSeconds) / kSwellSeconds + 1);
  line->SetWidth(Lerp(kThreadWidth, tether ? width * kTetherWidthShare : width, swell));

  if (age_ < nextTick_) return;
  const auto* enemy = object->GetInParents<BaseEnemy>();
  const float base = enemy != nullptr ? enemy->Data.Dame : source->dame;
  // The next tick is put off only after a hit, so a beam that has missed burns on first contact. A
  // base of 10 at strength 2 deals 5 a tick.
  if (TouchShip(base * (tether ? tetherStrength : strength) * kTickSeconds)) {
    nextTick_ = age_ + kTickSeconds;
  }
}

bool BeamBurn::TouchShip(float damage) const {
  if (line->points.size() < 2) return false;
  const Vec2 start = line->points.front();
  const Vec2 way = line->points.back() - start;
  const std::optional<RayHit> hit =
      Physics::Get().Raycast(start, Normalized(way), glm::length(way), {layers::kPlayerUnit});
  auto* ship = hit ? hit->collider->object->Get<BaseUnit>() : nullptr;
  if (ship == nullptr || !ship->IsAlive()) return false;
  ship->OnHit(damage, nullptr);
  return true;
}

}  // namespace ember
