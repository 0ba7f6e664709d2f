// A second level dialog, which sells power-ups and trial flights for gold. The menu holds it on a
// page that nothing opens.
#pragma once

#include <array>
#include <optional>

#include "data/records/player_data.h"
#include "engine/ui/image.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

class CoinConfirmPopup;

class LevelInfoPopup : public SimplePopup {
 public:
  // A picture that turns red while it is taken, and how many are left.
  struct Tile {
    Ref<Image> image;
    Ref<Text> count;
  };

  static constexpr std::array<int, kItemTypeCount> listPriceItem = {800, 4000, 2000, 3000, 4000};
  static constexpr int kShipTryPrice = 3000;

  static inline Ref<LevelInfoPopup> Instance;

  std::array<Tile, kItemTypeCount> items;
  std::array<Tile, kShipCount> ships;
  Ref<Object> shipTryPopup;
  Ref<Image> chosenShip;
  Ref<CoinConfirmPopup> coinConfirm;  // Its object is a page.

  std::optional<int> shipIdUse;  // The index of the ship that is chosen for a trial.
  bool isWatchToAds = false;     // Set it when the video for a trial has paid.

  void Start() override;
  void Update() override;

  void OnButtonItemStart(int id);
  void OnButtonShip();
  void OnButtonShipOnclick(int id);
  void OnButtonBuyYes();
  void OnButtonBuyNo();
  void OnWatchAds();

 private:
  int Price() const { return isShipTry_ ? kShipTryPrice : listPriceItem[buyId_]; }
  void Offer(bool isShipTry, int id);
  void CloseOffer();
  void GiveOffered();
  void ShowShortage();
  void Refresh();

  bool isShipTry_ = false;
  int buyId_ = 0;
};

}  // namespace ember
