// Shows the battle's explosions and impacts, which are pooled templates, and takes them back.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace ember {

class EffectController : public Component {
 public:
  static inline Ref<EffectController> Instance;

  Ref<Object> explosion;  // The last one shown, the ship's aside.

  void Awake() override { Instance = this; }

  // Without a name it is a bullet's impact. An unknown name shows nothing, and so does a scene
  // without a controller.
  static void ShowExplosionEffect(Vec2 position, std::string_view name = {}, float scaleUp = 1);

 private:
  static Routine CoRecycleExplosion(Ref<Object> effect, Owner life, float delay);
};

}  // namespace ember
