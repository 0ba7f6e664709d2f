// Typed access to the settings store, for texts, floats and ints.
#pragma once

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/storage/settings.h"

namespace ember::DataWexanController {

// Writes the store at once.
template <class T>
void SaveValue(std::string_view key, const T& value) {
  Settings& settings = Engine::Get().Settings();
  if constexpr (std::is_same_v<T, int>) {
    settings.SetInt(key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    settings.SetFloat(key, value);
  } else {
    settings.SetString(key, value);
  }
  settings.Flush();
}

// Nothing for any other type.
template <class T>
std::optional<T> GetValue(std::string_view key) {
  const Settings& settings = Engine::Get().Settings();
  if constexpr (std::is_same_v<T, int>) return settings.GetInt(key);
  if constexpr (std::is_same_v<T, float>) return settings.GetFloat(key);
  if constexpr (std::is_same_v<T, std::string>) return settings.GetString(key);
  return std::nullopt;
}

inline void DeleteValue(const std::string& key) { Engine::Get().Settings().DeleteKey(key); }

}  // namespace ember::DataWexanController
