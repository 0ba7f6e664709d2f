/*
 * Puts together the pieces that bosses share: the body with its rig and health bar, the guns, and
 * the lists of shots those guns fire. A gun is made in steps: AddPart gives it something to hit,
 * BuildGun adds the picture and the weapon, and Seat enters it in the boss's list. Load and Rest
 * then append to the weapon's list, so the order of the calls is the order of fire.
 */
#include "content/templates/boss_parts.h"

#include <fmt/format.h>

#include "battle/layers.h"
#include "content/templates/enemy_parts.h"
#include "content/templates/weapon_parts.h"
#include "content/widgets/kit.h"
#include "data/state/global.h"
#include "data/tables/boss_names.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "weapons/bosses/hp_bar.h"

namespace ember {
namespace {

constexpr Vec2 kBarPlace{0, 7.25f};
constexpr Vec2 kBarSize{340, 16};  // In art units.
constexpr float kGunHitRadius = 0.55f;

void AddBossBar(BaseBoss& boss, bool atOnce) {
  Object& holder = boss.object->AddChild("HPBar");
  Image& fill = AddBar(holder, place::Centre(kBarSize), "bar_red");
  // AddBar hands back the fill, so the track is reached through its parent. The three sorting
  // orders then stack track, fill and name from back to front.
  Image& track = *fill.object->Parent()->Get<Image>();
  track.sortingOrder = orders::kHealthBar;
  fill.sortingOrder = orders::kHealthBar + 1;
  Text& name = AddText(*track.object, std::string(kBossNames[boss.bossId]),
                       place::Centre({200, 24}), {.size = theme::kSmallText, .outlined = true});
  name.sortingOrder = orders::kHealthBar + 2;

  auto& bar = holder.Add<HPBar>();
  bar.fill = fill;
  bar.place = kBarPlace;
  bar.IsStartActive = atOnce;
  boss.heathObj = holder;
  boss.healthBarImg = fill;
}

// The tables come later, when the boss arms itself. Until then nothing must take it for dead.
void MakeUnhurt(BaseEnemy& enemy) { enemy.Data.HP = enemy.Data.CurrentHP = 1; }

}  // namespace

void FlashWhenHurt(BaseEnemy& enemy, Skeleton& rig) {
  // Faint, because a boss is hit many times a second.
  enemy.onHurt.Add(rig, [&rig] { rig.Flash(Color::Hex(0xffe2c0, 0.22f)); });
}

void BuildBossBody(BaseBoss& boss, const BossBody& body) {
  Object& root = *boss.object;
  root.tag = tags::kBoss;
  root.layer = layers::kGameplay;
  root.Add<CapsuleCollider>(body.hitSize).offset = body.hitOffset;

  // bossId counts from 0, while the rigs' names count from 1: boss 0 wears "boss1". It must
  // already hold the right value here, as the bar's name and Data.ID are worked out from it too.
  auto& rig = root.AddChild("Body").Add<Skeleton>(fmt::format("boss{}", boss.bossId + 1),
                                                  std::string(body.idle), orders::kBoss);
  boss.bossAnim = root.Add<RigvoAnimController>();
  boss.bossAnim->animator1 = rig;
  FlashWhenHurt(boss, rig);
  AddBossBar(boss, body.barAtOnce);

  MakeUnhurt(boss);
  boss.Data.ID = enemy_id::kFirstBoss + boss.bossId;
  // An endless stage brings its bosses in from nearer by.
  boss.Data.PathName = Global::Instance->Type == GameType::Endless ? "Path22" : "Path26";
  boss.Data.LoopName = body.loop;
}

GunBoss& AddPart(BaseBoss& boss, Vec2 position, float hitRadius, float bar) {
  Object& mount = boss.object->AddChild("Gun", position);
  mount.tag = tags::kGun;
  mount.Add<CircleCollider>(hitRadius);
  auto& part = mount.Add<GunBoss>();
  MakeUnhurt(part);
  part.Data.IdSprite = "5-1";  // Picks its explosion.
  AddHealthBar(part, {0, bar});
  part.ShowBar(false);
  return part;
}

GunBoss& BuildGun(BaseBoss& boss, const GunMount& mount) {
  GunBoss& gun = AddPart(boss, mount.position, kGunHitRadius, mount.bar);
  gun.avatar = gun.object->AddChild("Picture").Add<SpriteRenderer>(mount.sprite, orders::kEnemy);
  AddHitFlash(gun, *gun.avatar);
  // The muzzle lies below the gun's middle, so a barrel of 0.95 puts the weapon at y -0.95, and a
  // barrel of 0 puts it on the middle.
  gun.weapon = AddShotCtrl(*gun.object, {0, -mount.barrel}, Side::Enemy);
  gun.object->SetActive(!mount.hidden);
  return gun;
}

GunBoss& Seat(BaseBoss& boss, GunPlace place, GunBoss& gun) {
  // Guns may be seated in any order. Place 4 in a list of two grows it to five and leaves places 2
  // and 3 empty until their own guns come.
  if (boss.listGun.size() <= place) boss.listGun.resize(place + 1);
  if (boss.listGun[place]) {
    // The second gun is only left out of the list. It still hangs on the boss and is returned, so
    // the caller can go on loading it.
    LogFailure("{} has two guns in place {}", boss.object->name, static_cast<size_t>(place));
  } else {
    boss.listGun[place] = gun;
  }
  return gun;
}

void GiveLaser(GunBoss& gun) {
  // Starts the beam at the gun's muzzle. The gun must come from BuildGun, because AddPart alone
  // sets no weapon.
  gun.laserBeam = AddLaser(*gun.object, gun.weapon->object->LocalPosition(), Side::Enemy);
}

void Load(VlyShotCtrl& weapon, std::initializer_list<Salvo> salvos) {
  for (const Salvo& salvo : salvos) AddEnemyShot(weapon, salvo.shot, salvo.speed, salvo.pause);
}

// An entry with no shot, only a delay. It holds back whatever is loaded after it.
void Rest(VlyShotCtrl& weapon, float seconds) { weapon._ShotList.push_back({nullptr, seconds}); }

}  // namespace ember
