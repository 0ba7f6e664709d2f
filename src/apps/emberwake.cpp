// The game.

#include "apps/local_backend.h"
#include "content/game.h"
#include "data/saves/saves_kept.h"
#include "engine/core/engine.h"
#include "engine/host/window.h"
#include "engine/storage/folder_lock.h"

int main() {
  using namespace ember;
  // A second game on this machine is a second player, on a folder of its own.
  const std::filesystem::path wanted = FolderLock::Normal(UserDataFolder());
  const std::optional<FolderLock> home = FolderLock::TakeOrOneBeside(wanted, "EMBERWAKE_HOME");
  if (!home) return EXIT_FAILURE;
  OfferLocalBackend(wanted);
  return RunInWindow({.home = home->Folder()}, [&home](Engine& engine) {
    // The player may have no other way to learn that their saves are elsewhere.
    if (!home->BesideBecause().empty()) engine.Service<SavesKept>().Tell(home->BesideBecause());
    InstallGame(engine, Program::Game);
  });
}
