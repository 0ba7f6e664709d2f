// What the gifts, the boxes and the shop have in common: reading a table of prizes, and paying one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/records/reward_info.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace ember {

inline bool IsEquipment(const RewardInfo& prize) { return prize.id >= RewardKind::Equipment; }

// The gems paid for a prize that is still to come, from the TakeGems that takes them to the
// GrantPrize that brings the prize. Until then the saved record keeps them. A payment that no prize
// takes gives the gems back to the player, so none can linger in the saved record.
class [[nodiscard]] GemPayment {
 public:
  GemPayment() = default;
  GemPayment(GemPayment&& other) noexcept : gems_(std::exchange(other.gems_, 0)) {}
  GemPayment& operator=(GemPayment&& other) noexcept;
  ~GemPayment() { GiveBack(); }

 private:
  friend GemPayment TakeGems(int gems);
  friend void GrantPrize(const RewardInfo& prize, GemPayment payment);

  explicit GemPayment(int gems);
  // The gems leave the saved record at its next write.
  void Settle();
  void GiveBack();

  int gems_ = 0;
};

// Whether granting it would give the player anything.
bool IsGrantable(const RewardInfo& prize);
// Takes the gems from the player at once. They leave the saved record in the very write that brings
// the prize paid for into it.
[[nodiscard]] GemPayment TakeGems(int gems);
// Equipment is drawn at random, in the class that the prize names. `payment` is what was paid for
// it, if anything; a pack of prizes hands it to the first.
void GrantPrize(const RewardInfo& prize, GemPayment payment = {});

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
