/*
 * Presets for the particles that effects are made of, as functions that return plain settings. A
 * caller picks a preset, may change fields or pass it through After, Looped or OnDemand, and hands
 * it to AddEmitter, which makes the actual particle system. Flare and Star start from Flash, so a
 * change to its colour or fading reaches them too. The curves run over a particle's life, from 0
 * to 1.
 */
#include "content/templates/particles.h"

#include "battle/layers.h"

namespace ember {
namespace {

constexpr Between kAnyAngle{0, 360};

Between UpTo(float most, float leastShare) { return {most * leastShare, most}; }

}  // namespace

// A single particle that starts 60 percent of the way to white and has its own colour from half
// its life on. It keeps full alpha for the first fifth and then fades.
ParticleSettings Flash(float size, Color color, float life) {
  return {.sprite = "fx_glow",
          .look = Look::Additive,
          .burst = 1,
          .life = life,
          .size = UpTo(size, 0.85f),
          .sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.8f}},
          .colorOverLife = {{0, Lerp(color, kWhite, 0.6f)}, {0.5f, color}},
          .alphaOverLife = {{0.2f, 1}, {1, 0}}};
}

ParticleSettings Flare(float width, Color color) {
  ParticleSettings flare = Flash(width, color, 0.16f);
  flare.sprite = "fx_flare";
  flare.rotation = {-12, 12};
  // Replaces Flash's curve, so that the flare keeps growing while it fades.
  flare.sizeOverLife = {{0, 0.6f}, {1, 1.2f}};
  return flare;
}

ParticleSettings Star(float size, Color color) {
  ParticleSettings star = Flash(size, color, 0.12f);
  star.sprite = "fx_impact";
  // A random turn keeps repeated hits on one spot from looking alike.
  star.rotation = kAnyAngle;
  return star;
}

// The ring opens fast and then slows: at size 210 it measures 115.5 after a fifth of its life and
// reaches 210 at the end, when it has faded out.
ParticleSettings Shockwave(float size, Color color, float life) {
  return {.sprite = "fx_ring",
          .look = Look::Additive,
          .burst = 1,
          .life = life,
          .size = size,
          .sizeOverLife = {{0, 0.15f}, {0.2f, 0.55f}, {0.5f, 0.83f}, {1, 1}},
          .colorOverLife = color,
          .alphaOverLife = {{0, 0.85f}, {0.4f, 0.45f}, {1, 0}}};
}

// With no alpha curve set here, sparks end by shrinking to 0.4 of their size. Speeds differ by up
// to 2.5 times, which spreads the burst out instead of forming a ring.
ParticleSettings Sparks(int count, float speed, Color color) {
  return {.sprite = "fx_dot",
          .look = Look::Additive,
          .burst = count,
          .life = {0.2f, 0.5f},
          .speed = UpTo(speed, 0.4f),
          .drag = 4.5f,
          .stretch = 0.06f,
          .size = {4, 7},
          .sizeOverLife = {{0.4f, 1}, {1, 0.4f}},
          .colorOverLife = {{0, Lerp(color, kWhite, 0.7f)}, {0.5f, color}}};
}

// The radius serves twice, as the distance at which the blasts start and as the speed at which
// they drift. At radius 95 they start between 57 and 95 from the centre.
ParticleSettings Fireballs(int count, float size, float radius) {
  return {.frames = {"fx_blast1", "fx_blast2", "fx_blast3", "fx_blast4", "fx_blast5", "fx_blast6",
                     "fx_blast7", "fx_blast8"},
          .burst = count,
          .radius = UpTo(radius, 0.6f),
          .life = {0.36f, 0.46f},
          .speed = radius,
          .rotation = kAnyAngle,
          .size = UpTo(size, 0.9f),
          .sizeOverLife = {{0, 0.9f}, {1, 1.1f}},
          .alphaOverLife = {{0.7f, 1}, {1, 0}}};
}

// Pieces cool from a hot tint to grey by 0.6 of their life, and begin to fade at 0.7, while
// gravity pulls them down.
ParticleSettings Debris(int count, float speed) {
  return {.frames = {"fx_debris1", "fx_debris2", "fx_debris3", "fx_debris4"},
          .randomFrame = true,
          .burst = count,
          .life = {0.5f, 0.85f},
          .speed = UpTo(speed, 0.45f),
          .drag = 2.2f,
          .gravity = {0, -160},
          .rotation = kAnyAngle,
          .spin = {-600, 600},
          .size = {11, 20},
          .sizeOverLife = {{0.5f, 1}, {1, 0.5f}},
          .colorOverLife = {{0, Color::Hex(0xffd9a8)}, {0.6f, Color::Hex(0x9aa0b4)}},
          .alphaOverLife = {{0.7f, 1}, {1, 0}}};
}

// The delay and the alpha that rises from 0 let the flash and the fireballs be seen first. Its
// peak of 0.45 keeps what lies behind visible.
ParticleSettings Smoke(int count, float size) {
  return {.frames = {"fx_smoke1", "fx_smoke2", "fx_smoke3"},
          .randomFrame = true,
          .delay = 0.1f,
          .burst = count,
          .radius = {0, size / 4},
          .life = {0.55f, 0.8f},
          .speed = UpTo(size, 0.4f),
          .drag = 2.5f,
          .gravity = {0, -50},
          .rotation = kAnyAngle,
          .spin = {-50, 50},
          .size = UpTo(size, 0.7f),
          .sizeOverLife = {{0, 0.6f}, {1, 1.3f}},
          .colorOverLife = {{0, Color::Hex(0xb5703c)}, {0.4f, Color::Hex(0x4a4a5e)}},
          .alphaOverLife = {{0, 0}, {0.25f, 0.45f}, {1, 0}}};
}

// Adds to a delay that the preset already has instead of replacing it. The settings are a copy, so
// the caller's own stay unchanged.
ParticleSettings After(float delay, ParticleSettings settings) {
  settings.delay += delay;
  return settings;
}

ParticleSettings Looped(ParticleSettings settings, float rate) {
  settings.loop = true;
  // The preset's burst would otherwise come on top of the steady rate.
  settings.burst = 0;
  settings.rate = rate;
  return settings;
}

// Such an emitter stays quiet when its object is enabled and has to be started by a call.
ParticleSettings OnDemand(ParticleSettings settings) {
  settings.playOnEnable = false;
  return settings;
}

// Overwrites any sorting order in the settings, so emitters that need another must be added
// without this function. Each gets its own child, which lets one effect hold several.
ParticleSystem& AddEmitter(Object& effect, ParticleSettings settings) {
  settings.sortingOrder = orders::kEffect;
  return effect.AddChild("Emitter").Add<ParticleSystem>(std::move(settings));
}

}  // namespace ember
