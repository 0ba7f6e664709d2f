/*
 * Marks the first instance to outlive scene changes, then builds the template of the managers
 * under its object.
 */
#include "screens/boot/general_controller.h"

#include "engine/core/single_instance.h"
#include "engine/core/world.h"

namespace ember {

void GeneralController::Awake() {
  if (!KeepFirstInstance(Instance, *this)) return;
  object->KeepAcrossScenes();
}

void GeneralController::Start() { World::Get().Instantiate(*dontDestroyObjectSource, object); }

}  // namespace ember
