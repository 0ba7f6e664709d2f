// What the gifts, the boxes and the shop have in common: reading a table of prizes, and paying one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/reward_info.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace ember {

inline bool IsEquipment(const RewardInfo& prize) { return prize.id >= RewardKind::Equipment; }

// Whether granting it would give the player anything.
bool IsGrantable(const RewardInfo& prize);
// Equipment is drawn at random, in the class that the prize names.
void GrantPrize(const RewardInfo& prize);
// Takes the price of the next GrantPrize. The gems leave the saved record in the very write that
// brings the prize into it.
void TakeGems(int gems);

// The caption under a prize's icon: "1,500", "x3" or "Gear".
std::string AmountCaption(const RewardInfo& prize);

// A table that is missing, malformed or not `IsUsable` is logged by name, and gives nothing.
template <class Table>
std::optional<Table> LoadPrizeTable(std::string_view path) {
  std::optional<Table> table = Engine::Get().Resources().LoadRecord<Table>(path);
  if (!table || table->IsUsable()) return table;
  LogFailure("The table \"{}\" is short of entries, or has one that cannot be granted", path);
  return std::nullopt;
}

}  // namespace ember
