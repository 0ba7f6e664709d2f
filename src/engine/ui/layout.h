// Components that arrange the active children of their object, at the end of every frame.
#pragma once

#include "engine/ui/rect_transform.h"

namespace ember {

class Layout : public Component {
 public:
  Insets padding;
  // The rectangle grows or shrinks to just hold its children, as the content of a scroll view must.
  bool fitContent = false;

  // For those who need the result before the frame ends.
  void Arrange();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void Arrange(std::span<RectTransform* const> children) = 0;

  // The rectangle less its padding.
  Rect Inner() const;
  void FitTo(int axis, float length);

 private:
  RosterSeat seat_;
  std::vector<RectTransform*> children_;
};

enum class Axis { Horizontal, Vertical };

// One row from left to right, or one column from top to bottom. Children keep their own length.
class StackLayout : public Layout {
 public:
  Axis axis = Axis::Vertical;
  float spacing = 0;
  // Where the children sit in the room that is left: 0 at the start, 0.5 in the middle.
  float align = 0;
  // Children fill the other direction; otherwise they are centred in it.
  bool stretchAcross = false;

  using Layout::Arrange;

 private:
  void Arrange(std::span<RectTransform* const> children) override;
};

// Equal cells in rows from the top, the whole block centred from side to side.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;  // 0 for as many as fit.

  using Layout::Arrange;

 private:
  void Arrange(std::span<RectTransform* const> children) override;
};

}  // namespace ember
