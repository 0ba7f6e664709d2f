// Shows the adverts, which present the game's own ships in turn. A full-screen one holds the game
// still and takes the back key until it closes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/adverts/ad_client.h"

namespace ember {

struct ShipAdvert {
  int ship = 1;
  std::string_view name;
  std::string_view slogan;
  Color accent;
};

class AdPlayer : public Component, public AdDisplay {
 public:
  static constexpr float kLength = 5;

  std::vector<ShipAdvert> adverts;

  Ref<Object> screen;
  Ref<Skeleton> ship;
  Ref<Text> txtName;
  Ref<Text> txtSlogan;
  Ref<Text> txtCountdown;
  Ref<Image> progress;
  std::vector<Ref<Renderer>> accented;  // These take the ship's colour.
  Ref<Object> bottomBanner;
  Ref<Object> centreBanner;

  void Awake() override;
  void OnDestroy() override { Adverts().display = nullptr; }
  void Update() override;

  void Play(RewardedVideo& video) override;
  void Play(Interstitial& interstitial) override { Open(interstitial); }
  void ShowBanner(const BannerView& banner, bool shown) override;

  // Before its end, a video is closed without its reward.
  void Close();

 private:
  void Open(Advert& advert);
  void Present(const ShipAdvert& advert);
  void ShowProgress();
  void PreloadNextShip();

  Ref<Advert> playing_;
  Ref<RewardedVideo> video_;  // The same, if it pays.
  size_t next_ = 0;
  float elapsed_ = 0;
  float heldTimeScale_ = 1;
};

}  // namespace ember
