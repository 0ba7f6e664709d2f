// The offer, after a campaign win, to pay the battle's gold a second time for a rewarded video. It
// asks on the HUD's message dialog over the result, counts down, waits for the video if one was
// asked for, and decides the one outcome itself: the gold as granted, or granted again.
//
//   co_await doubleGold.Make(gold);
//   if (doubleGold.Paid()) ShowGold(doubleGold.Gold());
#pragma once

#include "engine/core/routine.h"

namespace ember {

class Component;

class DoubleGoldOffer {
 public:
  enum class Stage {
    NotMade,
    Asking,    // The question is open, with its countdown.
    Watching,  // Yes was pressed: until the video has closed, paid or not.
    Over,
  };

  // The question's buttons are tied to `owner`, and end with it.
  explicit DoubleGoldOffer(Component& owner) : owner_(owner) {}

  // Runs to the end of the offer. `battleGold` is what the battle granted.
  Routine Make(int battleGold);

  Stage stage() const { return stage_; }
  bool isDoubleGoldOn() const { return stage_ == Stage::Asking; }
  // Once it is over.
  bool Paid() const { return paid_; }
  int Gold() const { return paid_ ? 2 * gold_ : gold_; }

 private:
  Routine TimeRelife();
  Routine WaitForVideo();
  void AcceptDoubleGold();
  void DeclineDoubleGold();
  void CloseQuestion(Stage next);

  Component& owner_;
  Stage stage_ = Stage::NotMade;
  int gold_ = 0;
  bool paid_ = false;
};

}  // namespace ember
