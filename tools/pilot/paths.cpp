/*
 * Turns a script's path into a value and back. A few fixed names and the Settings prefix are
 * handled first, and any other path goes to the general field lookup. Values travel as text, and
 * Holds takes them as numbers when both sides parse. The engine and the controllers are looked up
 * anew on each call, so no reference to them is kept across a scene change or a restart.
 */
#include "pilot/paths.h"

#include <fmt/format.h>

#include <charconv>

#include "battle/game_controller.h"
#include "data/state/field_paths.h"
#include "engine/core/world.h"
#include "engine/storage/settings.h"
#include "pilot/driver.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/ui_server.h"

namespace ember::pilot {
namespace {

constexpr std::string_view kSettingsPrefix = "Settings.";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up: `12` is a number, but `12a` and an empty text are not.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string ReadSetting(std::string_view key) {
  const Settings& settings = Engine::Get().Settings();
  // The number is the fallback of the text lookup, so a setting kept as an integer can be read as
  // its digits, and an absent one reads as empty.
  return settings.GetString(key, settings.HasKey(key) ? std::to_string(settings.GetInt(key)) : "");
}

void WriteSetting(std::string_view key, std::string_view value) {
  Settings& settings = Engine::Get().Settings();
  // Text that is wholly an integer is stored as one; `1.5` stays text.
  if (const auto number = Parse<int>(value)) return settings.SetInt(key, *number);
  settings.SetString(key, value);
}

std::string BattleState() {
  if (!GameController::Instance) return "none";
  GameState state = GameController::Instance->State();
  return FieldRef(state).ToText();
}

// How full one of the HUD's bars is.
std::string Gauge(Ref<Image> GameUI::*bar) {
  if (!GameController::Instance) return "none";
  return fmt::format("{:.3f}", ((*GameController::Instance->gameUI).*bar)->fillAmount);
}

}  // namespace

std::string ReadPath(std::string_view path) {
  if (path == "scene") return World::Get().SceneName();
  if (path == "page") return UIServer::main ? UIServer::main->currentPage : "none";
  if (path == "state") return BattleState();
  if (path == "hull") return Gauge(&GameUI::HealthBars);
  if (path == "rivalhull") return Gauge(&GameUI::HealthBarsPartner);
  if (path == "quitting") return Engine::Get().IsQuitting() ? "true" : "false";
  if (path == "timescale") return fmt::to_string(Time::Scale());
  if (path.starts_with(kSettingsPrefix)) return ReadSetting(path.substr(kSettingsPrefix.size()));
  if (std::optional<std::string> value = GetByPath(path)) return *value;
  throw Failure(fmt::format("there is no {}", path));
}

void WritePath(std::string_view path, std::string_view value) {
  // A scale that is not a number falls through to the general lookup below.
  if (const auto scale = Parse<double>(value); scale && path == "timescale") {
    return Time::SetScale(static_cast<float>(*scale));
  }
  if (path.starts_with(kSettingsPrefix)) {
    return WriteSetting(path.substr(kSettingsPrefix.size()), value);
  }
  if (!SetByPath(path, value)) throw Failure(fmt::format("cannot set {} to {}", path, value));
}

bool Holds(std::string_view found, std::string_view comparison, std::string_view wanted) {
  const auto left = Parse<double>(found);
  const auto right = Parse<double>(wanted);
  // `1.0` equals `1` as numbers, while `none` against `0` is compared as text. Order needs two
  // numbers, so `hull < 0.5` throws when there is no battle and the hull reads `none`.
  const bool numbers = left && right;
  if (comparison == "==") return numbers ? *left == *right : found == wanted;
  if (comparison == "!=") return numbers ? *left != *right : found != wanted;
  if (comparison == "<" && numbers) return *left < *right;
  if (comparison == ">" && numbers) return *left > *right;
  throw Failure(fmt::format("cannot tell whether {} {} {}", found, comparison, wanted));
}

}  // namespace ember::pilot
