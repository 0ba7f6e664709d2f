// The base of all shot kinds. A shot fires a number of pooled bullets from its own position, when
// its controller tells it to.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "weapons/shots/vly_bullet.h"

namespace ember {

class VlyShotCtrl;

// The values of VlyBaseShot::typeofShot that change the angles. An enemy sets it to the number of
// the shot's template.
namespace angle_rule {
enum : int {
  kForward = 1,      // Every bullet flies the way that the shot's parent faces.
  kRelative = 2,     // The angles turn with the parent.
  kForwardAlso = 3,  // As kForward.
};
}  // namespace angle_rule

class VlyBaseShot : public Component {
 public:
  float dame = 0;
  std::string _BulletPrefab;  // A change lasts until the shot is disabled.
  int _BulletNum = 10;
  float _BulletSpeed = 2;
  float _AccelerationSpeed = 0;
  float _AccelerationTurn = 0;  // Degrees a second.
  bool _UsePauseAndResume = false;
  float _PauseTime = 0;
  float _ResumeTime = 0;
  bool _InitialPooling = false;  // Has the pool make its bullets when it wakes.
  bool AimingBase = false;       // A lock-on shot follows its target while it fires.
  bool isEnemy = true;
  int type = 0;  // Of its bullets.
  int typeofShot = 0;
  Ref<Object> targetT;  // The enemy that owns it.

  Event<> onFinished;

  // Does nothing while the last shot is still being fired.
  virtual void Shot() = 0;
  bool Shooting() const { return shooting_; }

  VlyShotCtrl* ShotCtrl();
  void SetShotCtrl(VlyShotCtrl& controller);

  // For the kinds: take a bullet, which may be null, send it off, and say when all have gone.
  VlyBullet* GetBullet();
  void ShotBullet(VlyBullet* bullet, float speed, float angle, const Steering& steering = {});
  void FinishedShot();

  void Awake() override;
  void OnDisable() override;

 protected:
  // False if the shot is already firing, or has nothing to fire.
  bool BeginShot();
  float AngleTo(const Object& target);
  static Object* FindTagged(std::string_view tag);

 private:
  float RuledAngle(const VlyBullet& bullet, float angle) const;
  AxisMove Plane();

  Ref<VlyShotCtrl> shotCtrl_;
  std::string ownBulletPrefab_;
  bool shooting_ = false;
};

}  // namespace ember
