/*
 * Awake finds the parts and puts on the skin, Activate loads damage, stock items and drones, and
 * Attack starts the guns that belong to ShipID. Weapons take their damage from BaseBulletDamage,
 * so that must be settled before Attack. Contacts arrive in OnTriggerEnter, are sorted by tag, and
 * reach the hull through OnHit and UpdateHP, where the death sequence starts once.
 */
#include "battle/ship/player_aircraft.h"

#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/power_ups/items.h"
#include "battle/ship/player_movement_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "engine/physics/collider.h"
#include "screens/hud/game_ui.h"
#include "weapons/beams/laser_beam.h"
#include "weapons/bullets/player_bullets.h"
#include "weapons/drones/drones.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/layouts/weapon_way_shoot.h"
#include "weapons/object_pool.h"
#include "weapons/patterns/bullet_pattern.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {
namespace {

constexpr float kStockItemBoost = 1.1f;
constexpr float kWingUnfoldTime = 0.8f;
constexpr float kMissileInterval = 2;
constexpr float kBeamPulse = 0.3f;
constexpr float kBeamWidth = 0.4f;
constexpr float kShellInterval = 0.5f;
constexpr float kShellSpeed = 14;

// Class A fires its heavy middle beam in place of the usual one.
constexpr int kMiddleBeam = 2;
constexpr int kHeavyMiddleBeam = 4;

constexpr float kRamDamageFactor = 3;
constexpr float kRocketDamageShare = 0.2f;
constexpr float kFatalDamage = 10000;

// What a class letter gives: the number of beams for one ship, the number of missiles in a volley
// for another.
struct Armament {
  std::string_view letter;
  int beams;
  int missiles;
};
constexpr Armament kArmaments[] = {{"C", 2, 5}, {"B", 3, 7}, {"A", 4, 11}, {"S", 5, 13}};

PlayerData& Player() { return DataController::Instance->Player; }

// Technologies are stored as percentages: 20 becomes 0.2.
float Bonus(int technology) { return Player().Tech_Player[technology] / 100; }

// Null for a class that keeps the template's.
const Armament* ArmamentOfClass() {
  const auto* found =
      std::ranges::find(kArmaments, Player().currentAircraft.Class, &Armament::letter);
  return found != std::end(kArmaments) ? found : nullptr;
}

void ResetCombo() {
  if (GameUI* hud = GameController::Instance->gameUI) hud->ResetCombo();
}

}  // namespace

void PlayerAircraft::Awake() {
  kCloseMessage.Observe(*this, &PlayerAircraft::CloseMessage);
  isEnemy = false;
  wayShoot_ = object->Get<WeaponWayShoot>();
  playerMovement_ = object->Get<PlayerMovementController>();
  playerAnim_ = skeleteAsset->object->Get<Animator>();
  PutOnSkin();
}

void PlayerAircraft::PutOnSkin() {
  // Ship numbers start at 1 and the list at 0. Ship 3 with a stored class of 0 wears skin "3-1".
  const int shipClass = static_cast<int>(Player().PlayerClass.at(ShipID - 1));
  const std::string skin = fmt::format("{}-{}", ShipID, shipClass + 1);
  Log("{}", skin);
  skeleteAsset->object->SetActive(true);
  skeleteAsset->SetSkin(skin);
}

void PlayerAircraft::Activate(const BaseCharacterData& aircraft) {
  Aircraft = aircraft;
  // This order matters: UpgradeShip assigns the base damage afresh and would wipe out a boost
  // applied earlier. The health bar comes last because the Life item changes the hit points.
  UpgradeShip();
  UseStockItems();
  droneObj1 = SpawnDrone(Player().currentDrone[0], *DroneLeftPoint);
  droneObj2 = SpawnDrone(Player().currentDrone[1], *DroneRightPoint);
  // Active at once, without the delay that StartToMove brings.
  WakeUp();
  ShowHealthAtOnce();
}

void PlayerAircraft::UpgradeShip() {
  const BaseCharacterData& record = Player().currentAircraft;
  wayShoot_->ChangeShip(record.Class, *Weapon, playerLaser);
  // With atkToltal 100, Atk_Base 50, DamePercent 1 and an attack technology of 20, this gives 150
  // * 1 * 1.2 = 180.
  BaseBulletDamage = (Player().atkToltal + static_cast<float>(record.Atk_Base)) *
                     record.DamePercent * (1 + Bonus(tech::kAttack));
  Weapon->BulletID = BulletID;
  Weapon->BulletDamage = BaseBulletDamage;
  Weapon->BulletSpeed = record.Atk_Speed;
  // FireRate is the time between shots, so the technology subtracts: 20 percent turns 0.5 into
  // 0.4.
  Weapon->FireRate = record.FireRate * (1 - Bonus(tech::kFireRate));
  Log("Dame : {}", BaseBulletDamage);
}

void PlayerAircraft::UseStockItems() {
  for (const auto& [item, powerUp] : {std::pair(ItemType::Life, PowerUp::Life),
                                      std::pair(ItemType::UpPower, PowerUp::AttackDame)}) {
    int& taken = Player().SpecialItemsUsed[static_cast<size_t>(item)];
    // Only a value of exactly 1 marks an item taken for this battle. It is set back to 0 once
    // applied, so the boost is not repeated in the next one.
    if (taken != 1) continue;
    PowerUpController::Instance->ActivateItem(powerUp, kStockItemBoost, *this);
    taken = 0;
  }
}

BaseDrone* PlayerAircraft::SpawnDrone(int number, const Object& point) {
  // Zero or less means that the slot is empty. Callers must allow for null, which also comes back
  // when the pool yields no drone.
  if (number <= 0) return nullptr;
  auto* drone = ObjectPool::Spawn<BaseDrone>(fmt::format("Drone {}", number), AvataObj.Get(),
                                             point.LocalPosition());
  if (drone == nullptr) return nullptr;
  drone->droneIndex = number - 1;
  // Drone numbers start at 1 while the configuration list starts at 0.
  drone->droneConfig = LevelDataController::Instance->listbaseDroneConfig.ListBaseDrone[number - 1];
  return drone;
}

void PlayerAircraft::ShowHealthAtOnce() {
  GameUI* hud = GameController::Instance->gameUI;
  if (hud == nullptr) return;
  // A bar tween still running would overwrite the value set below.
  KillTweens(*hud->HealthBars);
  hud->HealthBars->fillAmount = HealthFraction();
}

void PlayerAircraft::Attack(int /*index*/) {
  IsAttackStarted = true;
  Weapon->BulletScale = Vec2(1);
  Weapon->IsEnemy = false;
  // Stops earlier fire first, so each case below starts from idle guns. Two of the ships then
  // never start Weapon: one fights with beams alone, the other with missile volleys.
  Weapon->StopFire();
  for (BaseDrone* drone : {droneObj1, droneObj2}) {
    if (drone != nullptr) drone->GetStart();
  }

  switch (ShipID) {
    case ship_id::kKestrel:
      playerAnim_->SetBool(ship_flags::kStart, true);
      // The first shot waits for the wings that the flag above sets moving.
      return Weapon->Fire(kWingUnfoldTime);
    case ship_id::kLancer:
      playerAnim_->SetBool(ship_flags::kStart, true);
      StartLaser();
      return Weapon->Fire(0);
    case ship_id::kHarrier:
      LoadHomingMissiles();
      return Weapon->Fire(0);
    case ship_id::kPrism:
      return StartBeams();
    case ship_id::kHornet:
      return StartMissileVolleys();
    case ship_id::kBastion:
      LoadShells();
      return Weapon->Fire(0);
    default:
      return LogFailure("Ship {} has no guns to start", ShipID);
  }
}

void PlayerAircraft::StartLaser() {
  // StopFire switches this object off, so it has to be switched on again before firing.
  playerLaser->object->SetActive(true);
  playerLaser->StartFire(0);
  playerLaser->dame = BaseBulletDamage;
}

void PlayerAircraft::LoadHomingMissiles() {
  Weapon->MuzzlePositionsHomingMisile = {{-0.7f, -0.3f}, {0.7f, -0.3f}};
  Weapon->MissileFireRate = kMissileInterval;
  Weapon->MissileFireDame = BaseBulletDamage;
}

void PlayerAircraft::StartBeams() {
  // A class outside the table leaves classShip at the value it already had.
  if (const Armament* armament = ArmamentOfClass()) classShip = armament->beams;
  const bool heavyMiddle = Player().currentAircraft.Class == "A";
  for (int i = 0; i < classShip; ++i) {
    // Class A has four beams, and its third comes from slot 4: slots 0, 1, 4 and 3 fire. A ship
    // with too few beams in the list throws here instead of reading past the end.
    LaserBeam& beam = *playerLaserBeam.at(heavyMiddle && i == kMiddleBeam ? kHeavyMiddleBeam : i);
    beam.object->SetActive(true);
    beam.StartFire(kBeamPulse);
    beam.dame = BaseBulletDamage;
    playerLaserBeam[i]->ShowAsFire(kBeamWidth);
  }
}

void PlayerAircraft::StartMissileVolleys() {
  if (const Armament* armament = ArmamentOfClass()) classShip = armament->missiles;
  playerMissile->SetDamage(BaseBulletDamage);
  // Needs at least one entry in the shot list. Damage and count are both set before the routine
  // starts, so the first volley already has them.
  playerMissile->_ShotList.front()._ShotObj->_BulletNum = classShip;
  playerMissile->StartShotRoutine(0);
}

void PlayerAircraft::LoadShells() {
  Weapon->MuzzlePositions = {Vec2(0)};
  // The damage keeps its upgrades and boosts, but the rate, speed and bullet set below replace
  // those that UpgradeShip took from the record.
  Weapon->BulletDamage = BaseBulletDamage;
  Weapon->TotalBullets = Weapon->NumSimultaneousBullets = 1;
  Weapon->FireRate = kShellInterval;
  Weapon->BulletSpeed = kShellSpeed;
  Weapon->BulletID = player_bullets::kShell;
}

void PlayerAircraft::StopFire() {
  Weapon->StopFire();
  for (BaseDrone* drone : {droneObj1, droneObj2}) {
    if (drone != nullptr) drone->StopFire();
  }
  // The laser and the missiles may be missing, and the beam list may be empty; whatever the ship
  // does carry is silenced. Attack brings it all back.
  if (playerLaser) playerLaser->object->SetActive(false);
  if (playerMissile) playerMissile->StopShotRoutine();
  for (LaserBeam* beam : playerLaserBeam) beam->object->SetActive(false);
}

void PlayerAircraft::Update() {
  BaseUnit::Update();
  // This ship takes no lean flags, and neither do its drones.
  if (ShipID == ship_id::kLancer) return;
  Lean(ship_flags::kLeft, playerMovement_->isLeft, isSlideLeft_);
  Lean(ship_flags::kRight, playerMovement_->isRight, isSlideRight_);
}

void PlayerAircraft::Lean(std::string_view flag, bool leaning, bool& wasLeaning) {
  // The exchange stores the new state and returns the old one, so the animators are touched only
  // on a change and not every frame.
  if (std::exchange(wasLeaning, leaning) == leaning) return;
  playerAnim_->SetBool(flag, leaning);
  for (BaseDrone* drone : {droneObj1, droneObj2}) {
    if (drone != nullptr && drone->anim) drone->anim->SetBool(flag, leaning);
  }
}

void PlayerAircraft::OnHit(float damage, BaseUnit* attacker) {
  ResetCombo();
  // playerAmor adds a share to the damage, and the shield technology shrinks that share. For 10
  // damage, playerAmor 0.5 and a technology of 20: 10 * (1 + 0.5 * 0.8) = 14.
  BaseUnit::OnHit(damage * (1 + playerAmor * (1 - Bonus(tech::kShield))), attacker);
}

void PlayerAircraft::UpdateHP(float value) {
  const float before = Data.CurrentHP;
  BaseUnit::UpdateHP(value);
  Data.CurrentHP = std::max(Data.CurrentHP, 0.0f);
  // The base ignores changes while the battle is not being played. The hit points then match the
  // earlier value, and onHurt stays silent.
  if (Data.CurrentHP < before) onHurt();
  // isDie lets the steps below run once, however many hits land on an empty hull. Clearing
  // IsActive also makes IsAlive false, so bullets, pick-ups and ramming are ignored from here on.
  if (Data.CurrentHP > 0 || isDie) return;

  ResetCombo();
  IsActive = false;
  isDie = true;
  RunTimed(StartDeath());
  EffectController::ShowExplosionEffect(Position(), "PlayerExplore");
}

void PlayerAircraft::OnTriggerEnter(Collider& other) {
  Object& touched = *other.object;
  if (touched.tag == tags::kBullets) return TakeBullet(touched.Get<VlyBullet>());
  if (touched.tag == tags::kItemUpgrade) return Collect(touched.Get<FallingItem>());
  if (touched.tag == tags::kUnit) return Ram(touched.Get<BaseEnemy>());
  if (touched.tag == tags::kRocket) return TakeRocket(touched.Get<BaseEnemy>());
  // A boss hits for the ship's full maximum, which grows with its upgrades; a line uses one fixed
  // figure.
  if (touched.tag == tags::kBoss) return OnHit(Data.HP, nullptr);
  if (touched.tag == tags::kLine) return OnHit(kFatalDamage, nullptr);
}

void PlayerAircraft::TakeBullet(VlyBullet* bullet) {
  // Once the ship is dead, bullets pass through it and are not recycled here.
  if (bullet == nullptr || !IsAlive()) return;
  OnHit(bullet->dame, nullptr);
  bullet->SelfRecycleDelay();
  EffectController::ShowExplosionEffect(Position());
}

void PlayerAircraft::Collect(FallingItem* item) {
  if (item == nullptr || !IsAlive()) return;
  item->SelfDestroy();
  // In Test mode the item has no effect, but it still vanishes, sounds and raises onCollected.
  if (!Global::Instance->Test) {
    PowerUpController::Instance->ActivateItem(item->Type, item->Value, *this);
  }
  PlaySound(&UISfxController::Sfx_CollectGold);
  onCollected();
}

void PlayerAircraft::Ram(BaseEnemy* enemy) {
  // Both sides must be alive, so an enemy already destroyed does no harm. One with Dame 20 costs
  // 60 before playerAmor is counted, and is destroyed by the contact.
  if (enemy == nullptr || !enemy->IsAlive() || !IsAlive()) return;
  OnHit(kRamDamageFactor * enemy->Data.Dame, nullptr);
  enemy->DealthEffect();
  enemy->SelfDestroy();
}

void PlayerAircraft::TakeRocket(BaseEnemy* rocket) {
  // Based on the record and not on Data.HP, so a Life item does not raise it: 900 + 100 gives a
  // hit of 200. The damage counts even if the object has no BaseEnemy to destroy.
  OnHit(static_cast<float>(Aircraft.HP_Base + Aircraft.HP_Lvlup) * kRocketDamageShare, nullptr);
  if (rocket != nullptr) rocket->SelfDestroy();
}

}  // namespace ember
