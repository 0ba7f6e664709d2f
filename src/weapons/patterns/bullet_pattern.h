// A gun that fires a volley of pooled bullets from each of its muzzles, and homing missiles from
// muzzles of their own. Set its fields, then call Fire.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/storage/fields.h"
#include "weapons/patterns/volley.h"

namespace ember {

class BulletPattern : public Component {
 public:
  // Where the bullets of a pattern in editor mode go. The wave editor sets it.
  static inline Ref<Object> EditorField;

  bool IsEnemy = true;  // It fires downwards.
  bool IsEditorMode = false;

  std::string BulletID = "B1";
  float BulletSpeed = 1;
  float BulletDamage = 0;
  Vec2 BulletScale{1};

  // One volley.
  std::vector<Vec2> MuzzlePositions;  // Offsets in the world. With none it fires from the centre.
  int NumSimultaneousBullets = 1;
  int TotalBullets = 1;
  float AngleGap = 0;
  float DistanceGap = 0;
  float OffsetY = 0;  // A head start, in seconds of flight.
  float Duration = 0;
  int ShotStartOrder = 0;
  int ShotStartSide = 0;  // 0 for a fan; otherwise the step of a sweep.
  bool IsTargetTracking = false;
  Ref<Object> Target;

  // When it fires.
  bool Loop = true;
  bool IsContinuous = true;
  float FireRate = 0;  // The pause after a batch, and the period of continuous fire.
  float Cooldown = 4;  // The period otherwise.

  // Missiles.
  std::vector<Vec2> MuzzlePositionsHomingMisile;
  int TotalRockets = 1;  // From each muzzle, in a salvo.
  float MissileFireRate = 0;
  float MissileFireDame = 0;

  // A batch or a missile has left the muzzle at this offset.
  Event<Vec2> onMuzzleFired;

  EMBER_FIELDS(BulletPattern, IsEnemy, IsEditorMode, BulletID, BulletSpeed, BulletDamage,
               BulletScale, MuzzlePositions, NumSimultaneousBullets, TotalBullets, AngleGap,
               DistanceGap, OffsetY, Duration, ShotStartOrder, ShotStartSide, IsTargetTracking,
               Target, Loop, IsContinuous, FireRate, Cooldown, MuzzlePositionsHomingMisile,
               TotalRockets, MissileFireRate, MissileFireDame)

  // Each call adds a schedule of its own.
  void Fire(float delay);
  // A missile salvo that has begun still finishes.
  void StopFire();
  // Stops the fire, and takes the first `count` positions.
  void UpdateMuzzles(int count, std::span<const Vec2> positions);

  void DoFire();
  void DoFireRocket();

  Object* spawnField() const;
  Vec2 spawnPos() const { return Position(); }

 private:
  void DoFireFromMuzzle(Vec2 muzzle);
  Routine CoSpawnBullets(Vec2 muzzle, Volley volley);
  bool SpawnBullet(Vec2 muzzle, float steps);
  Routine CoStartRocket();
  void SpawnMissile(Vec2 muzzle);

  BulletBatch batch_;  // Shared by the volleys, since a batch is spent before they wait.
};

}  // namespace ember
