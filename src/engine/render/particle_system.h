// Sparks, smoke and flashes. Lengths are in art units, so that one effect serves both the battle
// and the menus, and everything grows with the object's scale.
//
//   object.Add<ParticleSystem>(ParticleSettings{
//       .sprite = "spark", .look = Look::Additive, .burst = 12, .life = {0.2f, 0.5f},
//       .speed = {120, 300}, .drag = 3, .stretch = 0.04f});
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace ember {

// A number, or two between which each particle draws its own.
struct Between {
  constexpr Between(float value) : min(value), max(value) {}
  constexpr Between(float low, float high) : min(low), max(high) {}

  float min;
  float max;
};

struct Burst {
  float time = 0;
  int count = 0;
};

struct ParticleSettings {
  // What a particle looks like.
  std::string sprite;
  // In place of `sprite`: shown one after another over its life, or one of them at random.
  std::vector<std::string> frames;
  bool randomFrame = false;
  Look look = Look::Normal;

  // When particles are born.
  float delay = 0;
  float duration = 0;  // Of one round of emission. A loop without one takes a second.
  bool loop = false;
  int burst = 0;  // At the start of each round.
  std::vector<Burst> bursts;
  float rate = 0;  // In each second.
  int maxParticles = 500;

  // Where: in a box around the object, and then `radius` further along their heading.
  Vec2 box{0};
  Between radius = 0;
  // Their heading is within half of `spread` of `direction`, in degrees.
  float direction = 90;
  float spread = 360;

  // How they move.
  Between life = 1;
  Between speed = 0;
  float drag = 0;  // At 1, about two thirds of the speed are lost in a second.
  Vec2 gravity{0};
  Between rotation = 0;
  Between spin = 0;
  // Above 0, points the sprite's top along the flight and adds this many seconds of it in length.
  float stretch = 0;

  // How they change.
  Between size = 0;  // The width; 0 is the sprite's own.
  Ramp<float> sizeOverLife = 1.0f;
  Gradient startColor;  // Each particle takes a random place on it.
  Ramp<Color> colorOverLife = kWhite;
  Ramp<float> alphaOverLife = {{0.5f, 1}, {1, 0}};

  bool worldSpace = false;  // Particles stay behind when the object moves.
  bool unscaledTime = false;
  bool playOnEnable = true;
  bool prewarm = false;  // A loop starts as if it had long been running.
  int sortingOrder = 0;
};

class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings initial = {});

  // The sprites are looked up when the system is made; the rest may change at any time.
  ParticleSettings settings;
  float playbackSpeed = 1;

  // These and `IsAlive` include the systems on the objects below this one.

  // Resumes a paused system, and starts a round in one that is not emitting.
  void Play();
  // Ends the emission; the particles live out their lives.
  void Stop();
  void Pause();
  void Clear();
  bool IsAlive() const;

  bool IsPlaying() const { return !paused_ && Busy(); }
  bool IsPaused() const { return paused_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  void Emit(int count);

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
  const Sprite* MainSprite() const override { return frames_.empty() ? nullptr : frames_[0]; }

 private:
  // Only `age` changes. The rest of a particle's state follows from it when it is drawn.
  struct Particle {
    float age;
    float life;
    Vec2 birthplace;  // The object's place in the world at the time.
    Vec2 start;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float shade;
    uint32_t frame;
  };

  bool Busy() const { return emitting_ || !particles_.empty(); }
  void Begin();
  void Advance(float seconds);
  void RunEmitter(float seconds);
  void DrawParticle(Painter& painter, const Particle& particle, const Affine& at, Color tint) const;

  std::vector<const Sprite*> frames_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool paused_ = false;
  float clock_ = 0;   // Within the round; negative during the delay.
  float warmUp_ = 0;  // Seconds to run through before the first frame.
  float owed_ = 0;    // The fraction of a particle that `rate` has earned.
};

}  // namespace ember
