// Performs the ship's skills.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace ember {

class BulletPattern;
class ParticalEffect;
class PlayerAircraft;
class VlyBaseShot;
class VlyShotCtrl;

namespace skill_id {
enum : int {
  kWaveBarrage = 15,
  kRocketRain = 17,
  kDamageRing = 18,
  kPowerShot = 19,
  kSiegeSalvo = 20,
  kShellFan = 22,
};
}  // namespace skill_id

class PlayerSkillController : public Component {
 public:
  Ref<PlayerAircraft> player;
  Ref<BulletPattern> playerSkill;         // Fires the rocket rain and the shell fan.
  Ref<VlyShotCtrl> playerShoot;           // Fires the wave barrage and the siege salvo.
  std::vector<Ref<VlyBaseShot>> lsShoot;  // The second is the wave barrage.
  Ref<ParticalEffect> partical;           // The damage ring.

  int SkillID = 0;

  void Awake() override;

  // `timeDelay` is the duration of a skill that has one.
  void StartSkill(int idSkill, float timeDelay);

 private:
  void SetSkill(float timeDelay);
  void SetSkillInfo(float damage, std::string_view bullet, float speed, float angleGap, Vec2 scale);

  void FireWaveBarrage();
  void FireRocketRain(float duration);
  void FireDamageRing();
  void FireSiegeSalvo();
  void FireShots(float damageFactor);
  void FireShellFan(float duration);
  void FirePattern(float duration);
  void StopPattern();
  void StartPowerShot(float duration);
  void EndPowerShot();

  // The template's layout of `playerSkill`, which a rocket rain overwrites.
  struct Fan {
    std::vector<Vec2> muzzles;
    int totalBullets = 1;
    int simultaneousBullets = 1;
  };
  Fan fan_;
  std::string ordinaryBullet_;
  float powerShotDamage_ = 0;
};

}  // namespace ember
