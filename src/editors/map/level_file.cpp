#include "editors/map/level_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/json.h"

namespace ember::MapEditorContent {
namespace {

using Json = nlohmann::ordered_json;

template <class Record>
Json AsJson(const Record& record) {
  return Json::parse(WriteJson(record));
}

const Json& Missing() {
  static const Json missing;
  return missing;
}

const Json& At(const Json& object, std::string_view key) {
  const auto found = object.is_object() ? object.find(key) : object.end();
  return found == object.end() ? Missing() : *found;
}

const Json& At(const Json& array, size_t index) {
  return array.is_array() && index < array.size() ? array[index] : Missing();
}

// The fields of `now` in the order of `before`, each as it was written while its value holds, and
// then the fields that `before` lacks and that hold more than their default.
template <class Merge>
Json Merged(const Json& now, const Json& before, const Json& defaults, Merge merge) {
  Json merged = Json::object();
  if (before.is_object()) {
    for (const auto& [key, old] : before.items()) {
      merged[key] = now.contains(key) ? merge(key, now[key], old) : old;
    }
  }
  for (const auto& [key, value] : now.items()) {
    if (!merged.contains(key) && value != At(defaults, key))
      merged[key] = merge(key, value, Missing());
  }
  return merged;
}

// Numbers compare by value, so an unchanged 1.0 stays 1.0 though the record writes 1.
Json Kept(const Json& now, const Json& before) { return before == now ? before : now; }

Json Group(const Json& now, const Json& before) {
  static const Json defaults = AsJson(EnemyTypes{});
  return Merged(now, before, defaults, [](std::string_view, const Json& value, const Json& was) {
    return Kept(value, was);
  });
}

// Groups are matched by their place in the wave.
Json Waves(const Json& now, const Json& before) {
  Json waves = Json::array();
  for (size_t wave = 0; wave < now.size(); ++wave) {
    const Json& groups = now[wave]["enemies"];
    const Json& oldGroups = At(At(before, wave), "enemies");
    Json merged = Json::array();
    for (size_t group = 0; group < groups.size(); ++group) {
      merged.push_back(Group(groups[group], At(oldGroups, group)));
    }
    waves.push_back({{"enemies", std::move(merged)}});
  }
  return waves;
}

// On one line, with a blank after each comma and colon.
std::string Spaced(const Json& value) {
  std::string text;
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", Json(key).dump(), Spaced(member));
    }
    return "{" + text + "}";
  }
  if (value.is_array()) {
    for (const Json& item : value) text += (text.empty() ? "" : ", ") + Spaced(item);
    return "[" + text + "]";
  }
  return value.dump();
}

// A wave opens and closes on the lines of its first and last group.
std::string WavesText(const Json& waves) {
  std::string text;
  for (const Json& wave : waves) {
    std::string groups;
    for (const Json& group : wave["enemies"])
      groups += (groups.empty() ? "" : ",\n") + group.dump();
    text += fmt::format("{}{{\"enemies\": [{}]}}", text.empty() ? "" : ", ",
                        groups.empty() ? "" : "\n" + groups + "\n");
  }
  return "[" + text + "]";
}

}  // namespace

std::string WriteLevelFile(const Level& level, std::string_view before) {
  static const Json defaults = AsJson(Level{});
  const Json old = Json::parse(before, nullptr, false);
  const Json fields = Merged(AsJson(level), old.is_discarded() ? Missing() : old, defaults,
                             [](std::string_view key, const Json& now, const Json& was) {
                               return key == "waves" ? Waves(now, was) : Kept(now, was);
                             });
  std::string text;
  for (const auto& [key, value] : fields.items()) {
    text += fmt::format("{}{}: {}", text.empty() ? "" : ",\n", Json(key).dump(),
                        key == "waves" ? WavesText(value) : Spaced(value));
  }
  return "{\n" + text + "\n}\n";
}

}  // namespace ember::MapEditorContent
