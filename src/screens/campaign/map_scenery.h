// What makes the campaign map a place: things that drift by at their own depth, the dotted route
// between the levels, and the player's own ship on it.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace ember {

class LevelsMap;

// Holds its object back as the camera climbs. It stands where it was built when it is level with
// the camera.
class MapDepth : public Component {
 public:
  // 0 moves with the map, and 1 is so far away that it never moves.
  explicit MapDepth(float distance) : distance_(distance) {}

  void Awake() override { home_ = Position(); }
  void LateUpdate() override;

 private:
  float distance_;
  Vec2 home_{0};
};

// Dots along the map's path: lit, with a pulse that runs ahead, as far as the highest open level.
class RouteDots : public Renderer {
 public:
  Ref<LevelsMap> map;
  const Sprite* dot = nullptr;
  Color travelled = kWhite;
  Color ahead = kWhite;
  float spacing = 0.4f;    // In world units, as is the next.
  float clearance = 0.9f;  // Left free around each level.

  void Start() override;
  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
  const Sprite* MainSprite() const override { return dot; }

 private:
  struct Dot {
    Vec2 position;
    int leadsTo;  // A level's number.
  };

  std::vector<Dot> dots_;
};

// Keeps its object's skeleton looking like the ship that is chosen in the hangar.
class MapShip : public Component {
 public:
  void OnEnable() override;
};

}  // namespace ember
