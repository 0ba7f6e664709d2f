// Ribbons: a line through given points, and the trail of a moving object. Widths are in world units
// whatever the object's scale.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace ember {

class RibbonRenderer : public Renderer {
 public:
  // Its x axis runs from the start to the end. Without one, the ribbon is solid with soft edges.
  const Sprite* sprite = nullptr;
  Look look = Look::Normal;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Gradient gradient;
  // How often the sprite repeats along the ribbon, and how far into it the ribbon starts.
  float textureScale = 1;
  float textureOffset = 0;

  void SetWidth(float width) { startWidth = endWidth = width; }

  const Sprite* MainSprite() const override { return sprite; }

 protected:
  void DrawRibbon(Painter& painter, std::span<const Vec2> points, const Affine& pointsToScreen,
                  const Affine& worldToScreen, Color tint) const;
};

class LineRenderer : public RibbonRenderer {
 public:
  std::vector<Vec2> points{Vec2(0), Vec2(0)};
  bool useWorldSpace = true;
  // Added to `textureOffset` in each second of game time.
  float scrollSpeed = 0;

  void Animate() override;
  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
};

// Its start is at the object. It is cleared when it is disabled, so a pooled object starts afresh.
class TrailRenderer : public RibbonRenderer {
 public:
  TrailRenderer();

  float time = 0.3f;  // How long a point lasts.
  float minVertexDistance = 0.15f;
  bool emitting = true;

  void Clear();

  void OnDisable() override { Clear(); }
  void LateUpdate() override;
  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;

 private:
  void Expire();

  // Newest first. The first follows the object until it is far enough from the second.
  std::vector<Vec2> points_;
  std::vector<double> times_;
};

}  // namespace ember
