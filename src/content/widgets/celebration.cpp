/*
 * Scales objects in and out and throws additive light around a reward. Private helpers carry the
 * shared rules: one drives an object's scale from a clip, the other builds particle systems that
 * ignore the game's time scale. A burst has two ways to start: confetti plays when it is enabled,
 * while a box's burst waits for the unlock event of its skeleton. The effects hang on the object
 * they decorate, so callers need not keep them.
 */
#include "content/widgets/celebration.h"

#include "content/widgets/kit.h"
#include "engine/motion/clip.h"
#include "engine/render/particle_system.h"
#include "weapons/effects/rigvo_anim_controller.h"

namespace ember {
namespace {

void ScaleWhenShown(Object& object, const Curve<float>& scale, float length, bool loop) {
  auto& clips = object.Add<ClipPlayer>();
  // The curve is copied into the sampler because callers pass a temporary, which is gone once this
  // function returns.
  clips.Add({"scale", length,
             [&object, scale](float time) { object.SetLocalScale(scale.At(time)); }, loop});
  clips.unscaled = true;
  clips.playOnEnable = "scale";
}

ParticleSystem& AddLights(Object& parent, ParticleSettings settings) {
  settings.look = Look::Additive;
  settings.unscaledTime = true;
  return AddRect(parent, settings.sprite, place::Centre({0, 0})).Add<ParticleSystem>(settings);
}

ParticleSystem& AddBurst(Object& parent, bool playOnEnable) {
  ParticleSystem& ring = AddLights(parent, {.sprite = "fx_ring",
                                            .burst = 1,
                                            .life = 0.5f,
                                            .size = 420,
                                            .sizeOverLife = {{0, 0.2f}, {0.4f, 0.75f}, {1, 1}},
                                            .startColor = {theme::kGold},
                                            .alphaOverLife = {{0, 1}, {1, 0}},
                                            .playOnEnable = playOnEnable});
  AddLights(*ring.object,
            {.sprite = "fx_star",
             .burst = 36,
             .radius = 50,
             .life = {0.6f, 1.3f},
             .speed = {220, 560},
             .drag = 2.6f,
             .gravity = {0, -180},
             .spin = {-300, 300},
             .size = {14, 34},
             .startColor = {.colors = {{0, theme::kEmber}, {0.6f, theme::kGold}, {1, kWhite}}},
             .playOnEnable = playOnEnable});
  return ring;
}

}  // namespace

void PopInWhenShown(Object& object) {
  constexpr float kTime = 0.35f;
  ScaleWhenShown(object, {{0, 0.2f}, {kTime, 1, Ease::OutBack}}, kTime, false);
}

void PulseWhileShown(Object& object, float swell) {
  constexpr float kTime = 1.4f;
  // Starts and ends at 1, so the loop closes without a jump. With a swell of 0.05 the scale peaks
  // at 1.05 after 0.7 seconds.
  ScaleWhenShown(object,
                 {{0, 1}, {kTime / 2, 1 + swell, Ease::InOutSine}, {kTime, 1, Ease::InOutSine}},
                 kTime, true);
}

void AddConfetti(Object& parent) { AddBurst(parent, true); }

void AddSparkles(Object& parent, Vec2 size, float perSecond) {
  // At 14 stars a second, living 0.8 to 1.5 seconds, roughly 11 to 21 are alive at once.
  // Prewarming fills the box before it is first seen.
  AddLights(parent, {.sprite = "fx_star",
                     .loop = true,
                     .rate = perSecond,
                     .box = size,
                     .spread = 40,
                     .life = {0.8f, 1.5f},
                     .speed = {8, 30},
                     .size = {12, 28},
                     .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                     .startColor = {.colors = {{0, theme::kGold}, {1, kWhite}}},
                     .prewarm = true});
}

Skeleton& AddBox(Object& parent, std::string_view rig) {
  Object& object = AddRect(parent, std::string(rig), place::Centre({0, 0}));
  object.SetLocalScale(1.5f);
  auto& box = object.Add<Skeleton>(rig);
  box.unscaled = true;
  // Does not play on enable, or the light would go off when the box appears and not when it opens.
  ParticleSystem& burst = AddBurst(object, false);
  box.onEvent.Add(burst, [&burst](const TrackEntry&, std::string_view event) {
    if (event == kUnlockEvent) burst.Play();
  });
  return box;
}

void AddBoxLight(Object& parent) {
  AddGlow(parent, place::Centre({640, 640}), theme::kCyan.WithAlpha(0.35f));
  AddRays(parent, place::Centre({620, 620}), theme::kCyan.WithAlpha(0.45f));
  AddSparkles(parent, {380, 380});
}

}  // namespace ember
