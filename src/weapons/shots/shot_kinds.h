// The shapes that a shot can take, and the lock-on form of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/layers.h"
#include "engine/core/log.h"
#include "weapons/shots/vly_base_shot.h"

namespace ember {

// Fires its bullets in volleys around `_Angle`. A kind says how many bullets make a volley and how
// each of them leaves.
class VlyVolleyShot : public VlyBaseShot {
 public:
  float _Angle = kStraightDown;
  float _BetweenDelay = 0.1f;  // From one volley to the next.

  void Shot() override { StartRoutine(FireVolleys()); }

 protected:
  struct Launch {
    float turn = 0;   // From `_Angle`.
    float haste = 1;  // A factor on `_BulletSpeed`.
    Steering steering;
  };

  virtual int BulletCount() const { return _BulletNum; }
  virtual int VolleySize() const { return 1; }
  // Nothing leaves a gap.
  virtual std::optional<Launch> LaunchOf(int volley, int place) = 0;

 private:
  Routine FireVolleys();
};

// One behind another.
class VlyLinearShot : public VlyVolleyShot {
 protected:
  std::optional<Launch> LaunchOf(int, int) override { return Launch{}; }
};

// Whole rings, each turned half a gap from the last.
class VlyCircleShot : public VlyVolleyShot {
 public:
  int ringCount = 1;  // They share `_BulletNum`.

 protected:
  int VolleySize() const override;
  std::optional<Launch> LaunchOf(int volley, int place) override;
};

// Fans.
class VlyNwayShot : public VlyVolleyShot {
 public:
  int ways = 3;
  float gap = 15;  // Degrees between neighbours.
  // How much slower the outermost bullets are, which bends the fan into an arrowhead.
  float edgeLag = 0;

 protected:
  int VolleySize() const override { return ways; }
  std::optional<Launch> LaunchOf(int volley, int place) override;
};

// Evenly spaced arms that turn from volley to volley.
class VlySpiralShot : public VlyVolleyShot {
 public:
  int arms = 1;
  float step = 15;  // Degrees for each volley.

 protected:
  int VolleySize() const override { return arms; }
  std::optional<Launch> LaunchOf(int volley, int place) override;
};

// A scatter.
class VlyRandomShot : public VlyVolleyShot {
 public:
  float spread = 60;          // Degrees from one side to the other.
  float speedSpread = 0.25f;  // The share by which a bullet may be faster or slower.

 protected:
  std::optional<Launch> LaunchOf(int volley, int place) override;
};

// Fans that swing from side to side, or whose bullets weave, or both.
class VlyWaveShot : public VlyNwayShot {
 public:
  float swing = 0;      // Degrees to each side.
  int swingPeriod = 8;  // In volleys.
  // As in Steering.
  float waveSpeed = 0;
  float waveRange = 0;

 protected:
  std::optional<Launch> LaunchOf(int volley, int place) override;
};

// Draws a picture in bullets, whatever `_BulletNum` says. Fired downwards, it stands as it is
// written.
class VlyPaintShot : public VlyVolleyShot {
 public:
  static constexpr char kMark = '#';

  std::vector<std::string_view> picture;  // Rows of one length, as literals.
  float gap = 4;                          // Degrees between columns.

 protected:
  int BulletCount() const override { return static_cast<int>(picture.size()) * VolleySize(); }
  int VolleySize() const override;
  std::optional<Launch> LaunchOf(int volley, int place) override;
};

// Turns a kind's `_Angle` towards a target, and holds its fire without one.
template <std::derived_from<VlyVolleyShot> Kind>
class LockOn : public Kind {
 public:
  bool _SetTargetFromTag = true;  // Counts only on the enemy's side.
  std::string_view _TargetTagName = tags::kPlayer;
  Ref<Object> _TargetTransform;
  bool _Aiming = false;

  void Shot() override {
    _Aiming = this->AimingBase;
    if (this->Shooting()) return;
    AimTarget();
    if (!_TargetTransform) return Log("Cannot shot because TargetTransform is not set.");
    Kind::Shot();
  }

  void AimTarget() {
    if (!_TargetTransform && _SetTargetFromTag && this->isEnemy) {
      _TargetTransform = Kind::FindTagged(_TargetTagName);
    }
    if (_TargetTransform) this->_Angle = this->AngleTo(*_TargetTransform);
  }

  void FixedUpdate() override {
    if (_Aiming && this->Shooting()) AimTarget();
  }
};

class VlyLinearLockOnShot : public LockOn<VlyLinearShot> {
 public:
  void FixedUpdate() override { AimTarget(); }
};
class VlyCircleLockOnShot : public LockOn<VlyCircleShot> {};
class VlyNwayLockOnShot : public LockOn<VlyNwayShot> {};
class VlySpiralLockOnShot : public LockOn<VlySpiralShot> {};
class VlyRandomLockOnShot : public LockOn<VlyRandomShot> {};
class VlyWaveLockOnShot : public LockOn<VlyWaveShot> {};
class VlyPaintLockOnShot : public LockOn<VlyPaintShot> {
 public:
  // Following the target would smear the picture.
  void FixedUpdate() override {}
};

// Bullets that turn after their target: the tagged object for an enemy, and for the player the
// enemy nearest to the ship, if that is well ahead.
class VlyHomingShot : public VlyBaseShot {
 public:
  float _BetweenDelay = 0.1f;
  float _HomingAngleSpeed = 20;  // Degrees a second.
  bool _SetTargetFromTag = true;
  std::string_view _TargetTagName = tags::kPlayer;
  Ref<Object> _TargetTransform;

  void Shot() override { StartRoutine(FireMissiles()); }

 private:
  Routine FireMissiles();
  void ChooseTarget();
};

}  // namespace ember
