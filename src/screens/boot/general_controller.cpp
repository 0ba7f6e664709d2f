#include "screens/boot/general_controller.h"

#include "engine/core/world.h"

namespace ember {

void GeneralController::Awake() {
  if (Instance) {
    object->Destroy();
    return;
  }
  Instance = this;
  object->KeepAcrossScenes();
}

void GeneralController::Start() { World::Get().Instantiate(*dontDestroyObjectSource, object); }

}  // namespace ember
