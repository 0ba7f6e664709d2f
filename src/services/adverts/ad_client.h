// The advert client: one rewarded video, and any number of interstitials and banners. Adverts load
// a moment after they are asked for, and are drawn by whichever AdDisplay has been given to it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace ember {

// It carries no keywords or extras, so an advert is never chosen by who the player is.
struct AdRequest {};

struct AdSize {
  static constexpr int kFullWidth = -1;

  int width = 0;
  int height = 0;

  bool operator==(const AdSize&) const = default;
};

namespace ad_size {
inline constexpr AdSize kBanner{320, 50};
inline constexpr AdSize kMediumRectangle{300, 250};
inline constexpr AdSize kIABBanner{468, 60};
inline constexpr AdSize kLeaderboard{728, 90};
inline constexpr AdSize kSmartBanner{AdSize::kFullWidth, 50};
}  // namespace ad_size

enum class AdPosition { Bottom, Center };

// What the three kinds have in common.
class Advert : public Referable {
 public:
  Event<> onLoaded;
  Event<const std::string&> onFailedToLoad;
  Event<> onClosed;
  Event<> onLeavingApplication;

  bool IsLoaded() const { return loaded_; }

 protected:
  // An advert that is loaded already stays so meanwhile.
  void BeginLoad(const std::string& adUnit);
  // An advert is shown once for each load. False if there is none to show.
  bool Consume();

 private:
  friend class AdClient;

  bool loaded_ = false;
};

class RewardedVideo : public Advert {
 public:
  Event<> onOpening;
  Event<> onStarted;
  // The reward's type and amount. It always comes before onClosed.
  Event<const std::string&, double> onRewarded;

  void LoadAd(const AdRequest& /*request*/, const std::string& adUnit) { BeginLoad(adUnit); }
  void Show();
};

class Interstitial : public Advert {
 public:
  explicit Interstitial(std::string adUnit) : adUnit_(std::move(adUnit)) {}

  void LoadAd(const AdRequest& /*request*/) { BeginLoad(adUnit_); }
  void Show();

 private:
  std::string adUnit_;
};

class BannerView : public Advert {
 public:
  BannerView(std::string adUnit, AdSize size, AdPosition position)
      : size(size), position(position), adUnit_(std::move(adUnit)) {}

  const AdSize size;
  const AdPosition position;

  void LoadAd(const AdRequest& /*request*/) { BeginLoad(adUnit_); }
  void Show();
  void Hide();

 private:
  std::string adUnit_;
};

// Puts adverts on the screen, and raises their events as the player watches and closes them.
class AdDisplay {
 public:
  virtual void Play(RewardedVideo& video) = 0;
  virtual void Play(Interstitial& interstitial) = 0;
  virtual void ShowBanner(const BannerView& banner, bool shown) = 0;

 protected:
  ~AdDisplay() = default;
};

class AdClient : public System {
 public:
  static constexpr char kNoFill[] = "No advert is available";

  RewardedVideo rewardedVideo;
  // Without one, or while `available` is off, every load fails.
  AdDisplay* display = nullptr;
  bool available = true;

  void OnServices() override;

 private:
  friend class Advert;

  struct Load {
    Ref<Advert> advert;
    bool hasUnit = false;
    float secondsLeft = 0;
  };

  void Enqueue(Advert& advert, const std::string& adUnit);
  void Finish(const Load& load);

  std::vector<Load> loads_;
  int failuresInARow_ = 0;
};

AdClient& Adverts();

}  // namespace ember
