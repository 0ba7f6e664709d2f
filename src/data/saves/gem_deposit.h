// Gems that were paid for goods that have not arrived yet. The player no longer has them, but the
// saved record still does, so a game that is killed in between has sold nothing. Only a
// `GemPayment` (economy/prizes.h) puts gems in and takes them out again.
#pragma once

#include "engine/core/engine.h"

namespace ember {

class GemDeposit {
 public:
  static GemDeposit& Get() { return Engine::Get().Service<GemDeposit>(); }

  // What the next save of the player record adds back.
  int Held() const { return gems_; }

 private:
  friend class GemPayment;

  int gems_ = 0;
};

}  // namespace ember
