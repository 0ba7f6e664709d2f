// Every enemy: the units of a wave, the bosses and their guns. It flies a named path, fires the
// shots that its record lists, takes hits and dies. Its parts are in these files:
//   base_enemy.cpp    set-up, the frame, and the way back to the pool;
//   enemy_flight.cpp  paths, loops, dives, curves and exits;
//   enemy_fire.cpp    the shots of its record, and the fire that opens on arrival;
//   enemy_guns.cpp    the gun parts it carries: a twin-gun unit's, or a diver's;
//   enemy_hits.cpp    hits, and what a death does.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "data/records/base_enemy_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace ember {

class BaseBullet;
class BulletPattern;
class GunBoss;
class MagicBeamScript;
class Projectile;
class VlyBullet;
class VlyShotCtrl;
struct PathAsset;

// The values of BaseEnemyData::ID.
namespace enemy_id {
enum : int {
  kDart = 1,
  kGunship,
  kBomber,
  kTurret,
  kBeamDiver,
  kRocketBattery,
  kRam,
  kTwinGuns,
  kSaucer,
  kCruiser,
  kFortress,
  kFirstBoss,  // The other seven follow.
  kTwinGunPart = 98,
  kWanderingBoss = 99,
};
}  // namespace enemy_id

// The values of BaseEnemyData::Type that change how a unit behaves.
namespace enemy_type {
enum : int { kDives = 3, kFiresOnArrival = 4 };
}  // namespace enemy_type

enum class MoveOrientation { None, Path, Target };

class BaseEnemy : public Component {
 public:
  // What the template gives it. Any of the references may be missing.
  int ID = 0;  // The template's; the running unit goes by Data.ID.
  MoveOrientation LookAt = MoveOrientation::None;
  Ref<SpriteRenderer> avatar;       // On a child object, facing down.
  Ref<SpriteRenderer> avatarLoCot;  // Likewise: the base under a turret.
  Ref<Object> shootPoint;
  Ref<VlyShotCtrl> weapon;
  Ref<VlyShotCtrl> weapon2;
  std::vector<Ref<BulletPattern>> bulletPatterns;
  std::vector<Ref<GunBoss>> lsBaseEnemy;  // None, or the two guns of a twin unit.
  Ref<Object> lineObj;                    // The link between those guns.
  Ref<MagicBeamScript> laserpoint;
  Ref<Object> heathObj;
  Ref<Image> healthBarImg;
  float followDelay = 0.2f;

  BaseEnemyData Data;
  bool IsActive = false;  // It takes hits.
  bool isOfWave = false;  // It was counted in AllEnemyCount when it was spawned.
  Ref<Object> Target;
  Vec2 SquadPos{0};
  Vec2 lastPos{0};
  bool isMoveY = false;  // It is falling straight down.

  // A boss has reached the end of its entry, or a unit begins its exit. Listeners stay for every
  // life of the object.
  Event<> OnMoveComplete;
  // It lost hit points and lives.
  Event<> onHurt;

  // An override of these calls the base's first.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  virtual void SetUp(const BaseEnemyData& data);
  // Takes the unit out of play and back to the pool, once in a life. It counts as no kill.
  virtual void SelfDestroy();
  virtual void OnHit(float damage, bool isBoss);
  virtual void Attack(int index);

  void SelfDestroyDelay();
  void SetSkinActive(bool active);
  bool IsInStage() const;
  bool IsAlive() const { return IsActive && Data.CurrentHP > 0; }

  // Firing.
  void StartEnemyFire();

  // Being hit. At zero or below it is a kill, with its score, effect, quest counts and drop.
  void UpdateHP(float value, bool isBoss);
  void DealthEffect();

  // Flying. All of it is tweens of the unit's object.

  // A unit whose path does not exist is reported and removed.
  void StartMove();
  // Flies Data.PathName, raises OnMoveComplete and, if anyone listened, loops Data.LoopName.
  void BossRun();
  void FollowTarget();
  void StartMoveFollow();
  // Both go to a point of the parent's space. The first ends in a crash.
  void CurveMoveToPos(Vec2 pos, std::function<void()> callback = {});
  void CurveJumpToPos(Vec2 pos, std::function<void()> callback = {});
  void MoveHorizontal();
  void OnPathUpdate(float angle) { object->SetLocalRotation(angle); }

 protected:
  // The waypoint that bends a move from here to `pos`, in the parent's space.
  Vec2 CurveMiddle(Vec2 pos) const;
  // The curved move of CurveMoveToPos, at any speed and with no end of its own.
  Tween CurveTo(Vec2 pos, float speed);

 private:
  // Firing.
  void LoadBulletWays();
  void ReleaseShots();
  static void OpenFire(VlyShotCtrl* gun, float damage);
  void FireOnArrival();

  // The gun parts.
  void ArmTwinGuns();
  Routine StartActionEnemy8();
  // Each carried gun opens fire with its own damage.
  void StartGuns();
  void WatchTwinGuns();

  // Being hit. Each family shows its own hit around the one step that they share, TakeHit.
  void TakeBullet(BaseBullet& bullet);
  void TakeBullet(VlyBullet& bullet);
  // Takes the bullet's damage, and sends the bullet away unless it pierces. True when it went.
  bool TakeHit(Projectile& bullet);
  void Die();

  // Flying.
  bool PreparePattern();
  void PrepareLoop(bool shifted);
  Tween FlyPath(float delay);
  Tween Fly(const PathAsset& pattern, std::span<const Vec2> waypoints, float speed);
  Routine run(float moveDelay);
  void beamfire();
  void locot_run();
  void OnDiveEnded();
  void OnLoopReached();
  void OnExitReached();
  void BeamAtPlayer();
  void OnBossEntered();
  void Loop();
  void ScaleForBossMode();
  void TakeLevelsBossPlace();
  void EndCurve();
  Routine CoStartMoveFollow();
  void FaceTarget();

  // Flying: the path and the loop, laid out from where the unit stood.
  const PathAsset* path_ = nullptr;
  const PathAsset* loop_ = nullptr;
  std::vector<Vec2> localWps_;
  std::vector<Vec2> localWpsLoop_;
  std::function<void()> onCurveEnded_;
  // Firing.
  std::vector<Ref<Object>> shots_;  // Out of the pool for this life.
};

}  // namespace ember
