/*
 * Builds what is seen behind a battle, for one sector at a time. AddScenery asks ScrollingBg for
 * the sector, loads its pictures, lays the backdrop and two layers of stars, and gathers weather
 * and landmarks under one sky object that starts inactive. It then hands all of this to
 * ScrollingBg by filling its fields. Sectors count from 0 in the code and from 1 in the names of
 * pictures. The templates for decorations and meteors are registered separately.
 */
#include "content/scenes/battle/scenery.h"

#include <fmt/format.h>

#include "battle/field/movers.h"
#include "battle/field/scrolling_bg.h"
#include "battle/layers.h"
#include "content/templates/pooled.h"
#include "data/tables/level_data_controller.h"
#include "weapons/meteorite.h"

namespace ember {
namespace {

// In art units: wide enough for the squattest screen, and far enough to cross the tallest.
constexpr float kSkyWidth = 760;
constexpr float kSkyHeight = 960;
// Half the sky's height, turned into world units, and one unit more, so that specks start above
// the upper edge of the sky.
constexpr float kWeatherEdge = kSkyHeight / 2 / kArtUnitsPerWorldUnit + 1;

// Scenery is dimmed, so that nothing in it passes for something that can be hit.
constexpr Color kDistance{0.72f, 0.76f, 0.86f, 1};

// The sector whose meteor drifts by as one of its hazed rocks, unlike the live one.
constexpr int kShatterBelt = 1;

// Takes the settings by value, because it changes them and then moves them into the system.
// Prewarming fills the sky from the first moment, where slow specks would otherwise need seconds
// to spread over it.
ParticleSystem& AddWeather(Object& sky, Vec2 position, ParticleSettings settings) {
  settings.loop = true;
  settings.prewarm = true;
  settings.sortingOrder = orders::kWeather;
  return sky.AddChild(settings.sprite, position).Add<ParticleSystem>(std::move(settings));
}

// Slow banks of cloud that gather and thin out anywhere in the sky.
void AddMist(Object& sky, const char* sprite, float alpha, Look look = Look::Normal) {
  // At 0.3 a second and a life of 11, about three banks exist at once. Alpha starts and ends at 0,
  // so none of them pops in or out.
  AddWeather(sky, {0, 5},
             {.sprite = sprite,
              .look = look,
              .rate = 0.3f,
              .box = {kSkyWidth - 200, kSkyHeight},
              .direction = -90,
              .spread = 16,
              .life = 11,
              .speed = {45, 75},
              .alphaOverLife = {{0, 0}, {0.3f, alpha}, {0.7f, alpha}, {1, 0}}});
}

// Some falls below are written without field names, so reordering these fields would change what
// their values mean.
struct Fall {
  const char* sprite;
  float rate;
  Between speed;
  float alpha = 0.5f;
  float spread = 0;
  float spin = 0;
  Look look = Look::Additive;
};

// Specks that cross the sky from top to bottom.
void AddFall(Object& sky, const Fall& fall) {
  // The box has no height, so all specks start on one line. Their life is set by the slowest: with
  // speeds of 600 to 1000 it is 1080 / 600 = 1.8 seconds, in which even a speck at 600 covers the
  // 960 of the sky and 120 more.
  AddWeather(sky, {0, kWeatherEdge},
             {.sprite = fall.sprite,
              .look = fall.look,
              .rate = fall.rate,
              .box = {kSkyWidth, 0},
              .direction = -90,
              .spread = fall.spread,
              .life = (kSkyHeight + 120) / fall.speed.min,
              .speed = fall.speed,
              .spin = {-fall.spin, fall.spin},
              .startColor = {.alphas = {{0, 0.35f}, {1, 1}}},
              .alphaOverLife = fall.alpha});
}

void AddLightning(Object& sky) {
  // Bright, nearly dark, bright again, then gone. For a bolt that lives 0.45 seconds, the dip
  // comes after 0.09 and the second peak after about 0.16.
  const Ramp<float> flicker = {{0, 0.5f}, {0.2f, 0.1f}, {0.35f, 0.4f}, {1, 0}};
  AddWeather(sky, {0, 7},
             {.frames = {"sector6_lightning1", "sector6_lightning2"},
              .randomFrame = true,
              .look = Look::Additive,
              .rate = 0.22f,
              .box = {500, 300},
              .life = 0.45f,
              .rotation = {-25, 25},
              .alphaOverLife = flicker});
  // The flash is a system of its own at twice the rate of the bolts, so the two are not tied to
  // each other in time.
  AddWeather(sky, {0, 3},
             {.sprite = "sector6_flash",
              .look = Look::Additive,
              .rate = 0.44f,
              .box = {500, 600},
              .life = 0.6f,
              .alphaOverLife = flicker});
}

using Weather = void (*)(Object& sky);
// Indexed by sector, so the order matters. A sector without weather still needs an empty function:
// a missing last entry would be a null pointer, and AddScenery calls its entry unchecked.
const std::array<Weather, kSectorCount> kWeathers = {
    [](Object& sky) {
      AddMist(sky, "sector1_mist", 0.3f);
      AddFall(sky, {.sprite = "sector1_streak", .rate = 4, .speed = {600, 1000}, .alpha = 0.2f});
    },
    [](Object&) {},  // The belt's weather is its rocks.
    [](Object& sky) {
      AddMist(sky, "sector3_mist", 0.25f);
      AddMist(sky, "sector3_aurora", 0.2f, Look::Additive);
      AddFall(sky, {.sprite = "sector3_spore", .rate = 4, .speed = {70, 150}, .spread = 30});
    },
    [](Object& sky) {
      AddMist(sky, "sector4_smoke", 0.35f);
      AddFall(sky, {.sprite = "sector4_ember", .rate = 5, .speed = {220, 420}, .spread = 12});
      AddFall(sky, {"sector4_ash", 4, {90, 170}, 0.5f, 30, 180, Look::Normal});
    },
    [](Object& sky) {
      AddMist(sky, "sector5_mist", 0.22f);
      AddFall(sky, {"sector5_flurry", 8, {90, 160}, 0.4f, 24});
      AddFall(sky, {"sector5_snow", 2, {180, 280}, 0.35f, 24, 90});
    },
    [](Object& sky) {
      AddMist(sky, "sector6_cloud", 0.35f);
      AddLightning(sky);
      AddFall(sky, {.sprite = "sector6_rain", .rate = 14, .speed = {800, 1200}, .alpha = 0.22f});
    },
    [](Object& sky) {
      AddMist(sky, "sector7_fog", 0.3f);
      AddFall(sky, {"sector7_scrap", 1.2f, {110, 220}, 0.6f, 20, 120, Look::Normal});
    },
    [](Object& sky) {
      AddMist(sky, "sector8_flare", 0.22f, Look::Additive);
      AddFall(sky, {.sprite = "sector8_ember", .rate = 8, .speed = {260, 520}, .spread = 14});
    },
};

// The worlds and wrecks that a battle passes once, the farthest first.
struct Landmark {
  int sector;
  std::string_view sprite;
  Vec2 start;
  float speed;
};
// The first number counts from 0, so sector 2 uses the pictures that begin with "M3". Sector 1 has
// no landmark.
constexpr Landmark kLandmarks[] = {
    {0, "M1_Layer 4_1", {-3.6f, 2}, 0.4f},  {0, "M1_Layer 4_2", {3.2f, 14}, 0.5f},
    {0, "M1_Layer 3_1", {2.8f, 30}, 0.9f},  {2, "M3_Layer 4_1", {3, 2}, 0.4f},
    {2, "M3_Layer 4_2", {-3.2f, 18}, 0.5f}, {3, "M4_Layer 4_1", {-3.2f, 2}, 0.4f},
    {3, "M4_Layer 3_1", {3, 24}, 1.2f},     {4, "M5_Layer 4_1", {3.2f, 2}, 0.4f},
    {5, "M6_Layer 4_1", {-3.4f, 2}, 0.4f},  {6, "M7_Layer 4_1", {3, 2}, 0.4f},
    {7, "M8_Layer 4_1", {-3, 2}, 0.3f},
};

void AddLandmarks(Object& sky, int sector) {
  // Each landmark found is drawn one step above the one before, which is why the table has to run
  // from far to near.
  int order = orders::kFarScenery;
  for (const Landmark& landmark : kLandmarks) {
    if (landmark.sector != sector) continue;
    Object& passing = sky.AddChild("Landmark", landmark.start);
    passing.Add<SpriteRenderer>(landmark.sprite, order++).color = kDistance;
    passing.Add<Drifter>(landmark.speed);
  }
}

// The nearer stars scroll faster, which gives depth: at 0.11 a picture takes about 9 seconds to
// pass, at 0.17 about 6.
void AddStars(Object& background, std::string_view sprite, float picturesPerSecond) {
  auto& stars = background.AddChild("Stars").Add<TiledRenderer>(sprite, orders::kBackdrop + 1);
  stars.scrollSpeed = {0, picturesPerSecond};
  Preload(stars.sprite);
}

void BuildDecoration(Object& decoration) { decoration.Add<SpriteRenderer>().color = kDistance; }

// The rock is built at rest: its trail is disabled and its dust does not start by itself.
void BuildMeteorite(Object& rock) {
  rock.layer = layers::kGameplay;
  auto& meteor = rock.Add<Meteorite>();
  meteor.Rigid2D = rock.Add<Body>();
  // One capsule serves both fields.
  meteor.Collider = meteor.Collider2D = rock.Add<CapsuleCollider>();
  meteor.avatars = {GetSprite("meteor_small1"), GetSprite("meteor_medium1"),
                    GetSprite("meteor_large2")};
  // The picture is sorted above the trail and the dust, and all three above the weather.
  meteor.AvatarSprite =
      rock.AddChild("Picture").Add<SpriteRenderer>("meteor_medium1", orders::kWeather + 2);

  meteor.trail = rock.Add<TrailRenderer>();
  meteor.trail->look = Look::Additive;
  meteor.trail->time = 0.4f;
  meteor.trail->endWidth = 0;
  meteor.trail->gradient = {.colors = Color::Hex(0xff8a3c), .alphas = {{0, 0.6f}, {1, 0}}};
  meteor.trail->sortingOrder = orders::kWeather + 1;
  meteor.trail->SetEnabled(false);

  meteor.eDust = rock.AddChild("Dust").Add<ParticleSystem>(
      ParticleSettings{.frames = {"fx_debris5", "fx_debris6"},
                       .randomFrame = true,
                       .loop = true,
                       .rate = 12,
                       .radius = {8, 24},
                       .life = {0.4f, 0.8f},
                       .speed = {10, 40},
                       .spin = {-200, 200},
                       .size = {5, 10},
                       .worldSpace = true,
                       .playOnEnable = false,
                       .sortingOrder = orders::kWeather + 1});
}

}  // namespace

void AddSceneryTemplates(Catalog& catalog) {
  AddPooled(catalog, "BgObject", 8, BuildDecoration);
  AddPooled(catalog, "Meteorite", 1, BuildMeteorite);
}

// The sector indexes several tables here, so it must lie between 0 and kSectorCount - 1.
void AddScenery(Object& scene) {
  const int sector = ScrollingBg::SectorOfBattle();
  Preload(fmt::format("sector{}", sector + 1));

  Object& background = scene.AddChild("Background");
  auto& scrolling = background.Add<ScrollingBg>();
  scrolling.bg = background.Add<TiledRenderer>("", orders::kBackdrop);
  // Only this sector's entry is filled, here and in effects, so ScrollingBg has to stay with the
  // same sector.
  scrolling.lsRawBg[sector] = GetSprite(fmt::format("backdrop{}", sector + 1));
  // Tied to the length of a fixed step: an advance of this size at every step adds up to 1/16 a
  // second.
  scrolling.moveSpeed = Time::kFixedDelta / 16;
  AddStars(background, "stars_far", 0.11f);
  AddStars(background, "stars_near", 0.17f);

  scrolling.bgSpawnField = background.AddChild("Decorations");
  if (sector == kShatterBelt) {
    scrolling.meteorLook = GetSprite("M2_Layer 2_2");
    scrolling.meteorColor = kDistance;
  }
  for (const MapConfig& decoration :
       LevelDataController::Instance->lsBackgroundConfig.Maps[sector].MapIndex) {
    // A name without a picture is passed over, so bgObjects holds no null.
    if (const Sprite* sprite = GetSprite(decoration.name)) scrolling.bgObjects.push_back(sprite);
  }

  Object& sky = background.AddChild("Weather");
  // Switched off before anything is added to it, so weather and landmarks stay still until the sky
  // is activated.
  sky.SetActive(false);
  kWeathers[sector](sky);
  AddLandmarks(sky, sector);
  scrolling.effects[sector] = sky;
}

}  // namespace ember
