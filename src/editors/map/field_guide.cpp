// How MapInterface shows the field beside its controls: a grid in world units, the frame of what a
// player sees, and the number of each row where its group starts.

#include <imgui.h>

#include "editors/battle_screen.h"
#include "editors/map/map_interface.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace ember::MapEditorContent {
namespace {

// Room for the starts and the ends of every path.
const Rect kShown{{-10.5f, -12}, {10.5f, 15}};
constexpr int kGridStep = 2;
// Reaches past the framed field, because an area of other proportions shows more on one axis.
constexpr int kGridReach = 20;
constexpr float kMarkRadius = 10;
constexpr Vec2 kMarkOffset{20, -20};

ImVec2 Im(Vec2 v) { return {v.x, v.y}; }

// The camera's pixels count from the bottom and the library's from the top, so y is flipped. Whole
// pixels keep the thin lines sharp.
Vec2 PixelOf(const Camera& camera, Vec2 point) {
  const Vec2 pixel = camera.WorldToScreen(point);
  return glm::round(Vec2(pixel.x, Engine::Get().ScreenSize().y - pixel.y));
}

void WriteNumber(Vec2 centre, int number, uint32_t color) {
  const std::string text = std::to_string(number);
  const ImVec2 size = ImGui::CalcTextSize(text.c_str());
  ImGui::GetBackgroundDrawList()->AddText(Im(glm::round(centre - Vec2(size.x, size.y) / 2.0f)),
                                          color, text.c_str());
}

}  // namespace

// Fits all of kShown, 21 by 27 units, into the area. An area of 420 by 810 pixels has room for 20
// pixels a unit across and 30 upwards, and the smaller, 20, is used.
void MapInterface::FrameField(const Rect& area) {
  const Vec2 screen = Engine::Get().ScreenSize();
  const Vec2 room = glm::max(area.Size(), Vec2(1)) / kShown.Size();
  const float pixelsPerUnit = std::min(room.x, room.y);
  // The camera looks at the middle of the screen and not of the area. With the area's centre 100
  // pixels to the right at 20 pixels a unit, the camera moves 5 units left, which brings the field
  // under the area.
  const Vec2 offCentre = (area.Centre() - screen / 2.0f) * Vec2(1, -1);
  camera->orthographicSize = screen.y / 2 / pixelsPerUnit;
  camera->SetPosition(kShown.Centre() - offCentre / pixelsPerUnit);
}

// Draws on the background list, which lies behind every window, and reads places from the camera,
// so FrameField has to have set it for the same area.
void MapInterface::DrawFieldGuide(const Rect& area) {
  constexpr float kScaleInset = 14;
  const Vec2 screen = Engine::Get().ScreenSize();
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  list.AddRectFilled({0, 0}, {area.min.x, screen.y}, Packed(skin.panel));
  const uint32_t bar = Packed(Lerp(skin.panel, skin.muted, 0.1f));
  list.AddRectFilled({0, 0}, {screen.x, area.min.y}, bar);
  list.AddRectFilled({area.min.x, area.max.y}, Im(screen), bar);

  // Numbers stay 28 pixels clear of the area's edges, so that the two scales don't meet in the
  // corner.
  const Rect scales{area.min + 2 * kScaleInset, area.max - 2 * kScaleInset};
  list.PushClipRect(Im(area.min), Im(area.max));
  for (int unit = -kGridReach; unit <= kGridReach; unit += kGridStep) {
    // One point on the diagonal gives both the x of the upright line and the y of the level one.
    const Vec2 at = PixelOf(*camera, Vec2(static_cast<float>(unit)));
    const uint32_t line = Packed(skin.muted.WithAlpha(unit == 0 ? 0.3f : 0.12f));
    list.AddLine({at.x, area.min.y}, {at.x, area.max.y}, line);
    list.AddLine({area.min.x, at.y}, {area.max.x, at.y}, line);

    if (at.x > scales.min.x && at.x < scales.max.x) {
      WriteNumber({at.x, area.max.y - kScaleInset}, unit, Packed(skin.muted));
    }
    if (at.y > scales.min.y && at.y < scales.max.y) {
      WriteNumber({area.min.x + kScaleInset, at.y}, unit, Packed(skin.muted));
    }
  }
  // World y points up, so the corner at {0, 1} is the top left one in pixels.
  list.AddRect(Im(PixelOf(*camera, kBattleScreen.At({0, 1}))),
               Im(PixelOf(*camera, kBattleScreen.At({1, 0}))), Packed(skin.accent), 6, 0, 1.5f);

  // Rows that start close together have their numbers one below the other.
  std::vector<Vec2> marks;
  for (int index = 0; index < editor->count_enemy(); ++index) {
    const MoveObjItem* item = editor->PreviewOf(index);
    if (item == nullptr) continue;
    Vec2 mark = PixelOf(*camera, item->Position());
    if (!area.Contains(mark)) continue;
    const float inwards = mark.x > area.Centre().x ? -1 : 1;
    mark += kMarkOffset * Vec2(inwards, 1);
    // Two marks touch when their centres are less than 20 pixels apart. The later one then steps
    // down by 5 until it is free of all earlier marks or reaches the bottom of the area.
    const auto touches = [&mark](Vec2 other) {
      return glm::distance(mark, other) < 2 * kMarkRadius;
    };
    while (mark.y < area.max.y && std::ranges::any_of(marks, touches)) mark.y += kMarkRadius / 2;
    marks.push_back(mark);
    list.AddCircleFilled(Im(mark), kMarkRadius, Packed(skin.primary));
    WriteNumber(mark, index + 1, Packed(skin.onPrimary));
  }
  list.PopClipRect();
}

}  // namespace ember::MapEditorContent
