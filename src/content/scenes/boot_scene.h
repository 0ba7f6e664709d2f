// The first scene: the title screen, and the managers that live as long as the process.
#pragma once

#include <string>

namespace ember {

class Catalog;

// Adds the scene "Boot", which leads to `firstScene`.
void AddBootScene(Catalog& catalog, std::string firstScene);

}  // namespace ember
