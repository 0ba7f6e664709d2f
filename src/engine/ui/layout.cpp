/*
 * Places child rectangles in a stack or a grid. Enabled layouts sit on a roster that is run
 * through at the end of the frame; each gathers its children and hands them to the Arrange of its
 * own class. There FitTo has to come before the inner rectangle used for placing is measured,
 * because it may resize the object.
 */
#include "engine/ui/layout.h"

#include "engine/core/engine.h"

namespace ember {
namespace {

struct Layouts : System {
  void OnFrameEnd() override {
    all.ForEach([](Layout& layout) { layout.Arrange(); });
  }

  Roster<Layout> all;
};

// The length of `count` cells with a gap between each two.
float Span(int count, float cell, float gap) {
  // Three cells of 100 with gaps of 10 take 3 * 110 - 10 = 320. No cells would give minus one gap,
  // hence the floor at 0.
  return std::max(0.0f, static_cast<float>(count) * (cell + gap) - gap);
}

}  // namespace

void Layout::OnEnable() { Engine::Get().Service<Layouts>().all.Join(*this, seat_); }

void Layout::OnDisable() { Engine::Get().Service<Layouts>().all.Leave(seat_); }

void Layout::Arrange() {
  children_.clear();
  for (const Object* child : object->Children()) {
    // Inactive children and those without a rectangle are left out, so they take up no room and
    // leave no gap.
    auto* rect = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (rect != nullptr) children_.push_back(rect);
  }
  Arrange(children_);
}

Rect Layout::Inner() const {
  const Rect outer = RectOf(*object).LocalRect();
  return {outer.min + Vec2(padding.left, padding.bottom),
          outer.max - Vec2(padding.right, padding.top)};
}

void Layout::FitTo(int axis, float length) {
  if (!fitContent) return;
  RectTransform& rect = RectOf(*object);
  Vec2 size = rect.Size();
  // The axis, 0 for x and 1 for y, picks the matching pair of paddings from the vector.
  size[axis] = length + Vec2(padding.left + padding.right, padding.top + padding.bottom)[axis];
  rect.SetSize(size);
}

void StackLayout::Arrange(std::span<RectTransform* const> children) {
  const int along = axis == Axis::Horizontal ? 0 : 1;
  const int across = 1 - along;

  // Starting one spacing below zero cancels the one added after the last child: two children of 50
  // with spacing 10 give -10 + 60 + 60 = 110.
  float length = children.empty() ? 0 : -spacing;
  for (const RectTransform* child : children) length += child->Size()[along] + spacing;
  FitTo(along, length);

  const Rect inner = Inner();
  // If 40 units are left over, an align of 0.5 starts the first child 20 in.
  float travelled = (inner.Size()[along] - length) * align;
  for (RectTransform* child : children) {
    Vec2 size = child->Size();
    if (stretchAcross) size[across] = inner.Size()[across];
    const float middle = travelled + size[along] / 2;
    Vec2 centre = inner.Centre();
    // The y axis points up, so a column is measured downwards from the top edge.
    centre[along] = axis == Axis::Horizontal ? inner.min.x + middle : inner.max.y - middle;
    child->Cover(Rect::Around(centre, size));
    travelled += size[along] + spacing;
  }
}

void GridLayout::Arrange(std::span<RectTransform* const> children) {
  const Vec2 step = cellSize + spacing;
  // A width of 320 with cells of 100 and gaps of 10 fits 330 / 110 = 3. The added spacing stands
  // for the gap that the last cell lacks, and the floor of 1 avoids division by zero.
  const int fitting = static_cast<int>((Inner().Size().x + spacing.x) / std::max(step.x, 1.0f));
  const int perRow = columns > 0 ? columns : std::max(1, fitting);
  const int count = static_cast<int>(children.size());
  // Rounds up to whole rows: 7 children at 3 in a row give 9 / 3 = 3 rows.
  FitTo(1, Span((count + perRow - 1) / perRow, cellSize.y, spacing.y));

  const Rect inner = Inner();
  // Centres a full row, so a short last row still starts at the left edge of the block.
  const float left = inner.Centre().x - Span(perRow, cellSize.x, spacing.x) / 2;
  const Vec2 first(left + cellSize.x / 2, inner.max.y - cellSize.y / 2);
  for (int i = 0; i < count; ++i) {
    // Rows go down: with 3 in a row, child 4 is at column 1, row -1.
    const Vec2 cell(i % perRow, -(i / perRow));
    children[static_cast<size_t>(i)]->Cover(Rect::Around(first + cell * step, cellSize));
  }
}

}  // namespace ember
