// The eight bosses. Each names its guns by their places in `listGun`, where its template puts them,
// and says what it does with them.
#pragma once

#include <array>

#include "weapons/bosses/base_boss.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {

class LaserBeam;

// The Warden. At half its hit points it sheds its side cannons, opens up, and gives its mortar a
// second list beside two gatlings.
class Boss1 : public BaseBoss {
 public:
  enum Gun { kLeftCannon, kRightCannon, kMortar, kLeftGatling, kRightGatling };
  static constexpr GunPlace kCannons[] = {kLeftCannon, kRightCannon};

  Boss1() : BaseBoss(1) {}

  std::vector<ShotInfo> _ShotList;

  void Start() override { AwaitEntry(); }
  void Update() override;
  void OnStart() override;
  void OnHit(float damage, bool isBoss) override;

 private:
  Routine CoStartChangePhase();
};

// The Gorgon. It fights with its swinging vipers and its spitters; at half it loses the spitters,
// and answers with the laser of its eye and two tridents.
class Boss2 : public BaseBoss {
 public:
  enum Gun {
    kLeftViper,
    kRightViper,
    kLeftSpitter,
    kRightSpitter,
    kEye,
    kLeftTrident,
    kRightTrident,
  };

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
  enum Gun { kLeftOuterHorn, kRightOuterHorn, kLeftInnerHorn, kRightInnerHorn, kOrgan };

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

// The Hive Mother. She hangs out of reach until the pods of her comb are gone, then comes down with
// the lasers of her lances, her stings and her maw, and her young.
class Boss4 : public BaseBoss {
 public:
  enum Gun {
    kLeftPod,
    kRightPod,
    kMiddlePod,
    kLeftLance,
    kRightLance,
    kLeftSting,
    kRightSting,
    kMaw,
  };
  static constexpr GunPlace kComb[] = {kLeftPod, kRightPod, kMiddlePod};
  static constexpr GunPlace kLances[] = {kLeftLance, kRightLance};

  Boss4() : BaseBoss(4) {}

  Ref<Object> pos;  // Where the young come out.

  void Start() override;
  void Update() override;
  void OnStart() override;

 private:
  void CheckChangePhase();
  Routine CoStartChangePhase();
  Routine CoStartMiniBoss();
};

// The Grappler. It takes turns at firing from its place and hunting the ship. Once both hands are
// gone it can be hurt, faces the ship, and fires the laser of its cutter.
class Boss5 : public BaseBoss {
 public:
  // The hands are none of these: they are parts of their own.
  enum Gun { kLeftRiveter, kRightRiveter, kCutter, kFlak };
  static constexpr GunPlace kGuns[] = {kLeftRiveter, kRightRiveter, kCutter, kFlak};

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
  Routine Hunt();
  Routine FollowTarget();
  Routine MoveToSquad();
  Routine Lunge(Vec2 pos);
  // Only during a hunt; at any other time it stays where it is, and `then` never comes.
  Tween CurveMoveToPos(Vec2 pos, Step then = nullptr);
  void TurnHands();
  void CheckChangePhase();
  Routine CoStartChangePhase();
  void SilenceGuns() override;

  Vec2 temp{0};  // Its home.
  bool isHunter = false;
  bool isStartRotation = false;
  RoutineHandle action_;
  RoutineHandle hunt_;  // Stopping it, and the swoop under way, is how a hunt is called off.
  Tween lunge_;
};

// The Maelstrom. One phase, in which it swings round to face the ship and back again, and its rails
// follow.
class Boss6 : public BaseBoss {
 public:
  enum Gun { kLeftCoil, kRightCoil, kLeftRail, kRightRail, kFork };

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

// The Revenant. The guns of its hull fall away with it, and its wisps and fangs come out.
class Boss7 : public RefillingBoss {
 public:
  enum Gun {
    kLeftBattery,
    kRightBattery,
    kLeftBombard,
    kRightBombard,
    kBow,
    kLeftWisp,
    kRightWisp,
    kLeftFang,
    kRightFang,
  };
  static constexpr GunPlace kHull[] = {kLeftBattery, kRightBattery, kLeftBombard, kRightBombard,
                                       kBow};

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

// The Eclipse. It is out of reach until its crescents and obelisks are spent; then six lasers fan
// out, and its pupil opens.
class Boss8 : public RefillingBoss {
 public:
  enum Gun { kLeftCrescent, kRightCrescent, kLeftObelisk, kRightObelisk, kPupil };
  static constexpr GunPlace kGuards[] = {kLeftCrescent, kRightCrescent, kLeftObelisk,
                                         kRightObelisk};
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
