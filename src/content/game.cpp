#include "content/game.h"

#include "engine/core/engine.h"
#include "engine/core/world.h"

namespace ember {

void InstallGame(Engine& engine, Program /*program*/) {
  engine.Catalog().AddScene("Boot", [](Object&) {});
  World::Get().LoadScene("Boot");
}

}  // namespace ember
