// Draws a renderer of the world above the canvases, where the world would be hidden by them.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace ember {

// Goes on the renderer's object.
class OverCanvas : public Overlay {
 public:
  void Draw(Painter& painter) override {
    object->Get<Renderer>()->Draw(painter, Camera::Main()->ToScreen() * object->ToWorld(), kWhite);
  }
};

}  // namespace ember
