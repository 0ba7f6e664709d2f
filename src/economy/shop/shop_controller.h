// The hub's shop. It gives gems for a video and sells items for gems; nothing is sold for money, so
// the tiles that are priced in it are shown as unavailable.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "economy/shop/shop_config.h"
#include "screens/controls/ship_item.h"
#include "screens/controls/ui_button_simple.h"
#include "screens/hub/base_screen_ui.h"

namespace ember {

// `iconSelected` is the plate behind the price, and `iconTick` the gem on it.
class ShopTile : public ShipItem {
 public:
  Ref<UIButtonSimple> button;
  Ref<Object> glow;

  void Show(const ShopConfigItem& entry, const Sprite* picture);
  void ShowUnavailable();
};

class ShopController : public BaseScreenUI {
 public:
  enum Group { kGems, kItems, kPacks, kGroupCount };

  struct GroupPage {
    Ref<Object> page;
    Ref<Object> tiles;
    Ref<Image> button;
    // By tile. A tile beyond them shows its reward icon.
    std::vector<const Sprite*> pictures;
  };

  // Adds a tile to a group.
  std::function<ShopTile&(Object& group)> itemPrebs;
  std::array<GroupPage, kGroupCount> lsContent;
  // Group button 0 has a look of its own, chosen and not; the others share these.
  const Sprite* ButtonMidOnClick = nullptr;
  const Sprite* ButtonMidUnClick = nullptr;
  const Sprite* ButtonOnClick = nullptr;
  const Sprite* ButtonUnClick = nullptr;
  Ref<Object> unavailable;  // Shown when the table cannot be read.

  void Start() override;
  void Show(std::function<void()> onComplete = {}) override;

  void OnClickBuyGold(int index);
  void SelectGroup(int IDGroup);
  void OnButtonWatchAds();
  // Offers that tile of the items.
  void OnClickBuyGem(int index);

 private:
  ShopTile& AddTile(Group group, const ShopConfigItem& entry, int index);
  void AddGemTiles(std::span<const ShopConfigItem> entries);
  void AddItemTiles(std::span<const ShopConfigItem> entries);
  void AddPackTiles(std::span<const ShopConfigItem> entries);
  void Buy(int index);

  std::optional<ListShopConfig> lsShopConfig;
};

}  // namespace ember
