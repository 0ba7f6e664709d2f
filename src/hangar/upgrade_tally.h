// Counts, in the settings, how often each ship, drone or technology was upgraded, and reports each
// upgrade to the analytics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/state/setting_keys.h"

namespace ember {

struct UpgradeTally {
  setting::Numbers key;
  int size;
  std::string_view event;
  std::string_view subject;  // Names the parameter that says what was upgraded.

  // Padded with zeros if the stored counts are missing or short.
  std::vector<int> Counts() const;
  void Count(int index, const std::string& name) const;
};

}  // namespace ember
