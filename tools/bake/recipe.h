// How one sound clip is put together, as written in assets/audio/*.recipes (see docs/art.md).
#pragma once

#include "bake/system.h"

namespace ember::bake {

using Words = std::vector<std::string>;

struct Recipe {
  enum class Source { Synth, Ring, Say, Score };

  struct Layer {
    double start = 0;  // In seconds.
    double level = 0;  // In dB, against the other layers.
    Source source = Source::Synth;
    Words arguments;
    Words effects;
    std::string score;  // The ABC text that a Score layer plays.
  };

  bool IsMusic() const { return loopSeconds > 0; }
  std::string FileName() const { return name + (IsMusic() ? ".ogg" : ".wav"); }

  std::string name;
  std::string place;  // File and line, for errors.
  std::string text;   // All that the clip is made from.
  double loudness = 0;
  double loopSeconds = 0;
  std::vector<Layer> layers;
  Words mixEffects;
};

std::vector<Recipe> LoadRecipes(const std::vector<fs::path>& files);

}  // namespace ember::bake
