// The game.

#include "apps/local_backend.h"
#include "content/game.h"
#include "engine/host/window.h"

int main() {
  using namespace ember;
  OfferLocalBackend();
  return RunInWindow({}, [](Engine& engine) { InstallGame(engine, Program::Game); });
}
