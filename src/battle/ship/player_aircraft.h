// The player's ship. It turns the player's record into damage and a rate of fire, starts its
// weapons and drones, takes hits and catches pick-ups. Dying and coming back are in ship_death.cpp.
#pragma once

#include <string>
#include <vector>

#include "battle/ship/base_unit.h"
#include "data/records/character_data.h"

namespace ember {

class Animator;
class BaseDrone;
class FallingItem;
class LaserBeam;
class PlayerMovementController;
class Skeleton;
class SpriteRenderer;
class VlyShotCtrl;
class WeaponWayShoot;

// The values of Global::ShipSelected.
namespace ship_id {
enum : int { kKestrel = 1, kLancer, kHarrier, kPrism, kHornet, kBastion };
}  // namespace ship_id

class PlayerAircraft : public BaseUnit {
 public:
  // What the template gives it.
  int ShipID = 0;
  Ref<Skeleton> skeleteAsset;
  Ref<SpriteRenderer> shield;  // Its object is active while a shield lasts.
  Ref<Object> DroneLeftPoint;
  Ref<Object> DroneRightPoint;
  Ref<BulletPattern> Weapon;
  std::string BulletID = "B3";
  Ref<LaserBeam> playerLaser;                   // The Lancer's.
  std::vector<Ref<LaserBeam>> playerLaserBeam;  // The Prism's five.
  Ref<VlyShotCtrl> playerMissile;               // The Hornet's.
  int classShip = 0;     // Beams, or missiles in a volley. The template's value is class D's.
  float playerAmor = 0;  // Adds this share to the damage taken.

  BaseCharacterData Aircraft;
  float BaseBulletDamage = 0.5f;
  Ref<BaseDrone> droneObj1;
  Ref<BaseDrone> droneObj2;
  bool isDie = false;

  // It lost hit points, and it caught a pick-up.
  Event<> onHurt;
  Event<> onCollected;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // After SetUp.
  void Activate(const BaseCharacterData& aircraft);
  void UpgradeShip();
  // Starts every weapon, whatever the index.
  void Attack(int index) override;
  void StopFire();

  void OnHit(float damage, BaseUnit* attacker) override;
  void UpdateHP(float value) override;
  void SelfDestroy() override;

  // Neither of these two disturbs a battle that is decided.
  void ReLife();
  void ResumeGame();
  void ActivePlayer();
  // Turns the revive offer down.
  void CloseMessage();

 private:
  void PutOnSkin();
  void UseStockItems();
  BaseDrone* SpawnDrone(int number, const Object& point);
  void ShowHealthAtOnce();
  void StartLaser();
  void LoadHomingMissiles();
  void StartBeams();
  void StartMissileVolleys();
  void LoadShells();
  void Lean(std::string_view flag, bool leaning, bool& wasLeaning);

  void Ram(BaseEnemy* enemy);
  void Collect(FallingItem* item);
  void TakeRocket(BaseEnemy* rocket);
  void TakeBullet(VlyBullet* bullet);

  Routine StartDeath();
  void OfferRevive();
  bool IsOfferOpen() const;
  // The offer was answered, or ran out.
  bool isPressRelife() const;
  Routine TimeRelife();
  void CloseOffer();
  void AcceptRevive();
  void GiveUp();
  void ReturnUnderShield();

  Ref<WeaponWayShoot> wayShoot_;
  Ref<PlayerMovementController> playerMovement_;
  Ref<Animator> playerAnim_;
  bool isSlideLeft_ = false;
  bool isSlideRight_ = false;
};

}  // namespace ember
