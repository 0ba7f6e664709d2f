/*
 * Scenery that follows the map's state: objects shifted with the camera, dots along the route, and
 * the chosen ship. RouteDots lays its dots once in Start, from the levels and the path's curves,
 * and Draw then compares each visible dot with the map's lastLevel, so newly opened stretches
 * light up without a rebuild.
 */
#include "screens/campaign/map_scenery.h"

#include <fmt/format.h>

#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "engine/motion/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "screens/campaign/levels_map.h"

namespace ember {
namespace {

constexpr int kSamplesPerSegment = 100;
constexpr double kPulseSpeed = 4;      // Radians in a second.
constexpr double kPulseStagger = 0.7;  // Radians from one dot to the next.
constexpr float kPulseGrowth = 0.25f;
constexpr float kLitSize = 1.3f;

}  // namespace

void MapDepth::LateUpdate() {
  // With home at 10, the camera at 20 and a distance of 0.5, the object stands at 15.
  SetPosition({home_.x, Lerp(home_.y, Camera::Main()->Position().y, distance_)});
}

void RouteDots::Start() {
  const PathMap& path = *map->WaypointsMover->Path;
  const std::vector<MapLevel*> levels = map->GetMapLevels();
  for (size_t i = 1; i < levels.size(); ++i) {
    const Vec2 from = levels[i - 1]->Position();
    const Vec2 to = levels[i]->Position();
    Vec2 last = from;
    const int end = path.IndexOf(*levels[i]->PathPivot);
    // Walks forward only, so a level's waypoint has to come later on the path than that of the
    // level before it; otherwise the stretch gets no dots.
    for (int segment = path.IndexOf(*levels[i - 1]->PathPivot); segment < end; ++segment) {
      const SplineCurve curve = path.GetCurve(segment, true);
      for (int sample = 0; sample < kSamplesPerSegment; ++sample) {
        // Stops short of t = 1, which is the next segment's t = 0.
        const Vec2 point = curve.GetPoint(static_cast<float>(sample) / kSamplesPerSegment);
        const bool clear =
            std::min(glm::distance(point, from), glm::distance(point, to)) > clearance;
        // Spacing is measured in a straight line from the last dot placed, and carries over from
        // one segment to the next.
        if (!clear || glm::distance(point, last) < spacing) continue;
        dots_.push_back({point, levels[i]->Number});
        last = point;
      }
    }
  }
}

void RouteDots::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  const Affine worldToScreen = WorldToScreen(toScreen);
  const Rect view = Camera::Main()->View();
  // Wider than the view by one spacing, so dots do not pop in at its edge.
  const Rect near{view.min - spacing, view.max + spacing};
  for (size_t i = 0; i < dots_.size(); ++i) {
    if (!near.Contains(dots_[i].position)) continue;
    const bool lit = dots_[i].leadsTo <= map->lastLevel;
    // Each dot peaks 0.7 / 4 = 0.175 seconds after the one before it, which makes the pulse run
    // forward.
    const double phase = Time::Now() * kPulseSpeed - static_cast<double>(i) * kPulseStagger;
    const float size = lit ? kLitSize + kPulseGrowth * static_cast<float>(std::sin(phase)) : 1;
    const Affine at = Affine::From(dots_[i].position, 0, Vec2(size / kArtUnitsPerWorldUnit));
    painter.DrawStretched(*dot, worldToScreen * at, dot->Bounds(),
                          {(lit ? travelled : ahead) * tint});
  }
}

void MapShip::OnEnable() {
  const int ship = Global::Instance->ShipSelected;
  // Ships count from 1 and classes from 0: ship 2 with class 0 gets the rig "ship2" and the skin
  // "2-1".
  const int shipClass = static_cast<int>(DataController::Instance->Player.PlayerClass[ship - 1]);
  Skeleton& figure = *object->Get<Skeleton>();
  figure.SetRig(fmt::format("ship{}", ship));
  figure.SetSkin(fmt::format("{}-{}", ship, shipClass + 1));
}

}  // namespace ember
