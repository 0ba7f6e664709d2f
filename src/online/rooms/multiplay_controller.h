// Runs the simulated opponents of a room's battle, for a battle that starts them while it is being
// played. None does at present: a room is an ordinary battle.
#pragma once

#include <span>
#include <vector>

#include "online/rooms/player_ai.h"

namespace ember {

class MultiplayController : public Component {
 public:
  static inline Ref<MultiplayController> Instance;

  std::vector<Ref<PlayerAI>> Players;
  int numCurrentPlayers = 0;  // Still in the match.

  void Awake() override { Instance = this; }
  // The room ends with its battle.
  void OnDestroy() override;

  void StartMultiplay(const PlayerAircraftData& playerData);
  void ReflectPlayerScore(int gain);
  void ReflectPlayerWave(int wave);
  void EliminatePlayer();
  bool PlayerWins(int score, int unitsDestroyed) const;

 private:
  std::span<const Ref<PlayerAI>> Opponents() const { return {Players.data(), started_}; }

  size_t started_ = 0;
};

}  // namespace ember
