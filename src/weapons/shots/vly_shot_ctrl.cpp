/*
 * Plays a weapon's list of shots, one entry at a time. ShotCoroutine waits out the delay, has
 * PrepareList check the list, and then works on its own copy. It fires an entry, pauses, and moves
 * on in order or by a roll through EntryFor.
 */
#include "weapons/shots/vly_shot_ctrl.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ember {
namespace {

constexpr int kRolls = 100;

}  // namespace

void VlyShotCtrl::Start() {
  if (_StartOnAwake) StartShotRoutine(_StartOnAwakeDelay);
}

void VlyShotCtrl::StopShotRoutine() {
  StopAllRoutines();
  // The stopped routine never reaches the line that clears this.
  shooting_ = false;
}

Routine VlyShotCtrl::ShotCoroutine(float delay) {
  co_await Seconds(delay);
  // The list is checked first, so a refused one leaves the flag alone.
  if (!PrepareList() || std::exchange(shooting_, true)) co_return;
  playing_ = _ShotList;

  size_t index = 0;
  size_t shotsWithoutPause = 0;
  while (true) {
    // The remainder keeps the index inside the list when ListPercent is the longer of the two.
    if (_AtRandom) index = EntryFor(GameRandom().Range(0, kRolls), index) % playing_.size();
    const ShotInfo entry = playing_[index];
    if (entry._ShotObj) {
      entry._ShotObj->SetShotCtrl(*this);
      entry._ShotObj->Shot();
    }

    // The weights may never come round to an entry that pauses.
    if (entry._AfterDelay > 0 || ++shotsWithoutPause == playing_.size()) {
      shotsWithoutPause = 0;
      // Waits at least one fixed step, so the loop can't spin for ever within a frame.
      co_await Seconds(std::max(entry._AfterDelay, Time::kFixedDelta));
    }

    if (_AtRandom) continue;
    if (!_Loop && index + 1 == playing_.size()) break;
    index = (index + 1) % playing_.size();
  }
  shooting_ = false;
}

bool VlyShotCtrl::PrepareList() {
  if (_ShotList.empty()) {
    Log("Cannot shot because ShotList is not set.");
    return false;
  }
  const auto first = std::ranges::find_if(
      _ShotList, [](const ShotInfo& entry) { return entry._ShotObj != nullptr; });
  const bool hasShot = first != _ShotList.end();
  const bool hasPause =
      std::ranges::any_of(_ShotList, [](const ShotInfo& entry) { return entry._AfterDelay > 0; });

  if (hasShot) first->_ShotObj->isEnemy = isEnemy;
  if (!hasShot) Log("Cannot shot because all ShotObj of ShotList is not set.");
  if (!hasPause) Log("Cannot shot because all AfterDelay of ShotList is zero.");
  return hasShot && hasPause;
}

// Thresholds need not rise. Where their spans overlap, the last one wins.
size_t VlyShotCtrl::EntryFor(int roll, size_t previous) const {
  size_t chosen = previous;
  for (size_t k = 0; k < ListPercent.size(); ++k) {
    // With thresholds 50, 20 and 60, a roll of 30 fits entries 0 and 2, and 2 is chosen.
    if (roll <= ListPercent[k] && (k == 0 || roll > ListPercent[k - 1])) chosen = k;
  }
  return chosen;
}

void VlyShotCtrl::SetDamage(float damage) {
  for (const ShotInfo& entry : _ShotList) {
    // Bullets copy this when fired, so those in flight keep their old damage.
    if (entry._ShotObj) entry._ShotObj->dame = damage;
  }
}

}  // namespace ember
