/*
 * Composes explosions, impacts and beams from the particle presets and registers them as pooled
 * templates. An effect is an object with several emitters as children, and the delays given
 * through After set the order in which they are seen. BuildDeath is the shared recipe for enemy
 * deaths and also the opening of the ship's explosion; size scales its counts, speeds and
 * measures. Beams are lines with a BeamBurn, and their contact effects loop instead of bursting.
 */
#include "content/templates/effects.h"

#include <fmt/format.h>

#include "battle/layers.h"
#include "content/templates/beam_parts.h"
#include "content/templates/particles.h"
#include "content/templates/pooled.h"
#include "engine/motion/camera_shake.h"
#include "weapons/beams/beam_burn.h"

namespace ember {
namespace {

using palette::kFlame;
using palette::kFriendly;
using palette::kHostile;

constexpr Color kGold = Color::Hex(0xffd76a);
constexpr Color kIce = Color::Hex(0x9fe4ff);
constexpr Color kPlasma = Color::Hex(0x6ff5c8);

// Shakes the picture whenever its effect is shown.
class ShakeOnEnable : public Component {
 public:
  explicit ShakeOnEnable(const Shake& shake) : shake_(shake) {}

  void OnEnable() override {
    // Without a CameraShake in place the effect is shown with no shake.
    if (CameraShake::Instance) CameraShake::Instance->Play(shake_);
  }

 private:
  Shake shake_;
};

struct Death {
  float size;    // 1 suits a body about 80 art units across.
  Color accent;  // Of the flare and the shock wave.
  // Handed to AddPooled as the size of the stock.
  int stock;
};

// From here on it is a chain of blasts that shakes the picture.
constexpr float kHeavyDeath = 1.15f;

// By the number of the enemy's picture, from 1. The fifth is also that of a boss's gun.
constexpr Death kDeaths[] = {
    {0.75f, kFlame, 12}, {0.95f, kFlame, 8}, {1.2f, kGold, 4}, {1.05f, kFlame, 4},
    {1.15f, kPlasma, 4}, {1.1f, kGold, 4},   {0.9f, kIce, 6},  {1.05f, kIce, 2},
    {1.05f, kPlasma, 4}, {1.55f, kGold, 2},  {1.7f, kIce, 2},
};

void BuildDeath(Object& effect, float size, Color accent) {
  // Counts are cut down to whole numbers: at size 0.75 there are 2 puffs of smoke (2.25), 4 pieces
  // of debris (4.5) and 9 sparks (9.75).
  const auto many = [size](float count) { return static_cast<int>(count * size); };
  AddEmitter(effect, Smoke(many(3), 62 * size));
  AddEmitter(effect, Flash(230 * size, kFlame.WithAlpha(0.55f), 0.3f));
  AddEmitter(effect, Debris(many(6), 360 * size));
  AddEmitter(effect, Fireballs(1, 150 * size));
  // The limit itself counts as heavy, so the fifth row at 1.15 gets the extra blasts: 2 after 0.09
  // seconds and 1 after 0.2. At size 1.7 they are 3 and 2.
  if (size >= kHeavyDeath) {
    AddEmitter(effect, After(0.09f, Fireballs(many(1.8f), 80 * size, 32 * size)));
    AddEmitter(effect, After(0.2f, Fireballs(many(1.3f), 64 * size, 42 * size)));
    effect.Add<ShakeOnEnable>(Shake{.strength = 0.06f * size, .duration = 0.22f});
  }
  AddEmitter(effect, Shockwave(210 * size, accent));
  AddEmitter(effect, Sparks(many(13), 720 * size, kFlame));
  AddEmitter(effect, Flare(230 * size, accent));
}

void BuildShipExplosion(Object& effect) {
  BuildDeath(effect, 1.6f, kFriendly);
  // BuildDeath has already added a lighter shake, since 1.6 is above kHeavyDeath; this one is
  // stronger and jolts twice.
  effect.Add<ShakeOnEnable>(
      Shake{.strength = 0.3f, .duration = 0.5f, .jolts = 2, .interval = 0.6f});

  // A burst of 0 with a rate gives a stream instead of one blast: 14 a second for 0.5 seconds
  // makes about 7 fireballs, which bridge the time up to the reactor.
  ParticleSettings rumble = Fireballs(0, 95, 62);
  rumble.duration = 0.5f;
  rumble.rate = 14;
  AddEmitter(effect, After(0.15f, rumble));

  // The reactor goes last.
  constexpr float kReactor = 0.6f;
  // Smoke brings a delay of 0.1 that After adds to, so it rises at 0.7, just behind the flash at
  // 0.6.
  AddEmitter(effect, After(kReactor, Smoke(7, 130)));
  AddEmitter(effect, After(kReactor, Flash(560, kFriendly.WithAlpha(0.7f), 0.5f)));
  AddEmitter(effect, After(kReactor, Debris(14, 560)));
  AddEmitter(effect, After(kReactor, Fireballs(1, 300)));
  AddEmitter(effect, After(kReactor, Shockwave(760, kFriendly, 0.8f)));
  AddEmitter(effect, After(kReactor, Sparks(40, 1250, kIce)));
  AddEmitter(effect, After(kReactor, Flare(640, kIce)));
}

// Shown many times a second, and at up to three times this size: small, brief and two emitters.
void BuildBulletImpact(Object& effect) {
  AddEmitter(effect, Star(36, kGold.WithAlpha(0.85f)));
  ParticleSettings sparks = Sparks(3, 190, kFlame);
  // Shorter than the preset's 0.2 to 0.5 seconds, so that sparks of rapid hits don't pile up.
  sparks.life = {0.12f, 0.24f};
  sparks.size = {2.5f, 4};
  AddEmitter(effect, sparks);
}

void BuildPowerShotImpact(Object& effect) {
  AddEmitter(effect, Shockwave(110, kGold, 0.24f));
  AddEmitter(effect, Star(84, kGold));
  AddEmitter(effect, Sparks(6, 420, kGold));
}

void BuildRocketImpact(Object& effect) {
  AddEmitter(effect, Smoke(1, 44));
  AddEmitter(effect, Fireballs(1, 84));
  AddEmitter(effect, Sparks(6, 380, kFlame));
}

// It burns for as long as it is out of the pool.
void BuildBeamContact(Object& effect, Color color) {
  // At 15 a second and a life of 0.3 seconds, four or five glows overlap, which hides the gaps
  // between them.
  AddEmitter(effect, Looped(Flash(56, color.WithAlpha(0.3f)), 15));
  AddEmitter(effect, Looped(Star(44, color.WithAlpha(0.7f)), 15));
  ParticleSettings sparks = Looped(Sparks(0, 330, color), 36);
  sparks.life = {0.12f, 0.3f};
  AddEmitter(effect, sparks);
}

// Records the line's width at the moment of the call, so the line must have its full width by
// then.
void AddBurn(LineRenderer& line) {
  auto& burn = line.object->Add<BeamBurn>();
  burn.line = line;
  burn.width = line.startWidth;
}

void AddBeamTemplates(Catalog& catalog) {
  // One below the enemy's bullets, so that a beam does not cover them.
  constexpr int kOrder = orders::kEnemyFire - 1;
  AddPooled(catalog, "LaserHit", 6, [](Object& effect) { BuildBeamContact(effect, kGold); });
  AddPooled(catalog, "LightningBeamImpact", 2,
            [](Object& effect) { BuildBeamContact(effect, kFriendly); });
  AddPooled(catalog, "Fire Beam", 4, [](Object& beam) {
    LineRenderer& line = AddBeamLine(beam, "beam_magic", 0.9f, kHostile, kOrder);
    AddSheath(line, kOrder);
    AddBurn(line);
  });
  AddPooled(catalog, "lightningBeam", 2,
            [](Object& beam) { AddBurn(AddBolt(beam, 0.9f, kHostile, kOrder)); });
}

}  // namespace

void AddEffectTemplates(Catalog& catalog) {
  AddPooled(catalog, "BulletExplosion", 64, BuildBulletImpact);
  AddPooled(catalog, "BeamIn", 12, BuildPowerShotImpact);
  AddPooled(catalog, "RocketImpact", 8, BuildRocketImpact);
  AddPooled(catalog, "Player_Explore", 1, BuildShipExplosion);

  // At 0.6 it stays below kHeavyDeath and so has neither the chain of blasts nor the shake.
  AddPooled(catalog, "DeathImpact", 2, [](Object& effect) { BuildDeath(effect, 0.6f, kHostile); });
  // The name comes from the row's position, from DeathImpact1 on, so a row inserted in the middle
  // would shift the effects of the enemies after it.
  for (int number = 1; const Death& death : kDeaths) {
    AddPooled(catalog, fmt::format("DeathImpact{}", number++), death.stock,
              [death](Object& effect) { BuildDeath(effect, death.size, death.accent); });
  }
  AddBeamTemplates(catalog);
}

}  // namespace ember
