// Makes a layer of the world seem far away, by letting it follow the camera most of the way.
#pragma once

#include "engine/render/camera.h"

namespace ember {

class Parallax : public Component {
 public:
  Ref<Camera> camera;
  // How much of the camera's movement shows: 1 is the world itself, 0 infinitely far.
  float nearness = 0;

  void LateUpdate() override { SetPosition(camera->Position() * (1 - nearness)); }
};

}  // namespace ember
