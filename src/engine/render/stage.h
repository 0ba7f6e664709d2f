// Everything that can be drawn, and the order in which a frame draws it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/roster.h"

namespace ember {

class Camera;
class Object;
class Overlay;
class Painter;
class Renderer;

class Stage {
 public:
  static Stage& Get();

  // The world through the main camera, then the overlays.
  void Draw(Painter& painter);

  Roster<Camera> cameras;
  Roster<Renderer> renderers;
  Roster<Overlay> overlays;

 private:
  template <class T>
  struct Turn {
    int order;
    int texture;
    size_t age;
    T* drawn;

    auto operator<=>(const Turn&) const = default;
  };

  void QueueOverlays();
  void DrawWorld(Painter& painter, const Camera& camera);
  bool UnderOverlay(const Object& object) const;

  std::vector<Turn<Renderer>> rendererQueue_;
  std::vector<Turn<Overlay>> overlayQueue_;
  std::vector<const Object*> overlayObjects_;
};

}  // namespace ember
