/*
 * Resolves a dotted path to a field: the first step picks one of three roots, and the rest is
 * looked up within it. Reading turns the field into text; writing parses the text and then saves
 * the record it belongs to.
 */
#include "data/state/field_paths.h"

#include "data/saves/data_controller.h"
#include "data/state/global.h"

namespace ember {
namespace {

// Not a plain field: setting it loads a level.
constexpr std::string_view kLevelPath = "Global.Level";
constexpr std::string_view kCountStep = ".Count";

std::optional<FieldRef> RootNamed(std::string_view name) {
  if (name == "Player") return DataController::Instance->Player;
  if (name == "Data") return DataController::Instance->Data;
  if (name == "Global") return *Global::Instance;
  return std::nullopt;
}

std::optional<FieldRef> Find(std::string_view path) {
  const std::size_t dot = path.find('.');
  const std::optional<FieldRef> root = RootNamed(path.substr(0, dot));
  // A path without a dot, such as "Player", means the whole record.
  return root && dot != std::string_view::npos ? root->Find(path.substr(dot + 1)) : root;
}

}  // namespace

std::optional<std::string> GetByPath(std::string_view path) {
  // Global wakes before the saves, so this one check covers both.
  if (!DataController::Instance) return std::nullopt;
  if (path == kLevelPath) return std::to_string(Global::Instance->Level());
  if (path.ends_with(kCountStep)) {
    const std::optional<FieldRef> list = Find(path.substr(0, path.size() - kCountStep.size()));
    // Anything but a list falls through to the plain lookup of the full path.
    if (list && list->Type().element) return std::to_string(list->Size());
  }
  const std::optional<FieldRef> field = Find(path);
  return field ? std::optional(field->ToText()) : std::nullopt;
}

bool SetByPath(std::string_view path, std::string_view value) {
  if (!DataController::Instance) return false;
  if (path == kLevelPath) {
    int level = 0;
    // Parsed into a local first, so a bad text leaves the current level alone.
    if (!FieldRef(level).FromText(value)) return false;
    Global::Instance->SetLevel(level);
    return true;
  }
  const std::optional<FieldRef> field = Find(path);
  if (!field || !field->FromText(value)) return false;
  // Paths under "Global" match neither test and change only memory.
  if (path.starts_with("Player")) DataController::Instance->SaveLocal();
  if (path.starts_with("Data")) DataController::Instance->SaveLocalGameData();
  return true;
}

}  // namespace ember
