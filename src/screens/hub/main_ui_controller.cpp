/*
 * Moves the hub between its panels by one route: SwitchScreen maps a button's index to a stage,
 * and GoTo looks that stage up in the Destinations table and changes the panels, tabs and bars to
 * match its row. stageType remembers the stage shown, and GoTo does nothing when asked for it
 * again. Start fills the counters and, after a short delay, Begin opens the first panel unless one
 * was chosen. Other buttons open pages on UIServer, or prepare Global and load a scene.
 */
#include "screens/hub/main_ui_controller.h"

#include <optional>

#include "data/audio/data_setting.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "engine/host/device.h"
#include "engine/motion/tween.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/dialogs/message_popup.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"
#include "services/analytics/analytics.h"

namespace ember {
namespace {

constexpr float kBeginDelay = 0.2f;

// The order is that of lsButtonOnBottom, since ChangeSpriteBottom compares these values with
// places in that list.
enum BottomButton { kHomeButton, kHangarButton, kQuestsButton, kCardsButton, kShopButton };

void OpenPage(std::string_view name) {
  PlaySound(&UISfxController::Sfx_Button);
  UIServer::main->ShowPage(name);
}

// A number that changes gives a little jump, to catch the eye.
void ShowCounter(Text& counter, int value) {
  constexpr float kJumpScale = 1.25f;
  constexpr float kJumpTime = 0.3f;
  const std::string before =
      std::exchange(counter.text, MainUIController::GetFriendlyNumber(value));
  // A first filling does not jump, and neither does a refresh with the same amount, such as
  // Begin's soon after Start's.
  if (before.empty() || before == counter.text) return;
  KillTweens(*counter.object);
  counter.object->SetLocalScale(kJumpScale);
  TweenScale(*counter.object, 1, kJumpTime).Ease(Ease::OutBack);
}

}  // namespace

// A panel, and how the bars look while it is shown.
struct MainUIController::Destination {
  StageTypes stage;
  Ref<BaseScreenUI> MainUIController::*panel;
  Ref<Object> MainUIController::*topBar;  // Null for none.
  std::optional<int> topTab;              // None keeps what the switch's own index gave the tabs.
  BottomButton bottomButton;
};

std::span<const MainUIController::Destination> MainUIController::Destinations() {
  using Hub = MainUIController;
  // A stage that GoTo is given needs a row here. For the quests, SwitchScreen first gives the tabs
  // index 7, and the row's kCampaign then moves them to 1.
  static constexpr Destination kAll[] = {
      {StageTypes::Campaign, &Hub::StageUI, &Hub::topObj, kCampaign, kHomeButton},
      {StageTypes::EndLessMode, &Hub::EndLessUI, &Hub::topObj, kEndless, kHomeButton},
      {StageTypes::BossMode, &Hub::BossModeUI, &Hub::topObj, kBoss, kHomeButton},
      {StageTypes::Arena, &Hub::ArenaUI, &Hub::topObj, kArenaTab, kHomeButton},
      {StageTypes::GaraUI, &Hub::GaraUI, nullptr, std::nullopt, kHangarButton},
      {StageTypes::CardUI, &Hub::CardUI, nullptr, std::nullopt, kCardsButton},
      {StageTypes::QuestUI, &Hub::QuestUI, &Hub::questTop, kCampaign, kQuestsButton},
      {StageTypes::ShopUI, &Hub::ShopUI, &Hub::shopTOp, kCampaign, kShopButton},
  };
  return kAll;
}

void MainUIController::Start() {
  kSetPlayerInfoUI.Observe(*this, &MainUIController::SetPlayerInfoUI);
  // The counters are filled at once, without waiting for the first post of the event.
  SetPlayerInfoUI();
  Analytics().SetUserProperty("current_level",
                              std::to_string(DataController::Instance->Data.CurrentLevel));
  SetVerticalSync(false);
  DataSetting::Instance->PlayBGMusic(Music::Main);
  RunTimed(Begin());
}

Routine MainUIController::Begin() {
  co_await Seconds(kBeginDelay);
  // A quick player has already chosen.
  if (stageType == StageTypes::None) {
    // When the type is still Boss, as the boss panel sets it for its battles, the menu opens on
    // that panel.
    SwitchScreen(Global::Instance->Type == GameType::Boss ? kBoss : kHome);
  }
  DataController::Instance->isConnectInternet();
  SetPlayerInfoUI();
}

// The tabs take the index first, whatever follows: switching to the panel that is already shown
// changes nothing else.
void MainUIController::SwitchScreen(int index) {
  OnClickButtonTop(index);
  PlaySound(&UISfxController::Sfx_Button);
  switch (index) {
    case kCampaign:
    case kHome:
      return GoTo(StageTypes::Campaign);
    case kEndless:
      return GoTo(StageTypes::EndLessMode);
    case kBoss:
      return GoTo(StageTypes::BossMode);
    case kHangar:
      return GoTo(StageTypes::GaraUI);
    case kCards:
      return GoTo(StageTypes::CardUI);
    case kQuests:
      return GoTo(StageTypes::QuestUI);
    case kShop:
      return GoTo(StageTypes::ShopUI);
    case kComingSoon:
      return ShowComingSoon();
    default:
      return;
  }
}

void MainUIController::OnButtonArena() {
  PlaySound(&UISfxController::Sfx_Button);
  // The arena has no Screen index, so its tab is set by its row in the table, and only if the
  // arena is not shown yet.
  GoTo(StageTypes::Arena);
}

void MainUIController::OnButtonAdd(int index) {
  // Any index but kGold stands for gems. The choice is stored before the switch, so it is in place
  // when the shop's Show runs.
  Global::Instance->shopState = index == kGold ? ShopState::Gold : ShopState::Gem;
  SwitchScreen(kShop);
}

void MainUIController::GoTo(StageTypes stage) {
  if (stage == stageType) return;
  stageType = stage;
  // The search must succeed, because the result is used unchecked: StageTypes::None has no row and
  // must not be passed.
  const Destination& next = *std::ranges::find(Destinations(), stage, &Destination::stage);

  // This tests for a value and not for zero, so the arena's tab, which is 0, still counts as set.
  if (next.topTab) OnClickButtonTop(*next.topTab);
  ChangeSpriteBottom(next.bottomButton);
  for (const auto bar :
       {&MainUIController::topObj, &MainUIController::questTop, &MainUIController::shopTOp}) {
    (this->*bar)->SetActive(bar == next.topBar);
  }

  // StageUI's Show is empty, so its object is switched instead, and OnEnable brings the content
  // back.
  StageUI->object->SetActive(stage == StageTypes::Campaign);
  if (this->*next.panel) (this->*next.panel)->Show();
  // These come last, because a Hide is what unlocks the level map again.
  for (const Destination& other : Destinations()) {
    if (other.stage != stage && this->*other.panel) (this->*other.panel)->Hide();
  }
}

void MainUIController::ShowComingSoon() {
  MessagePopup& message = *MessagePopup::instance;
  message.ShowPage();
  message.ShowUp("Comming soon !", false, true);
  message.SetOnButtonOK(message, &MessagePopup::Hide);
}

void MainUIController::OnClickButtonTop(int index) {
  for (int tab = 0; tab < std::ssize(lsButtonTop); ++tab) {
    // The remainder picks the even or the odd look: tab 3 uses sprite 1. An index outside the list
    // leaves every tab unpressed.
    lsButtonTop[tab]->sprite = (tab == index ? spriteButtonOnpress : spriteButtonUp)[tab % 2];
  }
}

void MainUIController::ChangeSpriteBottom(int index) {
  for (int button = 0; button < std::ssize(lsButtonOnBottom); ++button) {
    // Buttons 0 to 4 get looks 0, 1, 1, 2 and 2, and the min keeps any further button on the last
    // look.
    const int look = std::min((button + 1) / 2, 2);
    lsButtonOnBottom[button]->sprite = (button == index ? spritePress : spriteUp)[look];
  }
}

void MainUIController::OnClickPlayLevel() {
  beforeBattle();
  Global& global = *Global::Instance;
  PlayerData& player = DataController::Instance->Player;
  // ShipSelected counts from 1 and the lists from 0, so ship 1 reads entry 0. A selection of 0
  // would read before the start.
  const int ship = global.ShipSelected - 1;
  player.currentAircraft =
      Common::CharacterData(ship, player.PlayerAircraftLevels[ship], player.PlayerClass[ship]);
  DataController::Instance->SaveLocal();
  global.Type = GameType::Campaign;
  LoadingScene::Instance->ChangeScene(kBattleScene);
}

void MainUIController::OnCLickPlayZone(int level) {
  SetLevel(level);
  UIServer::main->ShowPage(kSelectLevelPage);
}

void MainUIController::SetLevel(int level) {
  // The type decides which record a level's number stands for.
  Global::Instance->Type = GameType::Campaign;
  Global::Instance->SetLevel(level);
}

void MainUIController::CheckDiffcultLevel(int index) {
  for (int each = 0; each < std::ssize(DifficultLevel); ++each) {
    DifficultLevel[each]->SetActive(each == index);
  }
}

void MainUIController::CheckBlockLevel() {
  for (int each = 0; each < std::ssize(ListBlockLevel); ++each) {
    // With CurrentLevel at 3, blocks 0, 1 and 2 are hidden and those from 3 on are shown.
    ListBlockLevel[each]->SetActive(each >= DataController::Instance->Data.CurrentLevel);
  }
}

void MainUIController::OnClickSettingBtn() { OpenPage(kSettingPage); }

void MainUIController::OnDailyReward() { OpenPage(kDailyRewardPage); }

void MainUIController::OnGachaPopup() { OpenPage(kGachaPage); }

void MainUIController::OnOnlineReward() { OpenPage(kOnlineRewardPage); }

void MainUIController::OnRateMe() {
  Global::Instance->IsInGame = false;
  UIServer::main->ShowPage(kRatePage);
  kShowRate.Post();
}

void MainUIController::ClosePopup() {
  PlaySound(&UISfxController::Sfx_Button);
  UIServer::main->PreviousPage();
}

void MainUIController::OnClickRewardScene() { LoadingScene::Instance->ChangeScene(kRewardScene); }

void MainUIController::OnButtonQuit() {
  PlaySound(&UISfxController::Sfx_Button);
  Engine::Get().Quit();
}

void MainUIController::SetPlayerInfoUI() {
  const DataController& saves = *DataController::Instance;
  ShowCounter(*playerCoin, saves.Player.TotalCoin);
  ShowCounter(*playerDiamond, saves.Player.TotalDiamond);
  ShowCounter(*playerStar, saves.Data.TotalStar);
}

std::string MainUIController::GetFriendlyNumber(int number) {
  // The number is widened to 64 bits first, because the lowest int has no positive counterpart in
  // 32 bits.
  return fmt::format("{}{}", number < 0 ? "-" : "", fmt::group_digits(std::abs(int64_t{number})));
}

}  // namespace ember
