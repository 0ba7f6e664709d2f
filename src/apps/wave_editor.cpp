// The editor of wave files.

#include "content/game.h"
#include "engine/host/window.h"

int main() {
  using namespace ember;
  return RunInWindow({.title = "Emberwake wave editor", .size = WindowSizeOf(Program::WaveEditor)},
                     [](Engine& engine) { InstallGame(engine, Program::WaveEditor); });
}
