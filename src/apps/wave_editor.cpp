// The editor of wave files.

#include "content/game.h"
#include "engine/host/window.h"
#include "engine/storage/folder_lock.h"

int main() {
  using namespace ember;
  const std::optional<FolderLock> home =
      FolderLock::TakeOrRefuse(UserDataFolder(), "EMBERWAKE_HOME");
  if (!home) return EXIT_FAILURE;
  return RunInWindow({.title = "Emberwake wave editor",
                      .size = WindowSizeOf(Program::WaveEditor),
                      .home = home->Folder()},
                     [](Engine& engine) { InstallGame(engine, Program::WaveEditor); });
}
