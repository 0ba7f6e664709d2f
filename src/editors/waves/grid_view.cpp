/*
 * Draws the grid lines that fall inside the clip area, and after each update sizes the scroll
 * content and aims the camera at the grid. LateUpdate calls FitContent before Frame, because Frame
 * measures the content's place on the screen.
 */
#include "editors/waves/grid_view.h"

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace ember {
namespace {

constexpr float kGridMargin = 12;

}  // namespace

void GridLines::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  const Rect all = grid->spawnField->LocalRect();
  const Rect seen = all.Intersection(toScreen.Inverse().Bounds(painter.Clip()));
  if (seen.Empty()) return;

  const auto tile = static_cast<float>(grid->TileSize());
  const float thickness = 1 / glm::length(toScreen.x);  // One pixel.
  for (const int axis : {0, 1}) {
    // The first line at or after the visible edge. If the grid starts at 0, the view at 120 and a
    // tile is 50, ceil(2.4) is 3 and the line is at 150.
    const float first = all.min[axis] + tile * std::ceil((seen.min[axis] - all.min[axis]) / tile);
    for (float at = first; at <= seen.max[axis]; at += tile) {
      Rect line = seen;
      line.min[axis] = at - thickness / 2;
      line.max[axis] = at + thickness / 2;
      painter.DrawRect(toScreen, line, {color * tint});
    }
  }
}

void GridCamera::LateUpdate() {
  FitContent();
  if (grid->ActiveAndEnabled()) {
    Frame(grid->spawnField->Position(), *scroll->content->object);
  } else {
    Frame(kBattleScreen.Centre(), *scroll->object);
  }
}

void GridCamera::FitContent() {
  const RectTransform& field = *grid->spawnField;
  const Vec2 needed = field.Size() * field.object->Scale() * zoom + 2 * kGridMargin;
  scroll->content->SetSize(glm::max(needed, RectOf(*scroll->object).Size()));
}

void GridCamera::Frame(Vec2 worldPos, const Object& area) {
  const Vec2 screenCentre = Engine::Get().ScreenSize() / 2.0f;
  const float pixelsPerUnit = zoom * area.GetInParents<Canvas>()->PixelsPerUnit();
  // Half the screen's height in world units: 540 pixels at 30 pixels per unit give 18.
  orthographicSize = screenCentre.y / pixelsPerUnit;
  // The camera shifts the opposite way: an area centred 300 pixels right of the middle puts it 10
  // units left of worldPos.
  SetPosition(worldPos + (screenCentre - ScreenRect(area).Centre()) / pixelsPerUnit);
}

}  // namespace ember
