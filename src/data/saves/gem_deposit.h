// Gems that were paid for goods that have not arrived yet. The player no longer has them, but the
// saved record still does, so a game that is killed in between has sold nothing.
#pragma once

#include "engine/core/engine.h"

namespace ember {

struct GemDeposit {
  static GemDeposit& Get() { return Engine::Get().Service<GemDeposit>(); }

  int gems = 0;
};

}  // namespace ember
