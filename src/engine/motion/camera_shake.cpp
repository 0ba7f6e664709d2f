#include "engine/motion/camera_shake.h"

#include <glm/trigonometric.hpp>

#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

// The two directions swing at unrelated rates, or the picture would only go round in a circle.
constexpr Vec2 kRates{0.77f, 1};
// However many things blow up at once, the field stays readable.
constexpr float kGreatestOffset = 0.45f;

}  // namespace

void CameraShake::Play(const Shake& shake) {
  if (!ActiveAndEnabled()) return;
  Random& random = CosmeticRandom();
  for (int i = 0; i < shake.jolts; ++i) {
    const Vec2 phase{random.Value(), random.Value()};
    jolts_.push_back({shake, -shake.interval * static_cast<float>(i), phase});
  }
}

void CameraShake::OnEnable() {
  Instance = this;
  camera_ = object->Get<Camera>();
}

void CameraShake::OnDisable() {
  jolts_.clear();
  if (camera_) camera_->shakeOffset = Vec2(0);
}

void CameraShake::Animate() {
  Vec2 offset{0};
  for (auto& [shake, age, phase] : jolts_) {
    age += Time::Delta();
    if (age < 0 || age >= shake.duration || Time::Delta() == 0) continue;
    const float left = 1 - age / shake.duration;
    const Vec2 swing = glm::sin(2 * kPi * (phase + kRates * shake.frequency * age));
    offset += swing * shake.axes * (shake.strength * left * left);
  }
  std::erase_if(jolts_, [](const Jolt& jolt) { return jolt.age >= jolt.shake.duration; });
  if (camera_) camera_->shakeOffset = MoveTowards(Vec2(0), offset, kGreatestOffset);
}

}  // namespace ember
