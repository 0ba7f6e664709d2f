// What the folders below online/ ask of the adverts: a rewarded video for the purpose that the
// caller has set first, the two adverts that a battle keeps ready, and the banner. The advert
// manager (online/adverts/ad_manager.h) answers from its wake on; what a video pays is its affair.
//
//   Global::Instance->adType = AdsTypes::ReLife;
//   GameAdverts::Get().ShowRewardVideo();
#pragma once

#include "engine/core/ref.h"

namespace ember {

class GameAdverts {
 public:
  // Stops the program, as any empty reference does, while nothing answers.
  static GameAdverts& Get() {
    owner_.operator->();
    return *current_;
  }
  // Null while nothing answers.
  static GameAdverts* Find() { return owner_ ? current_ : nullptr; }

  // With no video loaded, the player is told so.
  virtual void ShowRewardVideo() = 0;
  // The interstitial after a win, and the video of the revive.
  virtual void RequestBattleAdverts() = 0;
  virtual void HideBanner() = 0;

 protected:
  GameAdverts() = default;
  ~GameAdverts() = default;
  // From now on `this` answers, for as long as `owner` lives.
  void Answer(const Referable& owner) {
    owner_ = &owner;
    current_ = this;
  }

 private:
  static inline Ref<const Referable> owner_;
  static inline GameAdverts* current_ = nullptr;
};

}  // namespace ember
