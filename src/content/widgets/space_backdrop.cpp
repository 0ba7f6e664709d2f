/*
 * Puts a camera, a scrolling sky and two particle effects into a scene. The camera is made first,
 * because each sky layer's Parallax is given it and the particle systems are its children. The
 * layers come from the kSky table, back to front, while the particles take their settings from the
 * two functions below. Sorting orders count up from kBackdropOrder, which keeps the whole backdrop
 * at strongly negative values.
 */
#include "content/widgets/space_backdrop.h"

#include "content/widgets/theme.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "screens/hub/parallax.h"

namespace ember {
namespace {

constexpr int kBackdropOrder = -1000;
// Lights are spread over the largest layout, so one box serves every screen shape.
constexpr Vec2 kLargestScreen{720, 1260};

struct SkyLayer {
  std::string_view sprite;
  float nearness;
  float drift;  // In pictures for each second.
  Color tint;
};

// Drawn in this order, the last in front. Nearness and drift grow together, so that the front
// layers also move faster.
constexpr SkyLayer kSky[] = {
    {"backdrop1", 0.08f, 0.003f, kWhite},
    {"stars_far", 0.16f, 0.006f, kWhite},
    {"stars_near", 0.3f, 0.012f, kWhite.WithAlpha(0.8f)},
};

// Size and alpha both peak at half of a star's life, and alpha is 0 at either end, so no star pops
// in or out. At 5 a second and lives of 1.2 to 2.4 s, some 6 to 12 are alive at once.
ParticleSettings Twinkles() {
  return {.sprite = "fx_star",
          .look = Look::Additive,
          .loop = true,
          .rate = 5,
          .box = kLargestScreen,
          .life = {1.2f, 2.4f},
          .spin = {-25, 25},
          .size = {10, 24},
          .sizeOverLife = {{0, 0.2f}, {0.5f, 1}, {1, 0.2f}},
          .startColor = {.colors = {{0, theme::kCyan}, {0.7f, kWhite}, {1, theme::kGold}}},
          .alphaOverLife = {{0, 0}, {0.5f, 0.8f}, {1, 0}},
          .prewarm = true,
          .sortingOrder = kBackdropOrder + 10};
}

// A rate of 0.3 means one about every 3.3 s. As each lives less than a second, the sky is mostly
// without one.
ParticleSettings ShootingStars() {
  return {.sprite = "fx_spark",
          .look = Look::Additive,
          .loop = true,
          .rate = 0.3f,
          .box = kLargestScreen,
          .direction = 215,
          .spread = 16,
          .life = {0.6f, 0.9f},
          .speed = {520, 700},
          .stretch = 0.2f,
          .size = 12,
          .startColor = {.colors = Color::Hex(0xbfe9ff)},
          .alphaOverLife = {{0, 0}, {0.3f, 0.8f}, {1, 0}},
          .sortingOrder = kBackdropOrder + 10};
}

}  // namespace

Camera& AddSpaceBackdrop(Object& scene) {
  auto& camera = scene.AddChild("Camera").Add<Camera>();
  // Half of the 540 units that screens are laid out for, turned into world units.
  camera.minHalfWidth = 270 / kArtUnitsPerWorldUnit;
  camera.background = theme::kSpace;

  Object& backdrop = scene.AddChild("Backdrop");
  // The three layers get -1000, -999 and -998. The particles use -990, which leaves room for more
  // layers beneath them.
  int order = kBackdropOrder;
  for (const SkyLayer& sky : kSky) {
    Object& layer = backdrop.AddChild(std::string(sky.sprite));
    auto& tiles = layer.Add<TiledRenderer>(sky.sprite, order++);
    tiles.scrollSpeed = {0, sky.drift};
    tiles.color = sky.tint;
    Preload(tiles.sprite);
    auto& parallax = layer.Add<Parallax>();
    parallax.camera = camera;
    parallax.nearness = sky.nearness;
  }

  for (const ParticleSettings& lights : {Twinkles(), ShootingStars()}) {
    Preload(camera.object->AddChild("Lights").Add<ParticleSystem>(lights).MainSprite());
  }
  return camera;
}

}  // namespace ember
