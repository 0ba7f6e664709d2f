/*
 * Lays out the campaign map as a tall column of sectors, each with its scenery, banner, levels and
 * boss portrait. Layers are added from back to front, because the order of the tree is turned into
 * the drawing order at the end. Each level's pivot becomes a waypoint of the path that the ship's
 * marker follows. The whole map is then scaled down to world units, and the camera's bounds are
 * divided by the same factor.
 */
#include <fmt/format.h>

#include "content/scenes/menu/modes.h"
#include "content/scenes/menu/sectors.h"
#include "content/widgets/mode_parts.h"
#include "engine/motion/clip.h"
#include "engine/motion/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_control.h"
#include "screens/campaign/level_button_map.h"
#include "screens/campaign/level_select_ui.h"
#include "screens/campaign/map_camera.h"
#include "screens/campaign/map_scenery.h"
#include "screens/modes/boss_mode_ui.h"

// The map stands in the world, but is laid out in the units of the interface, with the same kit.
// Level 1 is at height 0.

namespace ember {
namespace {

constexpr int kLevelsPerSector = BossModeUI::kLevelsPerBoss;
constexpr int kSectorCount = static_cast<int>(kSectors.size());

// How the route swings through a sector. Every other sector is its mirror image.
constexpr std::array<float, kLevelsPerSector> kSwing = {-20, 115, 10,  -125, -25,
                                                        105, 0,   125, 15,   -115};
constexpr float kLevelStep = 146;
// With ten levels, 10 x 146 + 230 = 1690. The last level is at 9 x 146 = 1314, so 376 units remain
// before the next sector's first level, and that sector's banner stands in the gap at 1690 - 150 =
// 1540.
constexpr float kSectorHeight = kLevelsPerSector * kLevelStep + 230;
constexpr float kBannerDrop = 150;  // Below a sector's first level.
constexpr float kRoomBelow = 330;
constexpr float kRoomAbove = 400;

// Each renderer takes the next number from here, so the first 900 of them stay below order 0.
constexpr int kFirstSortingOrder = -900;
constexpr float kMarkerSpeed = 9;

// A place in a sector, measured from the height of its first level.
Vec2 InSector(int sector, Vec2 offset) {
  // Odd sectors are mirrored by turning x around. Only x changes, so heights are the same in both
  // kinds.
  return {sector % 2 == 0 ? offset.x : -offset.x,
          static_cast<float>(sector) * kSectorHeight + offset.y};
}

// Levels count from 1, so one is taken off before dividing. Level 12 gives sector 11 / 10 = 1 and
// step 11 % 10 = 1: its swing of 115 is mirrored to -115, and its height is 1690 + 146 = 1836. A
// number below 1 would index before the start of kSwing.
Vec2 PlaceOfLevel(int number) {
  const int step = (number - 1) % kLevelsPerSector;
  return InSector((number - 1) / kLevelsPerSector,
                  {kSwing[step], static_cast<float>(step) * kLevelStep});
}

Placement Around(float size) { return place::Centre(Vec2(size)); }

// Scenery.

struct Body {
  std::string_view sprite;  // Empty for the sector's own planet.
  Vec2 place;
  float size;
  float distance;
};

constexpr Body kClouds[] = {
    {"glow", {-190, 120}, 1100, 0.25f},
    {"glow", {200, 700}, 1200, 0.25f},
    {"glow", {-150, 1250}, 1000, 0.25f},
};
// Listed from back to front. The sector's own planet comes last and is drawn over the two lesser
// worlds.
constexpr Body kWorlds[] = {
    {"map_planet_2", {225, 1020}, 96, 0.5f},
    {"map_planet_1", {-225, 880}, 170, 0.42f},
    {"", {-215, 150}, 430, 0.3f},
};

// The holder carries both the place and the depth, so the picture added to it is simply centred.
Object& AtDepth(Object& map, int sector, const Body& body) {
  Object& holder = map.AddChild("Scenery", InSector(sector, body.place));
  holder.Add<MapDepth>(body.distance);
  return holder;
}

void AddClouds(Object& map, int sector) {
  for (const Body& cloud : kClouds) {
    AddGlow(AtDepth(map, sector, cloud), Around(cloud.size),
            kSectors[sector].color.WithAlpha(0.4f));
  }
}

void AddWorlds(Object& map, int sector) {
  // Sectors count from 0 and the planet sprites from 1, so sector 0 shows planet1.
  const std::string ownPlanet = fmt::format("planet{}", sector + 1);
  for (const Body& world : kWorlds) {
    // The lesser worlds take on the sector's light, and stay behind the levels.
    const bool isOwn = world.sprite.empty();
    // White leaves the planet's own colours as they are painted.
    const Color tint = isOwn ? kWhite : Lerp(kSectors[sector].color, theme::kMuted, 0.55f);
    AddImage(AtDepth(map, sector, world), isOwn ? ownPlanet : world.sprite, Around(world.size),
             tint);
  }
}

// The banner hangs 150 below its sector's first level. For sector 0 that is a height of -150,
// which kRoomBelow keeps within the camera's bounds.
void AddBanner(Object& map, int sector) {
  Object& banner =
      *AddImage(map, "panel", place::Centre({300, 76}, InSector(sector, {0, -kBannerDrop}))).object;
  const Color color = Lerp(kSectors[sector].color, kWhite, 0.3f);
  AddGlow(banner, place::Centre({300, 76}), color.WithAlpha(0.3f));
  AddText(banner, fmt::format("SECTOR {}", sector + 1), place::AcrossTop(9, 22),
          {.size = theme::kSmallText, .color = color});
  AddText(banner, std::string(kSectors[sector].name), place::AcrossBottom(9, 36), {.size = 28});
}

void AddBossPortrait(Object& map, int sector) {
  // The portrait is 60 above the sector's last level, at 1314 + 60 = 1374, and 80 to its side: on
  // the right in even sectors, on the left in odd ones.
  const Vec2 beside{80, (kLevelsPerSector - 1) * kLevelStep + 60};
  Object& lair = map.AddChild("Boss", InSector(sector, beside));
  AddGlow(lair, Around(380), theme::kBad.WithAlpha(0.4f));
  Image& portrait = AddImage(lair, fmt::format("boss_portrait{}", sector + 1), Around(230));
  AddHover(*portrait.object, 6, 4);
  AddText(lair, BossModeUI::BossName(sector), place::Centre({200, 26}, {0, -104}),
          {.color = theme::kBad, .outlined = true});
}

// Levels.

void AddRipple(Object& beacon) {
  // One cycle lasts 1.5 seconds. The ring grows from 0.8 to 1.7 and fades to nothing, so its jump
  // back to the start is not seen. The glow follows a cosine from 1 down to 0.5 at half time and
  // back to 1, so it has no jump at all. The clip refers to both images, which are children of the
  // beacon that owns the player.
  constexpr float kPeriod = 1.5f;
  Image& glow = AddGlow(beacon, Around(230), theme::kEmber);
  Image& ring = AddImage(beacon, "fx_ring", Around(110), theme::kGold);
  ring.look = Look::Additive;
  const auto pose = [&glow, &ring](float time) {
    const float progress = time / kPeriod;
    ring.object->SetLocalScale(Lerp(0.8f, 1.7f, Eased(Ease::OutQuad, progress)));
    ring.color.a = 1 - progress;
    glow.color.a = 0.75f + 0.25f * std::cos(2 * kPi * progress);
  };
  auto& clips = beacon.Add<ClipPlayer>();
  clips.Add({.name = "ripple", .length = kPeriod, .sample = pose, .loop = true});
  clips.playOnEnable = "ripple";
}

// `drop` is how far the tag sits below the level's centre. The star takes 6 + 24 = 30 units on the
// left, which is where the text begins.
void AddStarCount(MapLevel& level, float drop) {
  Object& tag = *AddImage(*level.object, "pill", place::Centre({62, 28}, {0, -drop})).object;
  AddImage(tag, "star", place::Left(6, Vec2(24), 1));
  level.Star = tag;
  level.SolidStars = AddText(tag, "", place::Fill({.left = 30, .right = 6}), {.size = 19});
}

// The last level of each sector is its boss level, so with ten to a sector these are 10, 20 and so
// on. The layers are stacked by the order in which they are added: the open node, the lock over
// it, the beacon over both, and then the number and the stars.
MapLevel& AddLevel(Object& map, int number) {
  const bool isBoss = number % kLevelsPerSector == 0;
  const Placement whole = place::Centre(isBoss ? Vec2(128, 124) : Vec2(88, 96));
  Object& node = map.AddChild(fmt::format("Level {}", number), PlaceOfLevel(number));
  node.Add<CircleCollider>(isBoss ? 60 : 52);
  auto& level = node.Add<MapLevel>();
  level.Number = number;
  level.PathPivot = node;

  AddImage(node, isBoss ? "node_boss" : "node_open", whole);
  level.Lock = AddImage(node, isBoss ? "node_boss_locked" : "node_locked", whole).object;
  level.Beacon = node.AddChild("Beacon");
  AddRipple(*level.Beacon);
  AddImage(*level.Beacon, isBoss ? "node_boss" : "node_current", whole);
  level.LevelNumber = AddText(node, "", Around(60), {.size = 28, .outlined = true}).object;
  AddStarCount(level, isBoss ? 66 : 60);
  // This comes last, so that the lock, the beacon, the number and the stars are all in place when
  // the first state is applied.
  level.UpdateState(0, true);
  return level;
}

void AddRoute(LevelsMap& levels) {
  auto& dots = levels.object->AddChild("Route").Add<RouteDots>();
  dots.map = levels;
  dots.dot = GetSprite("map_dot");
  dots.ahead = theme::kText.WithAlpha(0.55f);
  dots.spacing = 0.32f;
}

// The marker itself stays on the path, and the ship floats 96 units above it, clear of the node.
// The mover drives the marker while the hover belongs to the ship, so the two motions do not
// overwrite each other.
WaypointsMover& AddMarker(Object& map, PathMap& path) {
  Object& marker = map.AddChild("Marker");
  Object& ship = AddRect(marker, "Ship", place::Centre(Vec2(0), {0, 96}));
  ship.SetLocalScale(0.62f);
  ship.Add<Skeleton>("ship1", "idle");
  ship.Add<MapShip>();
  AddHover(ship, 4, 2.2f);

  auto& mover = marker.Add<WaypointsMover>();
  mover.Path = path;
  mover.Speed = kMarkerSpeed;
  return mover;
}

// Nothing is emitted on enable; the effect waits until its control starts it.
ParticleControl& AddSparkles(Object& map) {
  Object& effect = map.AddChild("Sparkles");
  effect.Add<ParticleSystem>(
      ParticleSettings{.sprite = "fx_star",
                       .look = Look::Additive,
                       .loop = true,
                       .rate = 9,
                       .radius = {42, 54},
                       .life = {0.7f, 1.3f},
                       .speed = {10, 34},
                       .spin = {-90, 90},
                       .size = {10, 22},
                       .startColor = {.colors = {{0, theme::kEmber}, {1, theme::kGold}}},
                       .playOnEnable = false});
  return effect.Add<ParticleControl>();
}

// As on a canvas: sizes count in the map's own units, and what was added later is drawn on top.
void DrawInTreeOrder(Object& map) {
  int order = kFirstSortingOrder;
  for (Renderer* renderer : map.GetAllInChildren<Renderer>()) {
    renderer->artScale = 1;
    renderer->sortingOrder = order++;
  }
}

void AddControls(MenuScene& menu) {
  auto& camera = menu.stage.Add<MapCamera>();
  camera.Camera = menu.camera;
  // The bounds run from 330 below level 1 to 400 above the last level. Both corners have x at 0,
  // so they leave no room sideways.
  const float top = PlaceOfLevel(kSectorCount * kLevelsPerSector).y + kRoomAbove;
  camera.Bounds = {Vec2(0, -kRoomBelow) / kArtUnitsPerWorldUnit,
                   Vec2(0, top) / kArtUnitsPerWorldUnit};

  Object& catcher = AddRect(menu.stageOverlay, "Map");
  // First among its siblings, the catcher lies behind the overlay's other controls, which
  // therefore get a touch before the map does.
  catcher.SetSiblingIndex(0);
  RectOf(catcher).takesTouches = true;
  auto& touches = catcher.Add<LevelSelectUI>();
  touches.mapCamera = camera;
  touches.sprite = catcher.Add<Image>();
}

}  // namespace

void BuildCampaignMap(MenuScene& menu) {
  Object& map = menu.stage.AddChild("LevelsMap");
  map.SetLocalScale(1 / kArtUnitsPerWorldUnit);
  auto& levels = map.Add<LevelsMap>();
  auto& path = map.Add<PathMap>();
  path.IsCurved = true;

  const auto inEverySector = [&map](void (*add)(Object&, int)) {
    for (int sector = 0; sector < kSectorCount; ++sector) add(map, sector);
  };
  // Each layer is finished for all sectors before the next one starts. Otherwise the clouds of one
  // sector, which are large enough to reach into the next, would cover the worlds of the sector
  // below.
  inEverySector(AddClouds);
  inEverySector(AddWorlds);
  AddRoute(levels);
  inEverySector(AddBanner);
  inEverySector(AddBossPortrait);
  for (int number = 1; number <= kSectorCount * kLevelsPerSector; ++number) {
    // Waypoints are in the order of the levels, so level n is waypoint n - 1.
    path.Waypoints.push_back(AddLevel(map, number).PathPivot);
  }
  // The marker and then the sparkles are added after the levels, so both are drawn over them.
  levels.WaypointsMover = AddMarker(map, path);
  map.Add<LevelButtonMap>().buttonEffect = AddSparkles(map);

  DrawInTreeOrder(map);
  AddControls(menu);
}

}  // namespace ember
