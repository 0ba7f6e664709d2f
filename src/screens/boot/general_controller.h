// The root of all that lives as long as the process. The first one makes the managers and keeps
// them across scenes; any later one removes itself.
#pragma once

#include "engine/core/catalog.h"
#include "engine/core/component.h"

namespace ember {

class GeneralController : public Component {
 public:
  static inline Ref<GeneralController> Instance;

  const Template* dontDestroyObjectSource = nullptr;

  void Awake() override;
  void Start() override;
};

}  // namespace ember
