// What the eight bosses share: a large animated body with guns that are enemies of their own, hit
// points from the boss tables, and one death sequence that ends the battle.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/enemies/base_enemy.h"
#include "data/tables/tables.h"
#include "weapons/bosses/gun_boss.h"
#include "weapons/effects/rigvo_anim_controller.h"

namespace ember {

// One of a boss's guns, by the name that the boss gives to its place in `listGun`. A name converts
// and a bare number does not, so that a gun is called the same wherever it is used.
class GunPlace {
 public:
  template <class Name>
  requires std::is_enum_v<Name>
  constexpr GunPlace(Name name) : index_(static_cast<size_t>(name)) {}

  constexpr operator size_t() const { return index_; }

 private:
  size_t index_;
};

// Some of a boss's guns: a list in braces, or an array that the boss names.
class GunNumbers {
 public:
  GunNumbers(std::initializer_list<GunPlace> guns) : guns_(guns.begin(), guns.size()) {}
  template <size_t N>
  GunNumbers(const GunPlace (&guns)[N]) : guns_(guns) {}

  auto begin() const { return guns_.begin(); }
  auto end() const { return guns_.end(); }

 private:
  std::span<const GunPlace> guns_;
};

class BaseBoss : public BaseEnemy {
 public:
  enum FacingDirection { RIGHT = 0, DOWN = 90, LEFT = 180, UP = 270 };

  const int bossId;                   // Its row in the boss tables.
  std::vector<Ref<GunBoss>> listGun;  // A destroyed gun reads as empty.
  Ref<RigvoAnimController> bossAnim;
  bool isPhase = false;  // It is in its last phase.

  void Awake() override;
  // A boss is never reused: the pool builds a whole new one for the next fight.
  void SelfDestroy() override;
  // A lethal hit, in whatever phase, begins the death sequence.
  void OnHit(float damage, bool isBoss) override;

  // The end of the death animation.
  virtual void OnDealth();
  // Takes the hit points and the damage from the tables. A boss's own goes on to arm its guns.
  virtual void OnStart();

  // Turns the body one frame's way towards a target.
  void LookAt2D(const Object& theTarget, float theSpeed, FacingDirection facing);

  bool IsDying() const { return dying_; }

 protected:
  // How a gun joins the fight; combine them with |.
  enum Arming : unsigned {
    kShoots = 1,
    kTakesHits = 2,
    kShowsBar = 4,
    // Goes on the live enemy list, where lightning and homing weapons look for their targets: the
    // Warden's cannons, and the guns that stand between a body out of reach and its second phase,
    // or a homing ship would spend its fire on a body that takes none.
    kTargeted = 8,
    kFights = kShoots | kTakesHits | kShowsBar,
  };

  explicit BaseBoss(int number) : bossId(number - 1) {}

  // The part of the death sequence in which bosses differ. By default every gun is put out.
  virtual void SilenceGuns();
  virtual std::string_view DeathAnimation() const { return "death"; }

  const BaseBossConfig& Table() const;

  // All of these pass over guns that are gone.
  void Arm(GunNumbers guns, unsigned how);
  void Arm(GunBoss* gun, unsigned how);
  void Disarm(GunNumbers guns);
  void Disarm(GunBoss* gun);
  void Strike(GunNumbers guns, float damage);
  // Of a destroyed gun too, with its overkill.
  float GunHP(GunPlace gun) const;

  // It will arm itself at the end of its entry path, and takes no hits before.
  void AwaitEntry();
  // Holds still and takes no hits while the animation plays, and then goes on in its second form.
  Routine Transform(std::string_view animation, float seconds, std::string_view nextIdle);
  void AimMuzzle();
  float AngleTo(Vec2 point) const;
  bool IsBelowHalf() const { return Data.CurrentHP < Data.HP / 2; }
  void ExplodeAudibly();

 private:
  void BeginDeath();
  void SoundDestroyEffect();

  std::vector<float> wreckedGunHP_;
  bool dying_ = false;
};

}  // namespace ember
