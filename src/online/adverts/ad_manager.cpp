/*
 * Loads and shows rewarded videos, interstitials and banners, and carries out what was to follow
 * them. Requests start at the wake, once the identifiers are read. A rewarded video reports its
 * reward first and its close second, and only the close pays or forgoes, by the purpose in Global,
 * so that purpose must stay unchanged from the show to the close. There is one interstitial at a
 * time, whatever its placement, and a new request replaces it. The two banners are made when first
 * asked for and kept for later shows.
 */
#include "online/adverts/ad_manager.h"

#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "economy/lucky_box/reward_controller.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/storage/settings.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/dialogs/message_popup.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

constexpr float kNotReadyDelay = 0.5f;
constexpr float kFreeDrawDelay = 0.4f;
constexpr char kNotReady[] = "Ads is not ready!!!";

constexpr Vec2 kCentredBannerSize{350, 220};
constexpr float kCentredBannerDpi = 166;

// By AdType.
constexpr AdSize kBannerSizes[] = {ad_size::kBanner, ad_size::kMediumRectangle, ad_size::kIABBanner,
                                   ad_size::kLeaderboard, ad_size::kSmartBanner};

// Ties a placement to the field that holds its identifier, so that one loop can fill them all
// through a pointer to member.
struct AdPlacement {
  std::string AdManager::*identifier;
  std::string_view name;  // Its setting is "ad_unit_" and this.
  std::string_view kind;
};

constexpr AdPlacement kPlacements[] = {
    {&AdManager::Zorvath_banner_main, "banner_main", "banner"},
    {&AdManager::Zorvath_interstital_win, "win", "interstitial"},
    {&AdManager::Zorvath_interstital_open_game, "open_game", "interstitial"},
    {&AdManager::Zorvath_interstital_close_game, "close_game", "interstitial"},
    {&AdManager::Zorvath_interstital_change_screen, "change_screen", "interstitial"},
    {&AdManager::Zorvath_interstital_replace_reward, "replace_reward", "interstitial"},
    {&AdManager::Zorvath_reward_by_diamond, "reward_gems", "rewarded"},
    {&AdManager::Zorvath_reward_game_faild, "reward_revive", "rewarded"},
    {&AdManager::Zorvath_reward_other, "reward_other", "rewarded"},
    {&AdManager::Zorvath_native_advance, "native", "native"},
};

// A listener that only logs that its event came.
auto Noting(std::string_view handler) {
  // The lambda keeps a view of the name and not a copy, which holds because the callers pass
  // literals.
  return [handler] { Log("{} event received", handler); };
}

auto NotingFailure(std::string_view handler) {
  return [handler](const std::string& message) {
    Log("{} event received with message: {}", handler, message);
  };
}

// AdPlayer gives back whatever time scale it found, which may be that of a halted battle, so time
// is set running before the end.
void LoseBattle() {
  Time::SetScale(1);
  if (GameController::Instance) GameController::Instance->End(GameState::Lose);
}

// The next level opens at Easy whatever mode was played: level 4 on a harder mode leads to level 5
// on Easy.
void StartNextLevel() {
  Global& global = *Global::Instance;
  global.Mode = GameMode::Easy;
  global.SetLevel(global.Level() + 1);
  LoadingScene::Instance->ChangeScene(kBattleScene);
}

}  // namespace

void AdManager::Awake() {
  Instance = this;
  Answer(*this);
  // The identifiers must be there before the requests use them, and ListenToVideo must set
  // rewardBasedVideo before the first request loads through it.
  ReadIdentifiers();
  ListenToVideo();
  RequestRewardBasedVideo(Zorvath_reward_by_diamond);
  RequestInterstitial(Zorvath_interstital_open_game);
}

void AdManager::RequestBattleAdverts() {
  RequestInterstitial(Zorvath_interstital_win);
  RequestRewardBasedVideo(Zorvath_reward_game_faild);
}

void AdManager::ReadIdentifiers() {
  const Settings& settings = Engine::Get().Settings();
  appID = settings.GetString("ad_app_id", "emberwake");
  for (const AdPlacement& placement : kPlacements) {
    // For banner_main the setting is ad_unit_banner_main, with banner_main as the fallback; under
    // Is_Test it is ad_unit_test_banner, shared by the placements of that kind.
    const std::string unit =
        Is_Test ? fmt::format("test_{}", placement.kind) : std::string(placement.name);
    this->*placement.identifier = settings.GetString("ad_unit_" + unit, unit);
  }
}

// The rewarded video.

void AdManager::ListenToVideo() {
  RewardedVideo& video = Adverts().rewardedVideo;
  rewardBasedVideo = video;
  video.onLoaded.Add(*this, Noting("HandleRewardBasedVideoLoaded"));
  video.onFailedToLoad.Add(*this, NotingFailure("HandleRewardBasedVideoFailedToLoad"));
  video.onOpening.Add(*this, Noting("HandleRewardBasedVideoOpened"));
  video.onStarted.Add(*this, Noting("HandleRewardBasedVideoStarted"));
  video.onRewarded.Add(*this, &AdManager::HandleRewardBasedVideoRewarded);
  video.onClosed.Add(*this, &AdManager::HandleRewardBasedVideoClosed);
  video.onLeavingApplication.Add(*this, Noting("HandleRewardBasedVideoLeftApplication"));
}

void AdManager::RequestRewardBasedVideo(const std::string& adId) {
  rewardBasedVideo->LoadAd(createAdRequest(), adId);
}

void AdManager::ShowRewardVideo() {
  // AdsNotReady reads the purpose when the delay ends, so adType must hold until then too.
  if (!rewardBasedVideo->IsLoaded()) return Invoke(&AdManager::AdsNotReady, kNotReadyDelay);
  Log("show video ");
  rewardBasedVideo->Show();
}

void AdManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
  // Only noted here: the payment waits for the close, and neither type nor amount has a say in it.
  isRewardPlayed = true;
  Log("HandleRewardBasedVideoRewarded event received for {} {}", amount, type);
}

void AdManager::HandleRewardBasedVideoClosed() {
  // Cleared as it is read, so that one video's reward cannot pay for a later video closed early.
  if (std::exchange(isRewardPlayed, false)) {
    PayForVideo();
  } else {
    ForgoVideo();
  }
}

void AdManager::PayForVideo() {
  Global& global = *Global::Instance;
  switch (global.adType) {
    case AdsTypes::FreeGem:
      AddClamped(DataController::Instance->Player.TotalDiamond, kFreeGems);
      DataController::Instance->SaveLocal();
      DataController::SetInfoUser();
      break;
    case AdsTypes::FreeGacha:
      // RewardGacha runs 0.4 s after the close, and draws nothing if there is no RewardController
      // by then.
      Invoke(&AdManager::RewardGacha, kFreeDrawDelay);
      break;
    case AdsTypes::DoubleGold:
      global.isDoubleGold = 2;
      // ForgoVideo and both buttons of the notice in AdsNotReady clear this too, so that it does
      // not stay set when no reward comes.
      global.isWatchAdsForGold = false;
      break;
    case AdsTypes::ReLife:
      if (UnitController::Instance) UnitController::Instance->SamplePlayer->ReLife();
      return;
    default:
      return;
  }
  RequestRewardBasedVideo(Zorvath_reward_by_diamond);
}

void AdManager::ForgoVideo() {
  Log("video close");
  Global& global = *Global::Instance;
  if (global.adType == AdsTypes::DoubleGold) global.isWatchAdsForGold = false;
  if (global.adType == AdsTypes::ReLife) LoseBattle();
}

void AdManager::AdsNotReady() {
  // The scene that asked may have given way to one without dialogs.
  if (!MessagePopup::instance) return;
  const AdsTypes purpose = Global::Instance->adType;
  if (purpose != AdsTypes::FreeGem && purpose != AdsTypes::FreeGacha &&
      purpose != AdsTypes::ReLife && purpose != AdsTypes::DoubleGold) {
    return;
  }

  if (purpose != AdsTypes::ReLife) RequestRewardBasedVideo(Zorvath_reward_by_diamond);
  MessagePopup& message = *MessagePopup::instance;
  message.ShowCurrentPage();
  message.ShowUp(kNotReady, false, true);
  if (purpose == AdsTypes::ReLife) {
    message.SetOnButtonOK(*this, [] {
      LoseBattle();
      MessagePopup::instance->Hide();
    });
  } else if (purpose == AdsTypes::DoubleGold) {
    // The dialog goes back to the result page rather than only hiding its panel: a page left
    // current but unseen would take the back key from the result, and bring the notice back later.
    const auto goOn = [] {
      Global::Instance->isWatchAdsForGold = false;
      MessagePopup::instance->Hide();
    };
    message.SetOnButtonOK(*this, goOn);
    message.SetOnButtonClose(*this, goOn);
  }
}

void AdManager::RewardGacha() {
  if (RewardController::Instance)
    RewardController::Instance->OnClickRewardBtn(RewardController::kFreeBox);
}

// Interstitials.

void AdManager::RequestInterstitial(const std::string& adId) {
  // The old interstitial is destroyed here. The new one gets its listeners before LoadAd, so that
  // an event raised during that call is not missed.
  interstitial = std::make_unique<Interstitial>(adId);
  interstitial->onLoaded.Add(*this, [] { Log("HandleInterstitialLoaded event received."); });
  interstitial->onFailedToLoad.Add(*this, &AdManager::HandleInterstitialFailedToLoad);
  interstitial->onClosed.Add(*this, &AdManager::HandleInterstitialClosed);
  interstitial->onLeavingApplication.Add(*this, Noting("HandleInterstitialLeftApplication"));
  interstitial->LoadAd(createAdRequest());
}

void AdManager::ShowInterstitial() {
  // With one shown, NextLevel goes on from HandleInterstitialClosed; with none, the branches below
  // go on at once, and a purpose they do not name does nothing.
  if (HasInterstitial()) return interstitial->Show();
  if (Global::Instance->adType == AdsTypes::NextLevel) {
    RequestInterstitial(Zorvath_interstital_win);
    StartNextLevel();
  } else if (Global::Instance->adType == AdsTypes::Close_Game) {
    RequestInterstitial(Zorvath_interstital_close_game);
    UIServer::main->ShowPage(kQuitPage);
  }
}

void AdManager::ShowInterstitialEndGame() {
  // Puts nothing on the screen: it only starts a load when none is ready.
  if (!HasInterstitial()) RequestInterstitial(Zorvath_interstital_open_game);
}

void AdManager::ShowInterstitialRestart() {
  if (HasInterstitial()) ++numberRestartGame;
  ShowInterstitialEndGame();
}

void AdManager::HandleInterstitialFailedToLoad(const std::string& /*message*/) {
  RequestInterstitial(Zorvath_interstital_open_game);
}

void AdManager::HandleInterstitialClosed() {
  if (Global::Instance->adType == AdsTypes::NextLevel) StartNextLevel();
}

// Banners.

void AdManager::LoadBanner(std::unique_ptr<BannerView>& banner, AdSize size, AdPosition position) {
  // The member is set before LoadAd, so that when the bottom banner reports its load, ShowBanner
  // finds it and does not request another.
  banner = std::make_unique<BannerView>(Zorvath_banner_main, size, position);
  banner->onLoaded.Add(*this, &AdManager::HandleAdLoaded);
  banner->onFailedToLoad.Add(*this, NotingFailure("HandleFailedToReceiveAd"));
  banner->onClosed.Add(*this, Noting("HandleAdClosed"));
  banner->onLeavingApplication.Add(*this, Noting("HandleAdLeftApplication"));
  banner->LoadAd(createAdRequest());
}

void AdManager::HandleAdLoaded() {
  Log("HandleAdLoaded event received.");
  ShowBanner();
}

void AdManager::RequestBanner() {
  // This adType is the size chosen in this class, not the purpose in Global. A value past the
  // table leaves adSize as it was.
  const auto kind = static_cast<size_t>(adType);
  if (kind < std::size(kBannerSizes)) adSize = kBannerSizes[kind];
  LoadBanner(bannerView, adSize, AdPosition::Bottom);
}

void AdManager::ShowBanner() {
  // The first call only requests; HandleAdLoaded calls back here once the banner is loaded.
  if (!bannerView) return RequestBanner();
  IsShowing = true;
  bannerView->Show();
}

void AdManager::HideBanner() {
  if (!bannerView) return;
  IsShowing = false;
  bannerView->Hide();
}

void AdManager::RequestBannerCenter() {
  // The size shrinks as the dots per inch grow: at 332, 350 by 220 becomes 175 by 110; at 320 it
  // is about 181.6 by 114.1, cut to 181 by 114.
  fixedCenterSize = kCentredBannerSize * kCentredBannerDpi / Device::Get().dotsPerInch;
  const AdSize size{static_cast<int>(fixedCenterSize.x), static_cast<int>(fixedCenterSize.y)};
  LoadBanner(bannerViewCenter, size, AdPosition::Center);
}

void AdManager::ShowBannerCenter() {
  if (!bannerViewCenter) return RequestBannerCenter();
  IsShowing = true;
  bannerViewCenter->Show();
}

void AdManager::HideBannerCenter() {
  Log("{}", bannerViewCenter ? "BannerView" : "null");
  if (bannerViewCenter) bannerViewCenter->Hide();
}

}  // namespace ember
