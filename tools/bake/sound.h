// Turns recipes into sound files.
#pragma once

#include "bake/recipe.h"
#include "bake/store.h"

namespace ember::bake {

// Returns the names of the files written.
std::vector<fs::path> BakeSounds(const std::vector<Recipe>& recipes, const fs::path& soundFont,
                                 const Cache& cache, Output& output, const fs::path& folder);

}  // namespace ember::bake
