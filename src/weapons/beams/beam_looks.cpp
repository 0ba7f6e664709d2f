/*
 * Dresses up line renderers each time they are drawn or animated. The sheath reads its line afresh
 * on each draw and paints halo, caps and core in that order, so the core lies on top. Its own
 * sprite, gradient and width are only scratch values for the layer being drawn.
 */
#include "weapons/beams/beam_looks.h"

#include "engine/render/painter.h"

namespace ember {
namespace {

// A line that is thinner than this is a warning, and must not look as if it could hurt.
constexpr float kThinnestHotLine = 0.25f;
constexpr float kCapWidths = 1.1f;
constexpr float kSmallestCap = 0.25f;
constexpr float kStartCapScale = 1.7f;
constexpr float kHaloFadeIn = 0.08f;
constexpr float kThrob = 0.08f;
constexpr double kThrobSpeed = 45;
constexpr double kBoltsPerSecond = 20;

}  // namespace

void StretchBeam(LineRenderer& line, Vec2 start, Vec2 end, float lengthScale, float scrollSpeed) {
  line.points = {start, end};
  // A longer line repeats the picture instead of stretching it: 12 units at a length scale of 3
  // give 2.
  line.textureScale = glm::distance(start, end) / (lengthScale * 2);
  // Keeping just the fraction stops the offset from growing during a long firing.
  line.textureOffset = glm::fract(line.textureOffset - Time::Delta() * scrollSpeed);
}

void BeamSheath::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  const LineRenderer& line = *line_;
  if (!line.ActiveAndEnabled() || line.points.size() < 2 || cap_ == nullptr) return;
  const Affine worldToScreen = WorldToScreen(toScreen);
  const Affine& pointsToScreen = line.useWorldSpace ? worldToScreen : toScreen;
  const float throb = 1 + kThrob * static_cast<float>(std::sin(Time::Now() * kThrobSpeed));
  const float width = line.startWidth * throb;
  // The fixed part keeps a glow on the thinnest line: a width of 1 gives a cap 1.35 units wide
  // before its own scale.
  const float capScale = (kSmallestCap + width * kCapWidths) / cap_->size.x;
  tint = tint * line.color;

  const auto drawLayer = [&](const Sprite* picture, float widths, const Gradient& shades) {
    sprite = picture;
    gradient = shades;
    SetWidth(width * widths);
    DrawRibbon(painter, line.points, pointsToScreen, worldToScreen, tint);
  };
  const auto drawCap = [&](Vec2 at, float scale, Color shade) {
    const Affine placed = pointsToScreen * Affine::From(at, 0, Vec2(capScale * scale));
    painter.DrawSprite(*cap_, placed, {tint * shade, look});
  };

  // The halo fades in and the cap is wide, so that the beam does not begin with a straight edge.
  const float strength = haloAlpha * line.gradient.alphas.At(0.5f);
  drawLayer(halo_, haloWidth, {line.gradient.colors, {{0, 0}, {kHaloFadeIn, strength}}});
  drawCap(line.points.front(), kStartCapScale, line.gradient.At(0));
  drawCap(line.points.back(), 1, line.gradient.At(1));

  // Tests the width without the throb, so that a line near the limit does not flicker between
  // warning and hot.
  if (coreWidth <= 0 || line.startWidth < kThinnestHotLine) return;
  drawLayer(core_, coreWidth, {kWhite, line.gradient.alphas});
  drawCap(line.points.front(), 0.8f, kWhite);
}

void BoltFlicker::Animate() {
  // Each picture lasts 0.05 seconds. With three of them, time 0.26 gives 5 % 3, the last one. The
  // list must not be empty.
  line->sprite = frames[static_cast<size_t>(Time::Now() * kBoltsPerSecond) % frames.size()];
}

}  // namespace ember
