#include "weapons/beams/beam_looks.h"

#include "engine/render/painter.h"

namespace ember {
namespace {

// A line that is thinner than this is a warning, and must not look as if it could hurt.
constexpr float kThinnestHotLine = 0.25f;
constexpr float kCapWidths = 1.1f;
constexpr float kSmallestCap = 0.45f;
constexpr float kThrob = 0.08f;
constexpr double kThrobSpeed = 45;
constexpr double kBoltsPerSecond = 20;

}  // namespace

void StretchBeam(LineRenderer& line, Vec2 start, Vec2 end, float lengthScale, float scrollSpeed) {
  line.points = {start, end};
  line.textureScale = glm::distance(start, end) / (lengthScale * 2);
  line.textureOffset = glm::fract(line.textureOffset - Time::Delta() * scrollSpeed);
}

void BeamSheath::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  if (!line_->ActiveAndEnabled() || line_->points.size() < 2 || cap_ == nullptr) return;
  const Affine worldToScreen = WorldToScreen(toScreen);
  const float throb = 1 + kThrob * static_cast<float>(std::sin(Time::Now() * kThrobSpeed));
  const float width = line_->startWidth * throb;
  tint = tint * line_->color;

  gradient = line_->gradient;
  DrawLayer(painter, worldToScreen, halo_, width * haloWidth, tint.WithAlpha(tint.a * haloAlpha));

  const float capScale = (kSmallestCap + width * kCapWidths) / cap_->size.x;
  const auto drawCap = [&](Vec2 at, float scale, Color shade) {
    painter.DrawSprite(*cap_, worldToScreen * Affine::From(at, 0, Vec2(scale)), {shade, look});
  };
  drawCap(line_->points.front(), capScale, tint * gradient.At(0));
  drawCap(line_->points.back(), capScale, tint * gradient.At(1));

  if (line_->startWidth < kThinnestHotLine) return;
  gradient.colors = kWhite;
  DrawLayer(painter, worldToScreen, core_, width * coreWidth, tint);
  drawCap(line_->points.front(), capScale / 2, tint);
}

void BeamSheath::DrawLayer(Painter& painter, const Affine& worldToScreen, const Sprite* picture,
                           float width, Color tint) {
  if (width <= 0) return;
  sprite = picture;
  SetWidth(width);
  DrawRibbon(painter, line_->points, worldToScreen, worldToScreen, tint);
}

void BoltFlicker::Animate() {
  line->sprite = frames[static_cast<size_t>(Time::Now() * kBoltsPerSecond) % frames.size()];
}

}  // namespace ember
