// Lays a ship's main weapon out for its class. A letter that a ship does not list leaves the weapon
// as its template has it.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace ember {

class BulletPattern;
class LaserBeam;

class WeaponWayShoot : public Component {
 public:
  virtual void ChangeShip(std::string_view /*className*/, BulletPattern& /*weapon*/,
                          LaserBeam* /*laser*/) {}
};

class Ship1WayShoot : public WeaponWayShoot {
 public:
  void ChangeShip(std::string_view className, BulletPattern& weapon, LaserBeam* laser) override;
};

// Also dresses the laser.
class Ship2WayShoot : public WeaponWayShoot {
 public:
  void ChangeShip(std::string_view className, BulletPattern& weapon, LaserBeam* laser) override;
};

// Also sizes the missile salvo.
class Ship3WayShoot : public WeaponWayShoot {
 public:
  void ChangeShip(std::string_view className, BulletPattern& weapon, LaserBeam* laser) override;
};

// These two ships fire beams and missiles instead of a pattern.
class Ship4WayShot : public WeaponWayShoot {};
class Ship5WayShot : public WeaponWayShoot {};

class Ship6WayShot : public WeaponWayShoot {
 public:
  void ChangeShip(std::string_view className, BulletPattern& weapon, LaserBeam* laser) override;
};

}  // namespace ember
