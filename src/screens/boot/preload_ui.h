// The boot screen. It reads the last six tables, one in each frame, and then loads the first scene.
// Its first frame must come after that of the GeneralController.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "screens/boot/scene_names.h"

namespace ember {

class RealtimeSession;

class PreloadUI : public Component {
 public:
  std::string firstScene{kMainScene};
  Ref<Image> loading;   // The bar,
  Ref<Object> loadObj;  // and what holds it. It takes the place of the text.
  Ref<Object> textObj;

  bool done = false;  // The tables are read, and the first scene is on its way.

  void Start() override;

  void OnClick_Play();
  // When a duel is set up, this waits until its session is ready.
  void ChangeScene(const std::string& name);
  void LoadingSceneRealProgress(const std::string& name);

 private:
  Routine Preload();
  Routine LoadWhenReady(std::string name);
  void OpenDuelSession();
  void Loading_Data();
  void StartBar(void (PreloadUI::*step)());
  void pre_run();
  void loading_run();

  Ref<RealtimeSession> rtController;
  bool isReady = false;
};

}  // namespace ember
