// The Mender was once drone kind 5 and the Crescent kind 6; they have traded places since. A data
// folder saved before then holds the two by their old kinds, in the player's levels and slots and
// in the hangar's upgrade counts, and is turned round once, as the game starts.
//
// The levels and slots live in the player file, the counts and the note of the order in the
// settings file, and a kill between two writes must leave nothing turned twice. So the note passes
// through three states, each reached by replacing one file whole:
//
//   old order   no note: whatever the folder holds is in the old order
//   turning     the counts are turned, and `turned` holds the drones as the turn wrote them; the
//               player file holds those, or still the old order if it is anything else
//   current     all of it is in this order
//
// Old order to turning is one write of the settings, the player file next, then current. While the
// note says turning, the player in memory is kept in the old order, so that no later save can leave
// a player file that neither order explains.
#pragma once

#include <vector>

namespace ember {

struct PlayerData;

struct DroneOrderNote {
  static constexpr int kOldOrder = 0;
  static constexpr int kCurrentOrder = 1;

  int order = kOldOrder;
  std::vector<int> turned;         // ListDrone and then currentDrone; empty unless turning
  std::vector<int> upgradeCounts;  // the hangar's count per kind
};

// Where the turn keeps what it has done. Each write replaces its file whole, waits for the disk and
// says whether it did.
class DroneOrderFiles {
 public:
  virtual ~DroneOrderFiles() = default;
  // The note and the counts, in the settings file.
  virtual bool WriteNote(const DroneOrderNote& note) = 0;
  // The player being settled, as it stands, in the player file.
  virtual bool WritePlayer() = 0;
};

// Brings `player` and `note`, as loaded, to the current order, writing what changes.
// `startedBefore` says that an earlier start left the folder: without it there is nothing to turn,
// and the note is only set in memory, to reach the disk with the settings of the first start. A
// write that fails leaves the turn to the next start, and `player` in the order that the files
// record.
void SettleDroneOrder(PlayerData& player, DroneOrderNote& note, bool startedBefore,
                      DroneOrderFiles& files);

// Trades the two kinds' places in a player's levels and slots, and in a list of counts per kind.
void TurnDrones(PlayerData& player);
void TurnCounts(std::vector<int>& countsPerKind);

}  // namespace ember
