/*
 * Carries one enemy from its record to its return to the pool. SetUp copies the record into Data,
 * sets the picture and hands the listed shots to the weapon; Update then drops, turns and watches
 * the unit, while contacts lead through TakeBullet, OnHit and UpdateHP to Die. A kill and an
 * escape both finish in SelfDestroy, which IsActive limits to one run per life. The object is used
 * again, so the shots, tweens, timers and callbacks of one life have to be gone before the next.
 */
#include "battle/enemies/base_enemy.h"

#include <algorithm>
#include <array>

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "economy/quest_counters.h"
#include "engine/core/log.h"
#include "screens/hud/game_ui.h"
#include "screens/modes/endless_ui_mode.h"
#include "weapons/beams/magic_beam_script.h"
#include "weapons/bosses/gun_boss.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/object_pool.h"
#include "weapons/patterns/bullet_pattern.h"
#include "weapons/shots/vly_shot_ctrl.h"
#include "weapons/targets.h"

namespace ember {
namespace {

using namespace enemy_id;

constexpr float kLowestY = -20;
constexpr float kLowestDiveY = -10;
constexpr float kHealthBarTime = 0.5f;
constexpr float kBlastScalePerId = 0.3f;
constexpr int kLastBoss = kFirstBoss + 7;
constexpr int kTwinGunBullets = 4;

constexpr std::array kKindsWithBulletWays{kGunship, kBomber, kTurret, kRocketBattery, kSaucer};
constexpr std::array kHeavyKinds{kBomber, kCruiser, kFortress};

bool IsOneOf(int id, const auto& kinds) { return std::ranges::count(kinds, id) > 0; }

}  // namespace

void BaseEnemy::Awake() {
  // Pools hand their members out in turn, so each meets the longest record sooner or later.
  constexpr size_t kLongestPath = 24;
  constexpr size_t kMostWays = 4;
  localWps_.reserve(kLongestPath);
  localWpsLoop_.reserve(kLongestPath);
  Data.ButtletWay.reserve(kMostWays);
  shots_.reserve(kMostWays);
}

void BaseEnemy::Start() {
  IsActive = true;
  Target = PlayerShip();
}

void BaseEnemy::OnDisable() {
  // A flag or callback left over would make the next life start falling, or end a curve with the
  // old callback.
  isMoveY = false;
  onCurveEnded_ = nullptr;
}

void BaseEnemy::SetUp(const BaseEnemyData& data) {
  Data = data;
  Target = PlayerShip();
  SetSkinActive(true);
  if (heathObj) heathObj->SetActive(true);
  if (healthBarImg) healthBarImg->fillAmount = 1;

  // A path flyer of an earlier life has left its picture turned by 90 degrees.
  if (avatar) avatar->object->SetLocalRotation(0);
  SpriteRenderer* hull = Data.ID == kTurret ? avatarLoCot : avatar;
  const Sprite* picture = FindSprite(Data.IdSprite);
  const bool keepsPicture = Data.ID == kBeamDiver || Data.ID == kWanderingBoss;
  if (hull != nullptr && picture != nullptr && !keepsPicture) hull->sprite = picture;

  if (weapon && IsOneOf(Data.ID, kKindsWithBulletWays)) LoadBulletWays();
  if (Data.ID == kTwinGuns && lsBaseEnemy.size() == 2) ArmTwinGuns();
}

void BaseEnemy::SetSkinActive(bool active) {
  if (avatar) avatar->object->SetActive(active);
  if (avatarLoCot) avatarLoCot->object->SetActive(active);
}

bool BaseEnemy::IsInStage() const { return UIController::Playfield().Contains(Position()); }

void BaseEnemy::Update() {
  if (isMoveY) object->Move({0, -Data.MoveSpeedPath * Time::Delta()});
  FaceTarget();
  lastPos = Position();

  // A twin gun leaves with its carrier, which needs it again in its next life.
  const float lowest = Data.Type == enemy_type::kDives ? kLowestDiveY : kLowestY;
  // Leaving this way is no kill, so the unit stays missing in EnemyPlayerKill. The return keeps
  // WatchTwinGuns away from a unit that has just gone back to the pool.
  if (lastPos.y < lowest && Data.ID != kTwinGunPart) return SelfDestroy();
  if (!lsBaseEnemy.empty()) WatchTwinGuns();
}

// Firing.

void BaseEnemy::LoadBulletWays() {
  ReleaseShots();
  const std::vector<const Template*>& templates = UnitController::Instance->buttletPatterns;
  const std::vector<BulletWay>& ways = Data.ButtletWay;
  // An example for the thresholds: percents 20, 30 and 50 become 20, 30 and 80, because from the
  // third entry on the previous percent is added. An entry skipped for its id still counts as the
  // previous one.
  for (size_t i = 0; i < ways.size(); ++i) {
    const BulletWay& way = ways[i];
    if (way.id < 1 || way.id > std::ssize(templates)) continue;
    auto& shot = *ObjectPool::Spawn<VlyBaseShot>(templates[way.id - 1], object);
    shots_.emplace_back(shot.object);
    if (shootPoint) shot.SetPosition(shootPoint->Position());

    shot._BulletSpeed = Data.BulletSpeed;
    // A diver never turns along its path, so as a path flyer it would fire sideways.
    shot.type = Data.PathType == "Path" && Data.Type != enemy_type::kDives
                    ? bullet_type::kOfPathFlyer
                    : bullet_type::kOfUprightFlyer;
    shot.typeofShot = way.id;
    shot.targetT = object;
    shot.AimingBase = true;
    shot.isEnemy = true;
    shot.dame = Data.Dame;
    if (Data.ID == kRocketBattery) shot._BulletPrefab = "B14";
    if (Data.ID == kSaucer) shot._BulletPrefab = "B9";
    Log("nuLL{}:{}", Data.ID, templates[way.id - 1]->name);

    // Not a running total: levels are written to suit these thresholds.
    weapon->ListPercent.push_back(way.percent + (i >= 2 ? ways[i - 1].percent : 0));
    weapon->_ShotList.push_back({shot, way.timeDelayAfter});
  }
  weapon->_AtRandom = shots_.size() > 1;
  if (shots_.empty()) return;
  Invoke(&BaseEnemy::StartEnemyFire, weapon->_StartOnAwakeDelay + Data.MoveDelay);
}

void BaseEnemy::ReleaseShots() {
  // shots_ is filled only where a weapon exists, so this return also protects the units without
  // one.
  if (shots_.empty()) return;
  for (Object* shot : shots_) {
    if (shot != nullptr) ObjectPool::Recycle(*shot);
  }
  shots_.clear();
  weapon->_ShotList.clear();
  weapon->ListPercent.clear();
}

void BaseEnemy::StartEnemyFire() {
  if (Data.CurrentHP <= 0 || !Target || !shootPoint || !weapon) return;
  if (shootPoint->ActiveInHierarchy() && weapon->object->ActiveInHierarchy()) {
    weapon->StartShotRoutine();
  }
}

void BaseEnemy::OpenFire(VlyShotCtrl* gun, float damage) {
  if (gun == nullptr) return;
  gun->SetDamage(damage);
  gun->StartShotRoutine();
}

void BaseEnemy::FireOnArrival() {
  if (Data.Type != enemy_type::kFiresOnArrival) return;
  if (Data.ID != kCruiser && Data.ID != kFortress) return;
  OpenFire(weapon, Data.Dame);
  OpenFire(weapon2, 2 * Data.Dame);
}

void BaseEnemy::Attack(int index) {
  if (index < 0 || index >= std::ssize(bulletPatterns) || !bulletPatterns[index]) return;
  bulletPatterns[index]->Fire(Data.FireDelay);
}

void BaseEnemy::ArmTwinGuns() {
  for (GunBoss* gun : lsBaseEnemy) {
    gun->object->SetActive(true);
    // The qualified call skips any override in GunBoss. The id is kTwinGunPart, not kTwinGuns, so
    // a gun does not arm guns of its own. Hit points are not shared out: 100 on the carrier mean
    // 100 on each gun.
    gun->BaseEnemy::SetUp({.ID = kTwinGunPart,
                           .HP = Data.HP,
                           .Dame = Data.Dame,
                           .BulletSpeed = Data.BulletSpeed,
                           .CurrentHP = Data.CurrentHP});
    // SetUp sets neither flag, so values of an earlier life would stay, and WatchTwinGuns counts a
    // gun with isDeath as lost.
    gun->IsActive = true;
    gun->isDeath = false;
    gun->weapon->_ShotList.front()._ShotObj->_BulletNum = kTwinGunBullets;
  }
  if (lineObj) lineObj->SetActive(true);
  if (laserpoint) {
    laserpoint->StartFire(0, magic_beam::kBetweenPoints, lsBaseEnemy[0]->object,
                          lsBaseEnemy[1]->object);
  }
  RunTimed(StartActionEnemy8());
}

Routine BaseEnemy::StartActionEnemy8() {
  Log("ID: {}", Data.ID);
  co_await Seconds(Data.MoveDelay);
  for (GunBoss* gun : lsBaseEnemy) OpenFire(gun->weapon, gun->Data.Dame);
}

// The list must not be empty, as Update checks: none lost of none would equal all lost and remove
// the unit. With one of two guns lost the link is hidden; with both lost the carrier leaves
// without counting as a kill.
void BaseEnemy::WatchTwinGuns() {
  const auto lost = std::ranges::count_if(lsBaseEnemy, [](const GunBoss* gun) {
    return gun == nullptr || gun->isDeath || gun->Data.CurrentHP <= 0;
  });
  if (lost > 0 && lineObj) lineObj->SetActive(false);
  // Each gun has burst on its own; the carrier only leaves.
  if (lost == std::ssize(lsBaseEnemy)) SelfDestroy();
}

// Being hit.

void BaseEnemy::OnTriggerEnter(Collider& other) {
  // Units outside the playfield take no hits, so none can be shot down before it enters.
  if (!IsAlive() || !IsInStage()) return;
  const Object& touching = *other.object;
  if (touching.tag == tags::kBullet) {
    if (auto* bullet = touching.Get<BaseBullet>()) TakeBullet(*bullet);
  } else if (touching.tag == tags::kBullets) {
    if (auto* bullet = touching.Get<VlyBullet>()) TakeBullet(*bullet);
  }
}

void BaseEnemy::TakeBullet(BaseBullet& bullet) {
  // Both points are read first, since OnHit may kill the unit and return it to the pool, and
  // SelfRecycle takes the bullet away.
  const Vec2 here = Position();
  const Vec2 impact = bullet.Position();
  OnHit(bullet.Damage, false);
  if (!bullet.isFlashma) {
    EffectController::ShowExplosionEffect(impact);
    bullet.SelfRecycle();
  }
  if (bullet.isParticalBullet) {
    EffectController::ShowExplosionEffect(here, bullet.impactBullet);
  } else if (bullet.isB3) {
    Log("B3");
    EffectController::ShowExplosionEffect(impact, "BeamIn");
  }
}

void BaseEnemy::TakeBullet(VlyBullet& bullet) {
  if (bullet.isEnemy) return;
  const Vec2 below = Position() - Vec2(0, 1);
  OnHit(bullet.dame, false);
  Log("forward:{}, {}", object->Up().x, object->Up().y);
  // Kinds and bosses are numbered from small to large; a twin gun's number says nothing of its
  // size.
  const int size = Data.ID <= kLastBoss ? Data.ID : kBomber;
  // Kind 2 gets scale 0.6 and boss 12 gets 3.6; a twin gun, number 98, counts as 3 and gets 0.9.
  EffectController::ShowExplosionEffect(below, {}, static_cast<float>(size) * kBlastScalePerId);
  if (!bullet.isFlashMa) bullet.SelfRecycleDelay();
}

void BaseEnemy::OnHit(float damage, bool isBoss) { UpdateHP(-damage, isBoss); }

// The value is signed and damage comes in negative: 30 points and a hit of 50 leave -20, and the
// unit dies.
void BaseEnemy::UpdateHP(float value, bool /*isBoss*/) {
  const bool lived = Data.CurrentHP > 0;
  Data.CurrentHP += value;
  if (healthBarImg && Data.HP > 0) {
    // An unfinished bar tween would go on pulling the fill to its old value.
    KillTweens(*healthBarImg);
    Common::LoadImageBar(*healthBarImg, Clamp01(Data.CurrentHP / Data.HP), kHealthBarTime);
  }
  if (Data.CurrentHP <= 0) {
    // A unit already at zero dies here only while it is still active, which covers one that
    // started without hit points; after SelfDestroy further hits do nothing.
    if (lived || IsActive) Die();
  } else if (value < 0) {
    onHurt();
  }
}

void BaseEnemy::Die() {
  // Delayed fire and running routines stop first, so that nothing planned for this life goes off
  // in the next.
  StopAllRoutines();
  CancelInvoke();
  if (GameController* game = GameController::Instance) {
    // Both counts rise for a unit outside the wave. With 10 in the wave, 9 shot down and one
    // minion destroyed, the result is 10 of 11, so the fugitive still costs the star.
    if (Data.ID != kBeamDiver) ++game->EnemyPlayerKill;
    // The guns and minions of a boss must neither spoil the star nor stand in for a fugitive.
    if (Data.ID != kBeamDiver && !isOfWave) ++game->AllEnemyCount;
    game->gameUI->UpdateScore(game->Game.Score, GameUI::kKillScore, 0);
  }
  DealthEffect();
  QuestCounters::CheckMission(QuestEvent::EnemyDestroyed, 1);
  QuestCounters::CheckAchievement(QuestEvent::EnemyDestroyed, 1);
  UnitController::Instance->CheckForDrop(*object);
  const Global& global = *Global::Instance;
  if (global.Type == GameType::Endless) EndLessUIMode::CheckMission(2 * global.EndlessMode, 1);
  SelfDestroy();
}

// The picture "3-1" dies in the effect "DeathImpact3".
void BaseEnemy::DealthEffect() {
  const size_t dash = Data.IdSprite.find('-');
  // Without a dash there is neither effect nor sound.
  if (dash == std::string::npos) return;
  std::string effect = "DeathImpact";
  effect.append(Data.IdSprite, 0, dash);
  EffectController::ShowExplosionEffect(Position(), effect);
  PlaySound(IsOneOf(Data.ID, kHeavyKinds) ? &UISfxController::Sfx_Explosion3
                                          : &UISfxController::Sfx_Explosion1);
}

void BaseEnemy::SelfDestroy() {
  // Kills, exits and finished tweens can all end here; the first call clears the flag and later
  // ones return, so the unit is counted and recycled once.
  if (!std::exchange(IsActive, false)) return;
  if (laserpoint) laserpoint->StopFire();
  if (weapon) weapon->StopShotRoutine();
  if (weapon2) weapon2->StopShotRoutine();
  if (avatar) SetSkinActive(false);
  object->layer = layers::kGameplay;

  UnitController::Instance->UpdateObjectCount(*this);
  UnitController::Instance->CheckStageState();
  // Tweens carry callbacks and would keep moving the object after its return to the pool.
  KillTweens(*object);
  SelfDestroyDelay();
}

void BaseEnemy::SelfDestroyDelay() {
  ReleaseShots();
  ObjectPool::Recycle(*this);
}

}  // namespace ember
