// The game.

#include "apps/local_backend.h"
#include "content/game.h"
#include "engine/host/window.h"
#include "engine/storage/folder_lock.h"

int main() {
  using namespace ember;
  // A second game on this machine is a second player, on a folder of its own.
  const std::optional<FolderLock> home =
      FolderLock::TakeOrOneBeside(UserDataFolder(), "EMBERWAKE_HOME");
  if (!home) return EXIT_FAILURE;
  OfferLocalBackend(UserDataFolder());
  return RunInWindow({.home = home->Folder()},
                     [](Engine& engine) { InstallGame(engine, Program::Game); });
}
