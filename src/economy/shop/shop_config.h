// The shop's table: the tiles of its three groups.
#pragma once

#include <string>
#include <vector>

#include "data/records/reward_info.h"

namespace ember {

struct ShopConfigItem {
  static constexpr int kPricedInGems = 1;

  int idPackge = 0;
  std::string namePackge;
  RewardKind idItem = RewardKind::None;
  std::string nameIcon;
  int number = 0;
  float price = -1;  // So that an entry without one is refused instead of being free.
  int type = 0;
  std::string description;
  std::vector<RewardInfo> rewards;

  RewardInfo Goods() const { return {idItem, number, nameIcon}; }

  EMBER_FIELDS(ShopConfigItem, idPackge, namePackge, idItem, nameIcon, number, price, type,
               description, rewards)
};

struct ListShopConfig {
  std::vector<ShopConfigItem> gem, items, packge;

  bool IsUsable() const;

  EMBER_FIELDS(ListShopConfig, gem, items, packge)
};

}  // namespace ember
