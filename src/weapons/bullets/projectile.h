// What a bullet of either family brings to a hit: the damage it deals, whether it pierces (flies
// on through what it hits), and how it leaves the battle after a hit. BaseBullet and VlyBullet
// derive from it and keep the names their users know, `Damage` and `isFlashma`, `dame` and
// `isFlashMa`, as references to these fields, so that whoever is hit reads both families one way.
// What a hit shows, and which side a bullet may hurt, stay with the one it hits.
#pragma once

namespace ember {

class Projectile {
 public:
  float damage = 0;
  bool pierces = false;

  // Takes it out of play after a hit.
  virtual void Leave() = 0;

 protected:
  ~Projectile() = default;
};

}  // namespace ember
