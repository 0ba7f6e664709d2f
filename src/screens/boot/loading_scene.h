// The way from one scene to the next: an overlay with a bar covers the screen while it loads.
#pragma once

#include <string_view>

#include "engine/ui/image.h"

namespace ember {

class LoadingScene : public Component {
 public:
  static inline Ref<LoadingScene> Instance;

  Ref<Object> loadingUI;
  Ref<Image> loadingProgbar;

  void Awake() override { Instance = this; }

  // Save whatever must survive first. While one scene is loading, another is refused.
  void ChangeScene(std::string_view name);

 private:
  void loading_run();
};

}  // namespace ember
