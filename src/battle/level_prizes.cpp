/*
 * Scales a base amount that grows with level + 1 by the mode's share, or by a fixed quarter on a
 * replay, and drops the fraction.
 */
#include "battle/level_prizes.h"

#include "data/tables/level_data_controller.h"

namespace ember {
namespace {

constexpr int kGoldPerLevel = 500;
constexpr int kDronePiecesPerLevel = 5;
constexpr float kReplayShare = 0.25f;

float Factor(ModeLevelConfig::Factors ModeLevelConfig::*factors, GameMode mode) {
  return (LevelDataController::Instance->modeLevel.*factors)[static_cast<int>(mode)];
}

}  // namespace

int LevelPrizes::Gold(int collected, float bonusPercent) const {
  const float share = isReplay ? kReplayShare : Factor(&ModeLevelConfig::z, mode);
  // Level 1 on a replay with 40 collected: 0.25 * 1000 + 40 = 290, and a 50 percent bonus makes
  // 435.
  const float earned = share * ((level + 1) * kGoldPerLevel) + collected;
  return static_cast<int>(earned * (1 + bonusPercent / 100));
}

int LevelPrizes::DronePieces() const {
  const float share = isReplay ? kReplayShare : Factor(&ModeLevelConfig::n, mode);
  return static_cast<int>(share * ((level + 1) * kDronePiecesPerLevel));
}

int LevelPrizes::ShipPieces(int listed) const {
  return static_cast<int>(Factor(&ModeLevelConfig::o, mode) * listed);
}

}  // namespace ember
