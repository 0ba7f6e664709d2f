/*
 * Counts presses of its button and pays 120,000 gems through Common. Count begins at 1, so the
 * sixth press makes it 7 and pays first.
 */
#include "editors/cheat_btn.h"

#include "data/shared/common.h"
#include "screens/controls/interactive_ui.h"

namespace ember {
namespace {

constexpr int kCountsPerGrant = 7;
constexpr int kGems = 120'000;

}  // namespace

void CheatBtn::Start() {
  object->Get<InteractiveUI>()->onPress.Add(*this, &CheatBtn::OnClick_Cheat);
}

void CheatBtn::OnClick_Cheat() {
  if (++Count % kCountsPerGrant == 0) CheatSuccess();
}

void CheatBtn::CheatSuccess() { Common::Reward({RewardKind::Gems, kGems, "Gem"}, false); }

}  // namespace ember
