// What the folders below online/ ask of the adverts: a rewarded video for the purpose that the
// caller has set first, the two adverts that a battle keeps ready, and the banner. The advert
// manager (online/adverts/ad_manager.h) answers from its wake on; what a video pays is its affair.
//
//   Global::Instance->adType = AdsTypes::ReLife;
//   GameAdverts::Get().ShowRewardVideo();
#pragma once

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace ember {

class GameAdverts {
 public:
  // Stops the program while nothing answers, as reading an empty reference does: a scene that asks
  // for adverts is built after the advert manager wakes.
  static GameAdverts& Get() {
    GameAdverts* answering = Find();
    if (answering == nullptr) {
      LogFailure("Adverts were asked for before anything answers them");
      std::abort();
    }
    return *answering;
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
