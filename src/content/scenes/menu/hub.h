// The frame of the menu scene: its layers, its controller, its bars and its side buttons.
#pragma once

#include "content/scenes/menu/menu_scene.h"

namespace ember {

MenuScene BuildHub(Object& scene);

}  // namespace ember
