#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

namespace ember {
namespace {

constexpr float kTouching = 1e-4f;
constexpr int kMostAdvances = 16;

// A shape without its radius, as Box2D reads it.
class Core {
 public:
  Core(const Shape& shape, b2DistanceProxy& proxy) {
    for (int i = 0; i < shape.cornerCount; ++i) {
      corners_[i].Set(shape.corners[i].x, shape.corners[i].y);
    }
    proxy.Set(corners_.data(), shape.cornerCount, 0);
  }

 private:
  std::array<b2Vec2, 4> corners_;
};

}  // namespace

// Each round moves the mover up to the line that separates the two, which it can never overshoot.
std::optional<float> FirstTouch(const Shape& mover, Vec2 travel, const Shape& obstacle) {
  b2DistanceInput input;
  const Core moverCore(mover, input.proxyA);
  const Core obstacleCore(obstacle, input.proxyB);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};

  float moment = 0;
  for (int round = 0; round < kMostAdvances; ++round) {
    const Vec2 back = travel * (moment - 1);
    input.transformA.p.Set(back.x, back.y);
    b2DistanceOutput nearest;
    b2Distance(&nearest, &cache, &input);
    const float gap = nearest.distance - mover.radius - obstacle.radius;
    if (gap <= kTouching) return moment;

    const b2Vec2 across = nearest.pointB - nearest.pointA;
    const float approach = glm::dot(travel, Vec2(across.x, across.y)) / nearest.distance;
    if (approach * (1 - moment) < gap - kTouching) return std::nullopt;
    moment = std::min(moment + gap / approach, 1.0f);
  }
  return std::nullopt;
}

}  // namespace ember
