#include "data/saves/drone_order.h"

#include <utility>

#include "data/records/player_data.h"

namespace ember {
namespace {

// The kinds that traded places: the Mender's old one and the Crescent's, which is the Mender's now.
constexpr int kFirstKind = 5;
constexpr int kSecondKind = 6;

// A slot holds a kind's number, one above the kind.
constexpr int NumberOf(int kind) { return kind + 1; }

std::vector<int> DronesOf(const PlayerData& player) {
  std::vector<int> drones(player.ListDrone.begin(), player.ListDrone.end());
  drones.insert(drones.end(), player.currentDrone.begin(), player.currentDrone.end());
  return drones;
}

}  // namespace

void TurnDrones(PlayerData& player) {
  std::swap(player.ListDrone[kFirstKind], player.ListDrone[kSecondKind]);
  for (int& number : player.currentDrone) {
    if (number == NumberOf(kFirstKind)) {
      number = NumberOf(kSecondKind);
    } else if (number == NumberOf(kSecondKind)) {
      number = NumberOf(kFirstKind);
    }
  }
}

void TurnCounts(std::vector<int>& countsPerKind) {
  // No counts are kept yet; a short list counts the kinds it lacks as never upgraded.
  if (countsPerKind.empty()) return;
  if (countsPerKind.size() <= kSecondKind) countsPerKind.resize(kSecondKind + 1);
  std::swap(countsPerKind[kFirstKind], countsPerKind[kSecondKind]);
}

void SettleDroneOrder(PlayerData& player, DroneOrderNote& note, bool startedBefore,
                      DroneOrderFiles& files) {
  if (note.order == DroneOrderNote::kCurrentOrder) return;
  if (note.turned.empty()) {
    if (!startedBefore) {
      note.order = DroneOrderNote::kCurrentOrder;
      return;
    }
    DroneOrderNote turning = note;
    TurnCounts(turning.upgradeCounts);
    TurnDrones(player);
    turning.turned = DronesOf(player);
    TurnDrones(player);
    if (!files.WriteNote(turning)) return;
    note = std::move(turning);
  }

  // A start that was killed after writing the player file finds the turned drones in it.
  if (DronesOf(player) != note.turned) {
    TurnDrones(player);
    if (!files.WritePlayer()) {
      TurnDrones(player);
      return;
    }
  }
  const DroneOrderNote current{.order = DroneOrderNote::kCurrentOrder,
                               .upgradeCounts = note.upgradeCounts};
  if (!files.WriteNote(current)) {
    // Saved in this order, the player would no longer match the note.
    TurnDrones(player);
    return;
  }
  note = current;
}

}  // namespace ember
