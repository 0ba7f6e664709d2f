// The editor of level records.

#include "content/game.h"
#include "engine/host/window.h"

int main() {
  using namespace ember;
  return RunInWindow({.title = "Emberwake map editor", .size = WindowSizeOf(Program::MapEditor)},
                     [](Engine& engine) { InstallGame(engine, Program::MapEditor); });
}
