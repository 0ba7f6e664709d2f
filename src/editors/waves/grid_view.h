// How the wave editor's grid is shown: its lines, and the camera that keeps it under the scroll
// view.
#pragma once

#include "editors/waves/editor_spawn_field.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"

namespace ember {

// Sits on the grid's rectangle, and draws only the lines that are in view.
class GridLines : public Renderer {
 public:
  Ref<EditorSpawnField> grid;

  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;
};

// The scroll view's content is an empty stand-in for the grid, which this sizes and follows. While
// the grid is hidden it shows the battle screen.
class GridCamera : public Camera {
 public:
  Ref<EditorSpawnField> grid;
  Ref<ScrollView> scroll;
  // Units of the interface for each unit of the world.
  float zoom = 30;

  void LateUpdate() override;

 private:
  void FitContent();
  // Puts a point of the world in the middle of a rectangle of the interface.
  void Frame(Vec2 worldPos, const Object& area);
};

}  // namespace ember
