/*
 * Adds one upgrade to a stored list of counts, sends the new count to the analytics and then
 * stores the list.
 */
#include "hangar/upgrade_tally.h"

#include <fmt/format.h>

#include "data/saves/data_controller.h"
#include "services/analytics/analytics.h"

namespace ember {

std::vector<int> UpgradeTally::Counts() const {
  std::vector<int> counts = key.Get();
  // Only ever lengthens: a stored list longer than `size` keeps its tail.
  if (std::ssize(counts) < size) counts.resize(size);
  return counts;
}

void UpgradeTally::Count(int index, const std::string& name) const {
  std::vector<int> counts = Counts();
  // `index` must lie from 0 to size - 1, which Counts guarantees to exist.
  AddClamped(counts[index], 1);
  Analytics().LogEvent(
      event, {{fmt::format("{}_level", event), DataController::Instance->Data.CurrentLevel},
              {fmt::format("{}_cur_count", event), counts[index]},
              {fmt::format("{}_{}_name", event, subject), name}});
  key.Set(counts);
}

}  // namespace ember
