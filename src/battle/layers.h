// How the objects of a battle are told apart: what they are (tags), what they can touch (layers)
// and what they are drawn over (orders).
#pragma once

#include <string_view>

#include "engine/core/layer.h"

namespace ember {

namespace tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kUnit = "Unit";
inline constexpr std::string_view kRocket = "Rocket";  // An enemy that is itself a missile.
inline constexpr std::string_view kBoss = "Boss";
inline constexpr std::string_view kGun = "Gun";
inline constexpr std::string_view kBullet = "Bullet";    // A BaseBullet.
inline constexpr std::string_view kBullets = "Bullets";  // A VlyBullet, of either side.
inline constexpr std::string_view kItemUpgrade = "ItemUpgrade";
inline constexpr std::string_view kLine = "Line";  // Fatal to touch.
inline constexpr std::string_view kMainCamera = "MainCamera";
}  // namespace tags

namespace layers {
inline constexpr Layer kGameplay{1};    // The dead and the recycled: it touches nothing.
inline constexpr Layer kPlayerUnit{2};  // The ship and its shield.
inline constexpr Layer kPlayerBullet{3};
inline constexpr Layer kEnemyUnit{4};  // Also meteors, and the enemies' shot-controller bullets.
inline constexpr Layer kEnemyBullet{5};
inline constexpr Layer kPickUp{6};

inline constexpr LayerMask kTouchedByPlayerUnit{kEnemyUnit, kEnemyBullet, kPickUp};
inline constexpr LayerMask kTouchedByPlayerBullet{kEnemyUnit, kEnemyBullet};
}  // namespace layers

// The parts of one thing add or take a few. Each order in use can cost a batch for each texture.
namespace orders {
inline constexpr int kBackdrop = -1000;
inline constexpr int kFarScenery = -900;
inline constexpr int kScenery = -800;  // Decorations count up from here.
inline constexpr int kWeather = -100;
inline constexpr int kPlayerFire = 0;
inline constexpr int kBoss = 10;
inline constexpr int kEnemy = 20;  // Also the guns of bosses.
inline constexpr int kPickUp = 30;
inline constexpr int kPlayer = 40;
inline constexpr int kEffect = 50;
inline constexpr int kHealthBar = 60;
inline constexpr int kEnemyFire = 70;  // Nothing may hide it.
}  // namespace orders

}  // namespace ember
