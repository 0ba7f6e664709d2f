/*
 * Decides whether a loaded shop table can be used; a single bad entry refuses all of it.
 */
#include "economy/shop/shop_config.h"

#include <algorithm>

#include "economy/prizes.h"

namespace ember {

bool ListShopConfig::IsUsable() const {
  const auto priced = [](const ShopConfigItem& entry) { return entry.price >= 0; };
  const auto sellable = [&](const ShopConfigItem& entry) {
    return priced(entry) && IsGrantable(entry.Goods());
  };
  // The items may not be empty, but the other two groups may, since all_of accepts an empty list.
  // A price of 0 passes, while an entry without one keeps -1 and fails.
  return !items.empty() && std::ranges::all_of(items, sellable) &&
         std::ranges::all_of(gem, priced) && std::ranges::all_of(packge, priced);
}

}  // namespace ember
