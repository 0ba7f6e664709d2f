/*
 * Reads recipe files into one list of clips. A line that does not start with a space opens a clip
 * through ReadHeading; the indented lines below it go through ReadStep, which adds a layer, or
 * effects for the whole mix, to the last clip. Along the way Recipe::text gathers those lines and
 * the score text behind them. BakeSounds uses it as the cache key, so whatever the parser takes
 * from elsewhere has to be added to it.
 */
#include "bake/recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

namespace ember::bake {
namespace {

// Any shorter, and a loop is a buzz rather than music.
constexpr double kShortestLoop = 0.1;

Words Split(const std::string& text) {
  Words words;
  std::istringstream stream(text);
  // Double quotes keep spaces within a word, so `say "well done"` makes two words. A blank line
  // makes none.
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

double Number(const std::string& word) {
  double number = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  // The whole word has to be used up, so 3dB is refused. So are inf and nan, which from_chars
  // itself accepts.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
    throw BakeError("\"{}\" is no number", word);
  }
  return number;
}

// The score's header, and the lines of that one voice.
std::string ReadVoice(const fs::path& score, const std::string& voice) {
  std::istringstream lines(ReadFile(score));
  std::string text;
  // True until the first V: line, which lets the header through. After that a V: line must match
  // exactly, with nothing behind the name, and a voice may be taken up again further down.
  bool wanted = true;
  bool found = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("V:")) {
      wanted = line == "V:" + voice;
      found |= wanted;
    } else if (wanted) {
      text += line + "\n";
    }
  }
  if (!found) throw BakeError("{} has no voice \"{}\"", score.filename().string(), voice);
  return text;
}

Recipe ReadHeading(const Words& words) {
  const bool loops = words.size() == 4 && words[2] == "loop";
  if (words.size() != 2 && !loops) throw BakeError("expected NAME LOUDNESS [loop SECONDS]");
  Recipe recipe{
      .name = words[0], .loudness = Number(words[1]), .loopSeconds = loops ? Number(words[3]) : 0};
  // Otherwise music would quietly be baked as an effect, or wrap around nothing.
  if (loops && recipe.loopSeconds < kShortestLoop) {
    throw BakeError("a loop must last at least {} s", kShortestLoop);
  }
  return recipe;
}

Recipe::Layer ReadLayer(const Words& words, const fs::path& folder) {
  using enum Recipe::Source;
  static const std::map<std::string, Recipe::Source> kSources = {
      {"synth", Synth}, {"ring", Ring}, {"say", Say}, {"score", Score}};
  // The count is tested first, because words[2] may not exist. It also ensures at least one
  // argument.
  if (words.size() < 4 || !kSources.contains(words[2])) {
    throw BakeError("expected START LEVEL synth|ring|say|score ARGUMENTS");
  }
  Recipe::Layer layer{.start = Number(words[0]),
                      .level = Number(words[1]),
                      .source = kSources.at(words[2]),
                      .arguments = {words.begin() + 3, words.end()}};
  if (layer.start < 0) throw BakeError("a layer cannot start before the clip");
  if (layer.source == Score) {
    if (layer.arguments.size() != 2) throw BakeError("expected score FILE VOICE");
    layer.score = ReadVoice(folder / layer.arguments[0], layer.arguments[1]);
  }
  return layer;
}

void ReadStep(const std::string& line, const fs::path& folder, Recipe& recipe) {
  // In `0 -6 ring 1 sine 440 | reverb 20` the words after the bar become the effects. Without a
  // bar, substr takes the entire line.
  const size_t bar = line.find('|');
  const Words words = Split(line.substr(0, bar));
  const Words effects = bar == line.npos ? Words() : Split(line.substr(bar + 1));
  recipe.text += line + "\n";
  if (words == Words{"mix"}) {
    recipe.mixEffects.insert(recipe.mixEffects.end(), effects.begin(), effects.end());
    return;
  }
  Recipe::Layer& layer = recipe.layers.emplace_back(ReadLayer(words, folder));
  layer.effects = effects;
  // An edit to the score file then changes the cache key, even though the recipe's own line stays
  // the same.
  recipe.text += layer.score;
}

void ReadFileOfRecipes(const fs::path& file, std::vector<Recipe>& recipes) {
  // Where this file's clips begin. Without it, an indented line above the first heading would join
  // the last clip of the file before.
  const size_t earlier = recipes.size();
  std::istringstream lines(ReadFile(file));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const Words words = Split(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    const std::string place = fmt::format("{}:{}", file.string(), number);
    Blame(place, [&] {
      if (line.starts_with(' ')) {
        if (recipes.size() == earlier) throw BakeError("this line belongs to no clip");
        return ReadStep(line, file.parent_path(), recipes.back());
      }
      // Searches the clips of the earlier files too, because the name becomes that of the output
      // file.
      const auto namesake = std::ranges::find(recipes, words[0], &Recipe::name);
      if (namesake != recipes.end()) {
        throw BakeError("the name \"{}\" is already used in {}", words[0], namesake->place);
      }
      Recipe& recipe = recipes.emplace_back(ReadHeading(words));
      recipe.place = place;
      recipe.text = line + "\n";
    });
  }
}

}  // namespace

std::vector<Recipe> LoadRecipes(const std::vector<fs::path>& files) {
  std::vector<Recipe> recipes;
  for (const fs::path& file : files) ReadFileOfRecipes(file, recipes);
  return recipes;
}

}  // namespace ember::bake
