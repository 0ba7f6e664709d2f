// The map editor's preloader. It outlives its scene, to bring a test flight back on the back key.
#pragma once

#include "engine/core/component.h"

namespace ember {

class DataMap : public Component {
 public:
  static inline Ref<DataMap> Instance;

  void Awake() override;
  void Start() override { StartRoutine(Preload()); }
  void Update() override;

 private:
  Routine Preload();
};

}  // namespace ember
