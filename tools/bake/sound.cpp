/*
 * Makes one sound file for each recipe. BakeSounds queues a job per recipe, and the job asks the
 * cache for the file; only if it is not there does Cook run. Cook generates each layer, by
 * synthesis or with outside programs, sets its level, mixes the layers, and then filters and
 * scales the whole.
 */
#include "bake/sound.h"

#include <algorithm>

#include "bake/wave.h"

namespace ember::bake {
namespace {

// The stretch over which loudness is judged: an effect by its loudest moment, and music by its
// loudest phrase.
constexpr double kMomentSeconds = 0.2;
constexpr double kPhraseSeconds = 6;
constexpr double kHighestPeak = -1.5;

Wave Speak(const Words& arguments) {
  const ScratchFolder scratch;
  Command command = {"espeak-ng", "-w", scratch / "speech.wav"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  Run(command);
  return Wave::Load(scratch / "speech.wav");
}

Wave Perform(const std::string& score, const fs::path& soundFont) {
  const ScratchFolder scratch;
  const fs::path abc = scratch / "score.abc";
  const fs::path midi = scratch / "score.mid";
  const fs::path wav = scratch / "score.wav";
  WriteFile(abc, score);
  // It reports success even when a bar has the wrong length, which would put a voice out of step.
  const std::string printed = Run({"abc2midi", abc, "-o", midi});
  // Even a warning stops the bake, with all that the program printed as the message.
  if (printed.find("Error") != printed.npos || printed.find("Warning") != printed.npos) {
    throw BakeError("{}", printed);
  }
  // Reverb and chorus are off, so that the effects in the recipe alone decide on them.
  Run({"fluidsynth", "--no-midi-in", "--no-shell", "--reverb=0", "--chorus=0",
       fmt::format("--sample-rate={}", Wave::kRate), "--audio-file-format=float", "--fast-render",
       wav, soundFont, midi});
  return Wave::Load(wav);
}

Wave Generate(const Recipe::Layer& layer, const fs::path& soundFont) {
  if (layer.source == Recipe::Source::Say) return Speak(layer.arguments);
  if (layer.source == Recipe::Source::Score) {
    // For the arguments theme.abc and bass, errors are headed "theme.abc, voice bass".
    return Blame(fmt::format("{}", fmt::join(layer.arguments, ", voice ")),
                 [&] { return Perform(layer.score, soundFont); });
  }
  Wave wave = Wave::Synthesise(layer.arguments);
  if (layer.source == Recipe::Source::Ring) wave.Strike();
  return wave;
}

Wave Cook(const Recipe& recipe, const fs::path& soundFont) {
  const double stretch = recipe.IsMusic() ? kPhraseSeconds : kMomentSeconds;
  Wave mix;
  for (const Recipe::Layer& layer : recipe.layers) {
    Wave wave = Generate(layer, soundFont).Filtered(layer.effects);
    // Measured after the layer's effects, so that these cannot upset the balance. A layer at -20
    // dB that should be at -6 is raised by 14.
    wave.Amplify(layer.level - wave.Loudness(stretch));
    mix.Add(wave, layer.start);
  }

  // What lies below hearing would only use up headroom.
  Words effects = recipe.mixEffects;
  effects.insert(effects.end(), {"highpass", "30"});
  if (recipe.IsMusic()) {
    mix.WrapAround(recipe.loopSeconds);
    mix = mix.FilteredAsLoop(effects);
  } else {
    mix = mix.Filtered(effects);
    mix.TrimTail();
  }
  // The smaller gain wins. To bring a mix from -20 to -16 dB takes 4, but if its peak is at -3
  // only 1.5 are left below the ceiling, so it ends at -18.5.
  mix.Amplify(std::min(recipe.loudness - mix.Loudness(stretch), kHighestPeak - mix.Peak()));
  return mix;
}

}  // namespace

std::vector<fs::path> BakeSounds(const std::vector<Recipe>& recipes, const fs::path& soundFont,
                                 const Cache& cache, Output& output, const fs::path& folder) {
  std::vector<fs::path> names;
  Jobs jobs;
  for (const Recipe& recipe : recipes) {
    // The job takes copies of `name` and `make`, which are gone after this turn of the loop. The
    // recipe itself is only referred to, and outlives the jobs because RunInParallel is called in
    // here. `names` keeps the order of the recipes, whatever order the jobs have.
    const fs::path name = names.emplace_back(folder / recipe.FileName());
    const auto make = [&](const fs::path& file) {
      Blame(recipe.place + ": " + recipe.name, [&] { Cook(recipe, soundFont).Save(file); });
    };
    // Music takes longest, so it starts first.
    jobs.insert(recipe.IsMusic() ? jobs.begin() : jobs.end(), [&, name, make] {
      output.Copy(cache.Get(recipe.text, name.extension().string(), make), name);
    });
  }
  RunInParallel(jobs);
  return names;
}

}  // namespace ember::bake
