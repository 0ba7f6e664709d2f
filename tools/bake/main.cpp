// Bakes the text sources under assets/ into the files that the game loads. See docs/art.md.

#include <cstdlib>
#include <span>
#include <utility>

#include "bake/art.h"
#include "bake/sound.h"

namespace ember::bake {
namespace {

constexpr const char* kUsage =
    "usage: bake [--only SOURCE...] --out FOLDER [--assets FOLDER] [--cache FOLDER]";

const fs::path kSoundFont = BAKE_SOUND_FONT;
const fs::path kFonts = BAKE_FONTS;
const fs::path kCaptionFont = kFonts / "Play-Regular.ttf";

struct Options {
  fs::path assets = BAKE_PROJECT "/assets";
  fs::path cache = BAKE_PROJECT "/build/bake-cache";
  fs::path out;
  std::vector<fs::path> only;
};

Options ParseOptions(std::span<char*> arguments) {
  Options options;
  const std::map<std::string_view, fs::path*> folders = {
      {"--assets", &options.assets}, {"--cache", &options.cache}, {"--out", &options.out}};
  std::string_view flag;
  for (const std::string_view argument : arguments) {
    if (argument == "--only" || folders.contains(argument)) {
      flag = argument;
    } else if (flag.empty() || argument.starts_with("--")) {
      throw BakeError("{}", kUsage);
    } else if (flag == "--only") {
      options.only.emplace_back(argument);
    } else {
      *folders.at(std::exchange(flag, {})) = argument;
    }
  }
  if (options.out.empty()) throw BakeError("{}", kUsage);
  return options;
}

void BakeEverything(const Options& options, const Cache& cache, Output& output) {
  Art art(options.assets, FindFiles(options.assets / "art", ".svg"),
          FindFiles(options.assets / "rigs", ".json"), cache);
  const auto recipes = LoadRecipes(FindFiles(options.assets / "audio", ".recipes"));

  std::string index;
  const auto bakeArt = [&] {
    index = art.BakeAtlases(output);
    art.BakeContactSheets(kCaptionFont, output, "sheets");
  };
  // Side by side, since the four pieces of music alone would leave cores idle.
  RunInParallel({bakeArt, [&] { BakeSounds(recipes, kSoundFont, cache, output, "audio"); }});
  for (const char* font : {"Play-Regular.ttf", "Play-Bold.ttf"}) {
    output.Copy(kFonts / font, fs::path("fonts") / font);
  }

  // Only a folder that has been baked into before is ours to tidy.
  if (fs::exists(options.out / "sprites.json")) {
    for (const char* extension : {".page", ".png", ".wav", ".ogg"}) output.RemoveStale(extension);
  }
  // Last, because the build takes this file as the sign of a complete bake.
  output.Write("sprites.json", index);
}

void Preview(const Options& options, const Cache& cache, Output& output) {
  std::map<fs::path, std::vector<fs::path>> sources = {
      {".svg", {}}, {".json", {}}, {".recipes", {}}};
  for (const fs::path& file : options.only) {
    const auto kind = sources.find(file.extension());
    if (kind == sources.end()) throw BakeError("{}: not a sheet, rig or recipe", file.string());
    kind->second.push_back(file);
  }
  const auto list = [&](const std::vector<fs::path>& names) {
    for (const fs::path& name : names) fmt::print("{}\n", (options.out / name).string());
  };
  Art art(options.assets, sources[".svg"], sources[".json"], cache);
  list(art.BakeContactSheets(kCaptionFont, output, ""));
  list(BakeSounds(LoadRecipes(sources[".recipes"]), kSoundFont, cache, output, ""));
}

}  // namespace
}  // namespace ember::bake

int main(int argc, char** argv) {
  using namespace ember::bake;
  // We keep every core busy with one sprite each; the threads of rsvg-convert would only get in the
  // way.
  setenv("RAYON_NUM_THREADS", "1", true);
  try {
    const Options options = ParseOptions({argv + 1, argv + argc});
    const Cache cache(options.cache);
    Output output(options.out);
    (options.only.empty() ? BakeEverything : Preview)(options, cache, output);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
