/*
 * Runs reward videos, interstitials and banners through AdManager, with an advert client whose
 * supply a test can switch off. What a finished video pays depends on Global's adType, so that is
 * set before the video is shown. AdvertsTest checks the manager by itself, and AdvertsInBattleTest
 * checks how the revive and double gold offers end when there is no video.
 */
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "engine/host/device.h"
#include "online/adverts/ad_manager.h"
#include "screens/pages/ui_server.h"
#include "services/adverts/ad_client.h"
#include "support/battle_end_test.h"
#include "support/game_test.h"

namespace ember {
namespace {

class AdvertsTest : public GameTest {
 protected:
  // The pause gives the first adverts time to load, as the tests show a video straight away.
  AdvertsTest() { driver.Wait(1); }

  static AdManager& Manager() { return *AdManager::Instance; }
  static int Gems() { return DataController::Instance->Player.TotalDiamond; }
  static void Watch(AdsTypes purpose) {
    Global::Instance->adType = purpose;
    Manager().ShowRewardVideo();
  }
};

TEST_F(AdvertsTest, AVideoHoldsTheGameThenPaysAndLoadsTheNext) {
  const int gems = Gems();
  Watch(AdsTypes::FreeGem);
  // The script's waits go on while the timescale is 0. At 4.9 seconds the countdown shows its last
  // second and nothing is paid yet; by 5.4 the video is over.
  PLAY("wait 4.9\n see Reward in 1\n expect timescale == 0\n lint");
  EXPECT_EQ(Gems(), gems);
  PLAY("wait 0.5\n absent Reward in\n expect timescale == 1");
  EXPECT_TRUE(Adverts().rewardedVideo.IsLoaded());
  // Reading the gems after a restart shows that the 15 were saved, not just added in memory.
  PLAY("restart");
  EXPECT_EQ(Gems(), gems + 15);
}

TEST_F(AdvertsTest, AVideoClosedEarlyPaysNothingAndIsReloadedByTheNextTry) {
  const int gems = Gems();
  Watch(AdsTypes::FreeGem);
  // Six more seconds pass the point where the full video would have paid.
  PLAY("wait 1\n key Escape\n wait 6\n expect page == default\n expect timescale == 1");
  EXPECT_EQ(Gems(), gems);

  Watch(AdsTypes::FreeGem);
  // This try finds no video and shows the notice, but it also starts a load, which is why one is
  // ready at the end.
  PLAY("wait 1\n see Ads is not ready!!!\n tap OK\n expect page == default");
  EXPECT_TRUE(Adverts().rewardedVideo.IsLoaded());
}

TEST_F(AdvertsTest, ARewardIsNotCarriedOverToTheNextVideo) {
  const int gems = Gems();
  // The first video is watched to its end with no purpose, so its reward goes unused. The second
  // is closed at once and must not be paid for by the first.
  Watch(AdsTypes::None);
  PLAY("wait 6");
  Manager().RequestRewardBasedVideo(Manager().Zorvath_reward_other);
  PLAY("wait 1");
  Watch(AdsTypes::FreeGem);
  PLAY("tap Close advert");
  EXPECT_EQ(Gems(), gems);
}

TEST_F(AdvertsTest, RepeatedFailuresBackOffAndThenRecover) {
  Interstitial advert("unit");
  int failures = 0;
  // The handler asks again from inside the failure. The growing pause between tries is what keeps
  // this to 9 failures in 60 seconds instead of an endless run.
  advert.onFailedToLoad.Add(advert, [&](const std::string&) {
    ++failures;
    advert.LoadAd({});
  });
  Adverts().available = false;
  advert.LoadAd({});
  PLAY("wait 60");
  EXPECT_EQ(failures, 9);

  // The manager's own interstitial is replaced from inside its failure.
  Manager().RequestInterstitial(Manager().Zorvath_interstital_win);
  PLAY("wait 60");
  Adverts().available = true;
  // Long enough for the pause already under way to run out, so the next try finds adverts
  // available.
  PLAY("wait 61");
  EXPECT_TRUE(advert.IsLoaded());
  Manager().ShowInterstitialRestart();
  EXPECT_EQ(Manager().numberRestartGame, 1);
}

TEST_F(AdvertsTest, AnInterstitialLeadsToTheNextLevelWhetherOrNotItIsThere) {
  PLAY("set Global.Mode Hard\n set Global.adType NextLevel");
  // The next level waits for the advert to be closed, and starts on Easy although Hard was set.
  Manager().ShowInterstitial();
  PLAY("wait 1\n expect scene == MainScene\n tap Close advert\n until scene == Game 2");
  PLAY("expect Global.Level == 2\n expect Global.Mode == Easy\n set Global.adType NextLevel");
  // With the interstitial dropped, the next show has nothing to wait for and moves on to level 3
  // at once.
  Manager().HideInterstitial();
  Manager().ShowInterstitial();
  PLAY("expect Global.Level == 3");
}

TEST_F(AdvertsTest, BannersAreSizedShownAndHidden) {
  // Hiding a banner before it was ever shown must not stop the show that follows.
  Manager().HideBanner();
  Manager().ShowBanner();
  PLAY("wait 1\n see Six ships");
  Manager().HideBanner();
  PLAY("absent Six ships");

  Device::Get().dotsPerInch = 320;
  Manager().RequestBannerCenter();
  // Both numbers are exact in binary, 2905/16 and 913/8, so they can be compared without a
  // tolerance.
  EXPECT_EQ(Manager().fixedCenterSize, Vec2(181.5625f, 114.125f));
}

TEST_F(AdvertsTest, IdentifiersAreSettings) {
  // The restart is needed for the manager to take up the changed setting.
  PLAY("set Settings.ad_unit_win mine\n restart");
  EXPECT_EQ(Manager().Zorvath_interstital_win, "mine");
}

TEST_F(AdvertsTest, AMissingVideoWithoutAPurposeOpensNoEmptyDialog) {
  PLAY("set Global.adType None");
  Manager().AdsNotReady();
  PLAY("expect page == default");
}

// In battle, with no video to be had.
class AdvertsInBattleTest : public BattleEndTest {
 protected:
  void SetUp() override {
    // Supply is cut before the loaded video is used up; the other way round, a fresh one could
    // load in its place.
    Adverts().available = false;
    Adverts().rewardedVideo.Show();  // The one loaded at the start is used up.
    PLAY("wait 6");
  }
};

TEST_F(AdvertsInBattleTest, AReviveWithNoVideoIsExplainedAndTheBattleLost) {
  Enter("campaign 1 easy");
  DataController::isConnect = true;
  PlayerAircraft& ship = *UnitController::Instance->SamplePlayer;
  ship.OnHit(ship.Data.HP, nullptr);
  // The notice comes a moment after the tap: not yet at 0.4 seconds, there at 0.6. The battle is
  // not lost until OK is tapped.
  PLAY("until page == Popup 5\n tap Yes\n wait 0.4\n absent Ads is not ready!!!");
  PLAY("wait 0.2\n see Ads is not ready!!!\n expect state != Lose\n tap OK");
  PLAY("expect state == Lose\n expect Global.isRelife == true\n until page == ResultUI 1");
  PLAY("see DEFEAT");
}

TEST_F(AdvertsInBattleTest, DoubleGoldWithNoVideoLeavesTheResultPageInCharge) {
  Enter("campaign 1 easy");
  Win();
  PLAY("wait 1\n tap OK\n until page == Popup 5\n tap Yes\n wait 1");
  // Tapping OK also clears the gold flag, so the result page does not go on waiting for a video.
  PLAY("see Ads is not ready!!!\n tap OK\n expect Global.isWatchAdsForGold == false");
  // The back key is the result page's again, and no notice comes back.
  PLAY("wait 0.5\n expect page == ResultUI\n key Escape\n absent Ads is not ready!!!");
  PLAY("until scene == MainScene 2");
}

TEST_F(AdvertsInBattleTest, TheBackKeyAnswersTheNoticeOverTheResultAsItsOKWould) {
  Enter("campaign 1 easy");
  Win();
  PLAY("wait 1\n tap OK\n until page == Popup 5\n tap Yes\n wait 1\n see Ads is not ready!!!");
  // The key closes just the notice: the result page stays, time runs again and no question about
  // leaving appears.
  PLAY("key Escape\n expect page == ResultUI\n expect timescale == 1\n absent Leave the battle?");
  PLAY("expect Global.isWatchAdsForGold == false\n wait 0.5\n tap Home");
  PLAY("until scene == MainScene 2");
}

}  // namespace
}  // namespace ember
