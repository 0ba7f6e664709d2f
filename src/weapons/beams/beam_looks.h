// What makes a plain line look like a beam. None of it changes a battle.
#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

namespace ember {

// Lays a line from one point to another, with its picture at a steady size and running along it.
void StretchBeam(LineRenderer& line, Vec2 start, Vec2 end, float lengthScale, float scrollSpeed);

// A halo around the line on its object, a white-hot core along it and a glow on each end. It
// follows that line's points, width and colours.
class BeamSheath : public RibbonRenderer {
 public:
  explicit BeamSheath(LineRenderer& line) : line_(line) { look = Look::Additive; }

  // As multiples of the line's width. A core of 0 is left out.
  float haloWidth = 1.5f;
  float coreWidth = 0.55f;
  float haloAlpha = 0.4f;

  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
  const Sprite* MainSprite() const override { return cap_; }

 private:
  Ref<LineRenderer> line_;
  const Sprite* halo_ = GetSprite("beam_glow");
  const Sprite* core_ = GetSprite("beam_core");
  const Sprite* cap_ = GetSprite("fx_glow");
};

// Makes a line crackle, by swapping its picture.
class BoltFlicker : public Component {
 public:
  Ref<LineRenderer> line;
  std::vector<const Sprite*> frames;

  void Animate() override;
};

}  // namespace ember
