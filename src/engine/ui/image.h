// A sprite that fills its object's rectangle; one with borders keeps their size. Without a canvas
// above it, it stands in the world like any other renderer.
#pragma once

#include "engine/render/renderer.h"

namespace ember {

// How an image shows only its `fillAmount`.
enum class FillMethod { FromLeft, FromRight, FromBottom, Clockwise };

class Image : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  Look look = Look::Normal;
  // With no sprite, it draws its plain colour instead of nothing.
  bool solid = false;
  // Shrinks the picture to fit the rectangle instead of stretching it.
  bool preserveAspect = false;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::FromLeft;

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
  const Sprite* MainSprite() const override { return sprite; }
};

}  // namespace ember
