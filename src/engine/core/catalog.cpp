/*
 * Registers scenes and templates and finds them again by name, path or folder. Scenes sit in a
 * map, while templates sit in a deque, in the order added, with byPath_ pointing into it. Those
 * pointers hold because appending to a deque never moves its elements.
 */
#include "engine/core/catalog.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace ember {

void Catalog::AddScene(std::string name, Builder build) {
  // A second scene of the same name replaces the first.
  scenes_[std::move(name)] = std::move(build);
}

const Template& Catalog::AddTemplate(std::string_view path, Builder build) {
  const size_t nameStart = path.rfind('/') + 1;  // Wraps to 0 when there is no folder.
  // "MovePatterns/Path1" has nameStart 13: the folder is the first 12 characters, the name the
  // rest.
  templates_.push_back({.folder = std::string(path.substr(0, nameStart > 0 ? nameStart - 1 : 0)),
                        .name = std::string(path.substr(nameStart)),
                        .build = std::move(build)});
  // On a duplicate path the map keeps the first template, yet both stay in the deque, so
  // TemplatesIn lists both.
  if (!byPath_.emplace(path, &templates_.back()).second) {
    LogFailure("There are two templates named \"{}\"", path);
  }
  return templates_.back();
}

const Builder* Catalog::FindScene(std::string_view name) const {
  const auto found = scenes_.find(name);
  return found != scenes_.end() ? &found->second : nullptr;
}

const Template* Catalog::FindTemplate(std::string_view path) const {
  const auto found = byPath_.find(path);
  return found != byPath_.end() ? found->second : nullptr;
}

std::vector<const Template*> Catalog::TemplatesIn(std::string_view folder) const {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  // Taking unsigned char matters: std::tolower is undefined for negative values.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  std::vector<const Template*> found;
  for (const Template& each : templates_) {
    if (std::ranges::equal(each.folder, folder, {}, lower, lower)) found.push_back(&each);
  }
  return found;
}

}  // namespace ember
