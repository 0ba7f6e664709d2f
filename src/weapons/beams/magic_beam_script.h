// An enemy's beam: a pooled line that it stretches to the player, between two points or straight
// down. It only draws; the harm is done by the BeamBurn on the line's template.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/line_renderer.h"

namespace ember {

class BaseEnemy;

// The values of MagicBeamScript::typeOfLaser.
namespace magic_beam {
enum : int { kToPlayer = 1, kBetweenPoints, kStraightDown };
}  // namespace magic_beam

class MagicBeamScript : public Component {
 public:
  std::string beamName = "Fire Beam";
  std::string lightBeamName = "lightningBeam";  // Between two points.
  float dame = 10;
  float textureScrollSpeed = 20;
  float textureLengthScale = 5;

  int typeOfLaser = 0;
  Ref<Object> beam;  // Out of the pool while it fires.
  bool isFire = false;
  // A timed firing has ended.
  Event<> callback;

  // With a time of 0 it fires until it is stopped, or one of its two points is gone.
  void StartFire(int time, int type, Object* start = nullptr, Object* end = nullptr);
  void StopFire();
  // Works out the ends of the beam for a mode.
  void StartPoint(int index);
  void GetDame(BaseEnemy& enemy) const;

  void LateUpdate() override;
  void OnDisable() override { StopFire(); }

 private:
  Routine CoStartFire(int time);

  Ref<LineRenderer> line_;
  Ref<Object> startpoint_;
  Ref<Object> endPoint_;
  Vec2 start_{0};
  Vec2 end_{0};
};

}  // namespace ember
