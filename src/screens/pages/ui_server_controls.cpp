// The page server's back key, and its controls of the battle.
#include <algorithm>

#include "data/state/global.h"
#include "data/state/notifications.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "screens/boot/loading_scene.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

constexpr std::string_view kMenuPagesThatStepBack[] = {
    "QuitUI",       "SelectLevel_Popup", "MessagePopup", "OnlineRewardPopup",
    "SettingPopup", "DailyRewardPopup",  "RatePopup"};

}  // namespace

void UIServer::Update() {
  if (Input::Get().Pressed(Key::Escape)) BackBtn();
}

void UIServer::BackBtn() {
  const World& world = World::Get();
  if (CPanel::uiAnimation > 0 || world.IsLoading()) return;
  if (world.SceneName() == "MainScene") BackInMenu();
}

void UIServer::BackInMenu() {
  if (currentPage == kDefaultPage) {
    ShowPage("QuitUI");
  } else if (std::ranges::count(kMenuPagesThatStepBack, currentPage) > 0) {
    PreviousPage();
  } else if (currentPage == "UpgradePopup") {
    kOnCloseButton.Post();
  } else if (currentPage == "EvolutionPopup") {
    kHide.Post();
  } else if (currentPage == "UpgradeShip") {
    kOnButtonOk.Post();
  }
}

}  // namespace ember
