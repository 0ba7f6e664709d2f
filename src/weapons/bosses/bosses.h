// The eight bosses. Each says what it does with its guns, by their places in `listGun`.
#pragma once

#include <array>

#include "weapons/bosses/base_boss.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {

class LaserBeam;

// The Warden. At half its hit points it sheds its side guns (0, 1), opens up, and gives its centre
// gun (2) a second list beside two new ones (3, 4).
class Boss1 : public BaseBoss {
 public:
  Boss1() : BaseBoss(1) {}

  std::vector<ShotInfo> _ShotList;

  void Start() override { AwaitEntry(); }
  void Update() override;
  void OnStart() override;
  void OnHit(float damage, bool isBoss) override;

 private:
  Routine CoStartChangePhase();
};

// The Gorgon. It fights with four guns; at half it loses two (2, 3), and answers with the laser of
// its eye (4) and two more (5, 6).
class Boss2 : public BaseBoss {
 public:
  Boss2() : BaseBoss(2) {}

  void Start() override { AwaitEntry(); }
  void OnStart() override;
  void OnHit(float damage, bool isBoss) override;

 private:
  Routine CoStartChangePhase();
  void SilenceGuns() override;
};

// The Carousel. One phase, in which all its guns swing together.
class Boss3 : public BaseBoss {
 public:
  Boss3() : BaseBoss(3) {}

  std::vector<Ref<Object>> lsGun;  // The mount of each gun.

  void Start() override { AwaitEntry(); }
  void Update() override;
  void OnStart() override;

 private:
  void SilenceGuns() override;

  float angelZ = 0;
  bool isFaceRight = true;
};

// The Hive Mother. She hangs out of reach until the guns of her comb (0 to 2) are gone, then comes
// down with two lasers (3, 4), three more guns and her young.
class Boss4 : public BaseBoss {
 public:
  Boss4() : BaseBoss(4) {}

  Ref<Object> pos;  // Where the young come out.

  void Start() override;
  void Update() override;
  void OnStart() override;

 private:
  void CheckChangePhase();
  Routine CoStartChangePhase();
  Routine CoStartMiniBoss();
  void ReleaseMiniBoss();
};

// The Grappler. It takes turns at firing from its place and hunting the ship. Once both hands are
// gone it can be hurt, faces the ship, and fires the laser of gun 2.
class Boss5 : public BaseBoss {
 public:
  Boss5() : BaseBoss(5) {}

  std::array<Ref<GunBoss>, 2> hands;  // Left and right.

  void Start() override { StartRoutine(Enter()); }
  void Update() override;
  void OnStart() override;

 private:
  using Step = void (Boss5::*)();

  Routine Enter();
  Routine StartBossAction();
  void BeginHunt();
  void EndHunt();
  void ResumeFire();
  void FollowTarget();
  void MoveToSquad();
  void FollowTargetSoon();
  // Only during a hunt.
  void CurveMoveToPos(Vec2 pos, Step then);
  void TurnHands();
  void CheckChangePhase();
  void CoStartChangePhase();
  void SilenceGuns() override;

  Vec2 temp{0};  // Its home.
  bool isHunter = false;
  bool isStartRotation = false;
  RoutineHandle action_;
};

// The Maelstrom. One phase, in which it swings round to face the ship and back again.
class Boss6 : public BaseBoss {
 public:
  Boss6() : BaseBoss(6) {}

  void Start() override { StartRoutine(Enter()); }
  void Update() override;
  void OnStart() override;

 private:
  Routine Enter();
  Routine startRotetion();
  void SilenceGuns() override;

  bool isStartRotation = true;
};

// The last two fill up once at half, and come back in a second form with lasers.
class RefillingBoss : public BaseBoss {
 public:
  std::vector<Ref<LaserBeam>> laser;

  void OnHit(float damage, bool isBoss) override;

 protected:
  using BaseBoss::BaseBoss;

  virtual Routine CoStartChangePhase() = 0;
  void SilenceGuns() override;
};

// The Revenant. Guns 0 to 4 fall away with its hull, and the rest come out.
class Boss7 : public RefillingBoss {
 public:
  Boss7() : RefillingBoss(7) {}

  Ref<Object> effectTrail;

  void Start() override { AwaitEntry(); }
  void Update() override;
  void OnStart() override;

 private:
  Routine CoStartChangePhase() override;
  void SilenceGuns() override;
  std::string_view DeathAnimation() const override { return "demo"; }
};

// The Eclipse. It is out of reach until guns 0 to 3 are spent; then six lasers fan out, and its eye
// (4) opens.
class Boss8 : public RefillingBoss {
 public:
  static constexpr int kLaserCount = 6;

  Boss8() : RefillingBoss(8) {}

  void Start() override;
  void Update() override;
  void OnStart() override;

 private:
  Routine CoStartChangePhase() override;
  Routine CoLaserFire(float timeLife, float delay);
};

}  // namespace ember
