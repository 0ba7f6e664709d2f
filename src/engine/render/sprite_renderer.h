// A picture in the world: once, or repeated without end.
#pragma once

#include <string_view>

#include "engine/render/renderer.h"

namespace ember {

// A sprite at its natural size, with its pivot on the object.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view name, int order = 0) : sprite(GetSprite(name)) {
    sortingOrder = order;
  }

  const Sprite* sprite = nullptr;
  Look look = Look::Normal;
  bool flipX = false;
  bool flipY = false;

  // The upright box around it, in world units.
  Rect Bounds() const;

  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
  const Sprite* MainSprite() const override { return sprite; }

 private:
  Affine Placed(const Affine& local) const;
};

// A repeating sprite that covers the whole screen, with one copy centred on the object.
class TiledRenderer : public Renderer {
 public:
  TiledRenderer() = default;
  explicit TiledRenderer(std::string_view name, int order = 0) : sprite(GetSprite(name)) {
    sortingOrder = order;
  }

  const Sprite* sprite = nullptr;
  Look look = Look::Normal;
  // Enlarges the picture on a screen that is wider than it, so that no side seam shows.
  bool fitWidth = true;
  // Counted in pictures. As `offset.y` grows, the picture moves down.
  Vec2 offset{0};
  // Added to `offset` in each second of game time.
  Vec2 scrollSpeed{0};

  void Animate() override;
  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
  const Sprite* MainSprite() const override { return sprite; }
  bool CoversScreen() const override;
};

}  // namespace ember
