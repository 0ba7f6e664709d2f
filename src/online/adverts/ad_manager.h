// Keeps adverts loaded, and pays for a rewarded video when it closes. What it pays depends on the
// purpose, which the caller sets first; the folders below this one call it as `GameAdverts`:
//
//   Global::Instance->adType = AdsTypes::FreeGem;
//   GameAdverts::Get().ShowRewardVideo();
#pragma once

#include <memory>
#include <string>

#include "data/shared/ovrin_singleton_persistent.h"
#include "data/state/game_adverts.h"
#include "services/adverts/ad_client.h"

namespace ember {

// The size of the bottom banner.
enum class AdType { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };

class AdManager : public OvrinSingletonPersistent<AdManager>, public GameAdverts {
 public:
  static constexpr int kFreeGems = 15;

  static inline Ref<AdManager> Instance;

  AdType adType = AdType::Banner;
  bool Is_Test = false;  // Every placement gets the test unit of its kind.

  // The identifiers of the account and of each placement, read from the settings at the wake.
  std::string appID;
  std::string Zorvath_banner_main;
  std::string Zorvath_interstital_win;
  std::string Zorvath_interstital_open_game;
  std::string Zorvath_interstital_close_game;
  std::string Zorvath_interstital_change_screen;
  std::string Zorvath_interstital_replace_reward;
  std::string Zorvath_reward_by_diamond;
  std::string Zorvath_reward_game_faild;
  std::string Zorvath_reward_other;
  std::string Zorvath_native_advance;

  AdSize adSize = ad_size::kBanner;  // As last chosen for the bottom banner.
  Vec2 fixedCenterSize{0};
  int numberRestartGame = 0;
  bool IsShowing = false;

  void Awake() override;

  void RequestRewardBasedVideo(const std::string& adId);
  // With no video loaded, AdsNotReady follows in half a second.
  void ShowRewardVideo() override;
  void AdsNotReady();
  void RewardGacha();

  void RequestBattleAdverts() override;
  void RequestInterstitial(const std::string& adId);
  // With none loaded, goes straight on to whatever it was to come before.
  void ShowInterstitial();
  void HideInterstitial() { interstitial.reset(); }
  void ShowInterstitialEndGame();
  void ShowInterstitialRestart();

  void RequestBanner();
  void ShowBanner();
  void HideBanner() override;
  void RequestBannerCenter();
  void ShowBannerCenter();
  void HideBannerCenter();

  static AdRequest createAdRequest() { return {}; }

 private:
  void ReadIdentifiers();
  void ListenToVideo();
  void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
  void HandleRewardBasedVideoClosed();
  void PayForVideo();
  void ForgoVideo();

  bool HasInterstitial() const { return interstitial && interstitial->IsLoaded(); }
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialClosed();

  void LoadBanner(std::unique_ptr<BannerView>& banner, AdSize size, AdPosition position);
  void HandleAdLoaded();

  std::unique_ptr<BannerView> bannerView;
  std::unique_ptr<BannerView> bannerViewCenter;
  std::unique_ptr<Interstitial> interstitial;
  Ref<RewardedVideo> rewardBasedVideo;
  bool isRewardPlayed = false;  // The video now showing has reached its reward.
};

}  // namespace ember
