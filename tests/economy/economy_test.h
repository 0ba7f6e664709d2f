// The real game on a copy of its tables, which a test may rewrite.
#pragma once

#include <filesystem>
#include <fstream>

#include "data/saves/data_controller.h"
#include "engine/core/world.h"
#include "support/game_test.h"

namespace ember {

class TablesCopy {
 protected:
  // Resources is a real copy and may be rewritten. The rigs are only linked, so a write there
  // would reach the original assets.
  TablesCopy() {
    namespace fs = std::filesystem;
    fs::copy(DefaultAssetsFolder() / "Resources", assets.Path() / "Resources",
             fs::copy_options::recursive);
    fs::create_directory_symlink(DefaultAssetsFolder() / "rigs", assets.Path() / "rigs");
  }

  // Takes the bare name: "ShopConfig" leads to Resources/Stats/ShopConfig.txt.
  std::filesystem::path TableFile(const std::string& name) const {
    return assets.Path() / "Resources/Stats" / (name + ".txt");
  }
  void WriteTable(const std::string& name, std::string_view text) const {
    std::ofstream(TableFile(name)) << text;
  }

  TemporaryFolder assets;
};

// TablesCopy has to stay the first base: bases are built in order, and GameTest is handed the path
// of the finished copy.
class EconomyTest : protected TablesCopy, public GameTest {
 protected:
  EconomyTest() : GameTest({.assets = assets.Path(), .date = DateTime::FromDate(2027, 3, 5)}) {}

  static PlayerData& Player() { return DataController::Instance->Player; }
  static GameData& Progress() { return DataController::Instance->Data; }

  // Also on a page that is closed.
  template <class T>
  static T& Find() {
    // The result isn't checked, so the scene must hold a T.
    return *World::Get().SceneRoot().GetInChildren<T>();
  }
};

}  // namespace ember
