// Typed access to the settings store, for texts, floats and ints, by a key named on the spot. The
// game's own keys are listed in data/state/setting_keys.h, and this reads and writes as they do.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "data/state/setting_keys.h"

namespace ember::DataWexanController {

// Writes the store at once.
template <class T>
void SaveValue(std::string_view key, const T& value) {
  constexpr bool kIsNumber = std::is_same_v<T, int> || std::is_same_v<T, float>;
  using Stored = std::conditional_t<kIsNumber, T, std::string>;
  SettingKey<Stored>{key}.Save(Stored(value));
}

// Nothing for any other type.
template <class T>
std::optional<T> GetValue(std::string_view key) {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, std::string>) {
    return SettingKey<T>{key}.Get();
  }
  return std::nullopt;
}

inline void DeleteValue(const std::string& key) { SettingKey<std::string>{key}.Delete(); }

}  // namespace ember::DataWexanController
