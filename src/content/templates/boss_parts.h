// What the bosses' templates are put together from. Measures are in the boss's own world units.
#pragma once

#include <string_view>

#include "content/templates/enemy_shots.h"
#include "weapons/bosses/base_boss.h"

namespace ember {

class LaserBeam;

struct BossBody {
  Vec2 hitSize;  // Touching it is fatal, so it is well inside the picture.
  Vec2 hitOffset{0};
  std::string_view idle = "idle1";
  std::string_view loop = "Loop18";
  bool barAtOnce = true;
};

// Gives a boss its rig, its hit box, its health bar and its way in.
void BuildBossBody(BaseBoss& boss, const BossBody& body);

inline constexpr float kGunBarHeight = 0.7f;

struct GunMount {
  std::string_view sprite;
  Vec2 position;
  float barrel = 0.95f;       // From its middle down to its muzzle.
  bool hidden = false;        // Under armour, until the boss arms it.
  float bar = kGunBarHeight;  // Above its middle; below it for a gun that sits near the top.

  GunMount Mirrored() const { return {sprite, position * Vec2(-1, 1), barrel, hidden, bar}; }
};

// A gun with an empty shot list, on the boss but in none of its places yet.
GunBoss& BuildGun(BaseBoss& boss, const GunMount& mount);
// Puts the gun in that place of `listGun`; a place that is taken keeps its first gun.
GunBoss& Seat(BaseBoss& boss, GunPlace place, GunBoss& gun);

// Builds a gun and puts it in its place, which is one of the boss's own names for its guns: another
// boss's name, or a bare number, does not compile, so the tables' rows and the boss's steps name
// the same gun.
template <class Boss>
GunBoss& AddGun(Boss& boss, typename Boss::Gun place, const GunMount& mount) {
  return Seat(boss, place, BuildGun(boss, mount));
}
// A part that can be shot off, but is none of the numbered guns and has no picture yet.
GunBoss& AddPart(BaseBoss& boss, Vec2 position, float hitRadius, float bar = kGunBarHeight);
void GiveLaser(GunBoss& gun);

// One entry of a gun's shot list.
struct Salvo {
  EnemyShot shot;
  float speed;
  float pause;
};

void Load(VlyShotCtrl& weapon, std::initializer_list<Salvo> salvos);
// Holds fire for a moment, so that a pair of guns takes turns.
void Rest(VlyShotCtrl& weapon, float seconds);

// Makes a skeleton light up whenever the enemy is hurt.
void FlashWhenHurt(BaseEnemy& enemy, Skeleton& rig);

}  // namespace ember
