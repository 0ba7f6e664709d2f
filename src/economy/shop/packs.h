// The fixed packs of the tabbed shop, and what each of them holds.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/records/reward_info.h"

namespace ember {

EMBER_ENUM(Pack, Gold, RecommentPack, Rescue1, Rescue2, Rescue3, WarPack, ImmortalPack, PowerPack,
           PowerBigPack, RocketPack, RocketBigPack, MonthlyPack, EndlessPack, Diamond);

// An amount of "Gold", "Diamond", "UpPower" or "Rocket".
struct MissonItemReward {
  std::string name;
  int number = 0;

  RewardInfo ToReward() const;

  EMBER_FIELDS(MissonItemReward, name, number)
};

// `number` is the size of a pack of gold or of gems; the others ignore it.
std::vector<MissonItemReward> PackContents(Pack pack, int number = 0);

// "15 UpPower , 25 Diamond"
std::string ListText(std::span<const MissonItemReward> items);

}  // namespace ember
