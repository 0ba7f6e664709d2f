// The editors write into the assets, so each of their tests gets a copy of its own.
#pragma once

#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "support/game_test.h"

namespace ember {

struct CopiedAssets {
  CopiedAssets() {
    std::filesystem::copy(DefaultAssetsFolder(), assets.Path(),
                          std::filesystem::copy_options::recursive);
  }

  TemporaryFolder assets;
};

}  // namespace ember
