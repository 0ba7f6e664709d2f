/*
 * Gives birth to particles, ages them and draws them. Begin opens a round of emission; from then
 * on Animate feeds time to Advance, which ages and removes particles and has RunEmitter work out
 * how many Emit should add. Drawing computes place, turn and colour afresh from a particle's age
 * and the values it drew at birth. Play, Stop, Pause and Clear also reach the systems on the
 * objects below, while enabling, disabling and Emit concern this one alone.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

// A looping round must be longer than 0, or RunEmitter could call itself with the same time left,
// without end.
constexpr float kDefaultLoopSeconds = 1;
constexpr float kPrewarmStep = 1.0f / 20;

float Pick(Between range) { return CosmeticRandom().Range(range.min, range.max); }

struct Flight {
  Vec2 offset;
  Vec2 velocity;
};

// The exact solution for motion under steady gravity, with drag in proportion to speed.
Flight Fly(Vec2 velocity, Vec2 gravity, float drag, float seconds) {
  // The formula below divides by the drag, so a drag near 0 is left out altogether. At a drag of
  // 1, `left` is 0.37 after a second: that share of the gap to the terminal velocity remains.
  if (drag < 1e-2f) {
    return {(velocity + gravity * (seconds / 2)) * seconds, velocity + gravity * seconds};
  }
  const Vec2 terminal = gravity / drag;
  const float left = std::exp(-drag * seconds);
  return {terminal * seconds + (velocity - terminal) * ((1 - left) / drag),
          terminal + (velocity - terminal) * left};
}

template <class Visitor>
void VisitSystems(const Object& object, const Visitor& visit) {
  for (const auto& component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
  }
  for (const Object* child : object.Children()) VisitSystems(*child, visit);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {
  sortingOrder = settings.sortingOrder;
  const auto names = settings.frames.empty() ? std::span(&settings.sprite, 1) : settings.frames;
  for (const std::string& name : names) {
    if (const Sprite* frame = GetSprite(name)) frames_.push_back(frame);
  }

  // So that a pooled effect does not allocate when it is first shown, in the middle of a battle.
  int most = settings.burst + static_cast<int>(std::ceil(settings.rate * settings.life.max)) + 1;
  for (const Burst& burst : settings.bursts) most += burst.count;
  particles_.reserve(static_cast<size_t>(std::clamp(most, 0, settings.maxParticles)));
}

void ParticleSystem::Play() {
  VisitSystems(*object, [](ParticleSystem& each) {
    // A paused system only loses its pause and goes on from where its clock stood; one that is
    // already emitting is left alone.
    if (!std::exchange(each.paused_, false) && !each.emitting_) each.Begin();
  });
}

void ParticleSystem::Stop() {
  VisitSystems(*object, [](ParticleSystem& each) { each.emitting_ = each.paused_ = false; });
}

void ParticleSystem::Pause() {
  // An idle system is not marked as paused, or the next Play would only unpause it and start no
  // round.
  VisitSystems(*object, [](ParticleSystem& each) { each.paused_ = each.Busy(); });
}

void ParticleSystem::Clear() {
  VisitSystems(*object, [](ParticleSystem& each) { each.particles_.clear(); });
}

bool ParticleSystem::IsAlive() const {
  bool alive = false;
  VisitSystems(*object, [&alive](const ParticleSystem& each) {
    alive |= each.ActiveAndEnabled() && each.Busy();
  });
  return alive;
}

void ParticleSystem::Emit(int count) {
  // Births beyond `maxParticles` are dropped, not put off: with 495 of 500 alive, a burst of 12
  // adds 5.
  count = std::min(count, settings.maxParticles - ParticleCount());
  if (count <= 0) return;
  Random& random = CosmeticRandom();
  const Affine placed = settings.worldSpace ? object->ToWorld() : Affine{};
  // Only the directions of the axes are kept here, since the object's scale is applied in Draw.
  const Affine turned{Normalized(placed.x), Normalized(placed.y)};
  for (int i = 0; i < count; ++i) {
    const Vec2 heading =
        Rotated({1, 0}, settings.direction + settings.spread * Pick({-0.5f, 0.5f}));
    const Vec2 inBox = settings.box * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    particles_.push_back({.age = 0,
                          .life = std::max(Pick(settings.life), Time::kFixedDelta),
                          .birthplace = placed.origin,
                          .start = turned.Vector(inBox + heading * Pick(settings.radius)),
                          .velocity = turned.Vector(heading * Pick(settings.speed)),
                          .rotation = Pick(settings.rotation) + AngleOf(turned.x),
                          .spin = Pick(settings.spin),
                          .size = Pick(settings.size),
                          .shade = random.Value(),
                          .frame = static_cast<uint32_t>(random.Bits())});
  }
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  emitting_ = paused_ = false;
  particles_.clear();
}

void ParticleSystem::Animate() {
  if (!IsPlaying()) return;
  // Small steps give the births different ages. In one long step they would all start at age 0 and
  // move as one clump.
  for (; warmUp_ > 0; warmUp_ -= kPrewarmStep) Advance(kPrewarmStep);
  const float seconds = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (seconds * playbackSpeed > 0) Advance(seconds * playbackSpeed);
}

// Nothing is born until the next step, by when whoever spawned the effect has put it in its place.
void ParticleSystem::Begin() {
  emitting_ = true;
  clock_ = -settings.delay;
  owed_ = 0;
  warmUp_ = settings.prewarm && settings.loop ? settings.delay + settings.life.max : 0;
}

void ParticleSystem::Advance(float seconds) {
  // Ageing comes before emission, so that newborns start at age 0. Removal keeps age / life below
  // 1 for drawing.
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  const float round =
      settings.loop && settings.duration <= 0 ? kDefaultLoopSeconds : settings.duration;
  const float before = clock_;
  clock_ += seconds;

  // `rate` earns only for the part of the step that lies inside the round. With a round of 1
  // second, a step from 0.95 to 1.05 earns for 0.05.
  owed_ += settings.rate * std::max(0.0f, std::min(clock_, round) - std::max(before, 0.0f));
  // The start of a step counts and its end does not, so a burst on the border between two steps
  // goes off once.
  const auto due = [&](float time) { return before <= time && time < clock_; };
  if (due(0)) Emit(settings.burst);
  float lastEvent = round;
  for (const Burst& burst : settings.bursts) {
    if (due(burst.time)) Emit(burst.count);
    lastEvent = std::max(lastEvent, burst.time);
  }
  const float whole = std::floor(owed_);
  owed_ -= whole;
  Emit(static_cast<int>(whole));

  // A burst later than `duration` prolongs the round. The clock must pass the last event, not just
  // reach it, because `due` leaves out the end of the step.
  if (clock_ <= lastEvent) return;
  emitting_ = settings.loop;
  const float excess = clock_ - lastEvent;
  clock_ = 0;
  // The time left over goes into the next round, so a loop keeps its rhythm even when a step is
  // long.
  if (emitting_) RunEmitter(excess);
}

void ParticleSystem::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  if (particles_.empty() || frames_.empty()) return;
  const Affine worldToScreen = settings.worldSpace ? WorldToScreen(toScreen) : toScreen;
  const Vec2 scale = settings.worldSpace ? glm::abs(object->Scale()) : Vec2(1);
  // `birthplace` is in world units, but `start` and the flight are in art units. So the axes are
  // scaled once here, and the origin is set for each particle without that scale.
  Affine at = ArtToScreen(worldToScreen * Affine::From(Vec2(0), 0, scale));
  for (const Particle& particle : particles_) {
    at.origin = worldToScreen.Point(settings.worldSpace ? particle.birthplace : Vec2(0));
    DrawParticle(painter, particle, at, color * tint);
  }
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle, const Affine& at,
                                  Color tint) const {
  const float t = particle.age / particle.life;
  const size_t frame = settings.randomFrame
                           ? particle.frame
                           : static_cast<size_t>(t * static_cast<float>(frames_.size()));
  const Sprite& sprite = *frames_[frame % frames_.size()];
  const Flight flight = Fly(particle.velocity, settings.gravity, settings.drag, particle.age);

  Vec2 scale((particle.size > 0 ? particle.size / sprite.size.x : 1) * settings.sizeOverLife.At(t));
  float rotation = particle.rotation + particle.spin * particle.age;
  if (settings.stretch > 0) {
    // An unturned sprite has its top at 90 degrees, hence the 90 taken off. `rotation` and `spin`
    // are overridden. At 300 units a second, a stretch of 0.04 adds 12 units of length.
    rotation = AngleOf(flight.velocity) - 90;
    scale.y += glm::length(flight.velocity) * settings.stretch / sprite.size.y;
  }

  Color shade = tint * settings.startColor.At(particle.shade) * settings.colorOverLife.At(t);
  shade.a *= settings.alphaOverLife.At(t);
  painter.DrawSprite(sprite, at * Affine::From(particle.start + flight.offset, rotation, scale),
                     {shade, settings.look});
}

}  // namespace ember
