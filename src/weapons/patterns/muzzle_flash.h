// The brief flames at the mouths of a gun. It takes turns among a few pictures on child objects.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace ember {

class SpriteRenderer;

class MuzzleFlash : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> flames;
  float size = 1;

  void Update() override;

  void Show(Vec2 offset);

 private:
  size_t next_ = 0;
};

}  // namespace ember
