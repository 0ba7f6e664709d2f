// The root of a tree of interface objects. It covers the screen, has its origin in the middle, and
// draws every renderer below it in tree order: images and texts, but skeletons and particles too.
#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace ember {

class Canvas : public Overlay {
 public:
  // The canvas is scaled so that all of this fits on the screen; what is left over is extra room.
  Vec2 referenceResolution{540, 960};

  // Instead matches the reference's width (0) or its height (1), whatever the screen's shape.
  void SetMatch(float widthOrHeight);

  // Screen pixels for each unit of the canvas.
  float PixelsPerUnit() const;
  Affine CanvasToScreen() const;
  // Sizes the rectangle to the screen. It does so by itself whenever that changes.
  void Fit();

  // The topmost object that takes touches at a point of the screen.
  Object* ObjectAt(Vec2 screenPoint) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(Painter& painter) override;

 private:
  std::optional<float> match_;
  RosterSeat pointerSeat_;
};

// Fades everything below it as one, or lets touches fall through it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksTouches = true;
};

// A new canvas that already has its size, so that builders can measure what they put on it.
Canvas& AddCanvas(Object& parent, std::string name, int sortingOrder = 0,
                  Vec2 referenceResolution = {540, 960});

// From the own space of an object on a canvas to screen pixels.
Affine ToScreen(const Object& object);
// The upright box that such an object's rectangle takes on the screen.
Rect ScreenRect(const Object& object);

}  // namespace ember
