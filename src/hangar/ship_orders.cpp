// What the ship panel's controls change: a level, a purchase, a trial flight, an evolution and the
// commit of the chosen ship.
#include <fmt/format.h>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "economy/notices.h"
#include "engine/core/world.h"
#include "hangar/evolution_character_popup.h"
#include "hangar/fleet.h"
#include "hangar/upgrade_character.h"
#include "hangar/upgrade_tally.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/dialogs/reward_popup.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

constexpr UpgradeTally plane_upgrade_count{setting::kPlaneUpgradeCount, kShipCount,
                                           "update_char_ev", "ship"};

PlayerData& Player() { return DataController::Instance->Player; }

}  // namespace

void UpgradeCharacter::OnClickUpgrade(ShipCurrency payment) {
  PlaySound(&UISfxController::Sfx_Button);
  const int ship = ShipSelected - 1;
  const bool withGems = payment == ShipCurrency::Gems;
  const int price = PriceOfLevel(ShipLevel(ship), payment);
  int& purse = withGems ? Player().TotalDiamond : Player().TotalCoin;
  const bool atCap = ShipLevel(ship) >= LevelMax;

  if (purse < price) {
    ShowRefusal(withGems ? "Your gems are not enough ! " : "Your golds are not enough ! ");
  } else if (atCap) {
    ShowRefusal("Your level is max ! ");
  } else {
    ++ShipLevel(ship);
    purse -= price;
    DataController::Instance->SaveLocal();
    QuestCounters::CheckAchievement(QuestEvent::ShipUpgraded, 1);
    plane_upgrade_count.Count(ship, ShipName(ship));
    onImproved();
  }
  kSetPlayerInfoUI.Post();
  SetDataForCharacter(ship);
  if (atCap) ShowOffer(ship);
}

void UpgradeCharacter::OnClickButtonBuy() {
  PlaySound(&UISfxController::Sfx_Button);
  const int ship = choice_.indexOfBtn;
  RewardPopup& offer = *RewardPopup::instance;
  offer.ShowCurrentPage();
  offer.ShowUp("Do you want to buy this ship ?", true, false);
  offer.AddAvatar("", fmt::format("Character{}", ship + 1),
                  fmt::format("{} gems", lsCoinToUnlock[ship]));
  // Either answer commits the chosen ship. Yes stays in the panel, to show what was bought.
  offer.SetOnButtonYes(*this, [this] {
    OnClickSelectBtn();
    RewardPopup::instance->Hide();
    OnButtonYes();
  });
  offer.SetOnButtonNo(*this, [] {
    kOnCloseButton.Post();
    RewardPopup::instance->Hide();
  });
}

void UpgradeCharacter::OnButtonYes() {
  PlaySound(&UISfxController::Sfx_Button);
  const int ship = choice_.indexOfBtn;
  const int price = lsCoinToUnlock[ship];
  if (Player().TotalDiamond < price) return ShowNotice("Your gems are not enough !");

  // The payment saves the record, so the ship goes into it first.
  ShipLevel(ship) = 1;
  Common::Reward({.id = RewardKind::Gems, .number = -price}, false);
  // The tap that shows what was bought counts as the first, so the next chooses it.
  choice_.dem = 0;
  OnClickSelectedShip(ship);
  onImproved();
}

void UpgradeCharacter::OnButtonTry() {
  if (World::Get().IsLoading()) return;
  PlaySound(&UISfxController::Sfx_Button);
  const int ship = choice_.indexOfBtn;
  Global& global = *Global::Instance;
  global.Type = GameType::Try;
  global.Mode = GameMode::Easy;
  global.ShipIDToTry = std::exchange(global.ShipSelected, ship + 1);
  global.SetLevel(1);
  // One level above its own; nothing is saved.
  Player().currentAircraft =
      Common::CharacterData(ship, ShipLevel(ship) + 1, Player().PlayerClass[ship]);
  LoadingScene::Instance->ChangeScene(kBattleScene);
}

void UpgradeCharacter::OnClickEvolution() {
  if (!CanEvolveShown()) return;
  PlaySound(&UISfxController::Sfx_Button);
  UIServer::main->ShowPage(kEvolutionPage);
  EvolutionPopup->ShowUp("", true, false);
}

void UpgradeCharacter::OnClickSelectBtn() {
  PlaySound(&UISfxController::Sfx_Button);
  Global::Instance->ShipSelected = Player().PlayerIDUsed = ShipSelected;
  Global::Instance->ShipName = ShipName(ShipSelected - 1);
  Player().currentAircraft = ShipRecord(ShipSelected - 1);
  DataController::Instance->SaveLocal();
}

}  // namespace ember
