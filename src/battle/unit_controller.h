// The battle's register of who is on the field: the player's ship, the live enemies and the parents
// under which things are spawned. It also holds the paths, the shot templates and the level's
// waves, ready to spawn. It wakes after the pool and the playfield, and before GameController.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemies/base_enemy.h"
#include "data/records/level.h"
#include "data/tables/tables.h"
#include "engine/core/catalog.h"
#include "engine/motion/tween_path.h"

namespace ember {

class PlayerAircraft;

// The level whose waves the chosen battle flies: an endless stage's, or the campaign's level.
std::shared_ptr<const Level> PlayedLevel();

class UnitController : public Component {
 public:
  // The enemies' shots are the templates of this folder whose names have this beginning, numbered
  // from 1 in the order in which they were added. The folder's other templates shift no number.
  static constexpr std::string_view kShotFolder = "BulletPatterns";
  static constexpr std::string_view kShotPrefix = "Shot";
  // As the name of a path or a loop.
  static constexpr std::string_view kNoPath = "None";

  static inline Ref<UnitController> Instance;

  Ref<PlayerAircraft> SamplePlayer;
  Ref<Object> SpawnField;  // At the world's origin.
  Ref<Object> SquadField;  // Sways from side to side.
  float squadMoveSpeed = 1;

  std::map<std::string, PathAsset, std::less<>> movePatterns;  // Paths and loops alike.
  std::vector<const Template*> buttletPatterns;
  std::vector<ListEnemyStats> loadedEnemyStats;
  // By wave and group. A group that cannot be played has been reported and left out.
  std::vector<std::vector<BaseEnemyData>> lsAllEnemy;
  // Every enemy on the field, oldest first. A hit can shorten it: see ForEachEnemy.
  std::vector<Ref<BaseEnemy>> lsObjInSquad;
  std::shared_ptr<const Level> levelData;

  // SpawnField, or the scene's root where there is no battle.
  static Object* Field() { return Instance ? Instance->SpawnField.Get() : nullptr; }
  static std::vector<const Template*> ShotTemplates();

  void Awake() override;

  void GetDataFromConfig(const Level& level);
  BaseEnemyData& WaveRandom(int wave, int group) { return lsAllEnemy.at(wave).at(group); }
  // Null for an unknown name.
  const PathAsset* FindPath(std::string_view name) const;

  // Takes it off the live list, if it is there.
  void UpdateObjectCount(const BaseEnemy& enemy);
  void CheckStageState();
  bool IsStageClearInEndless() const { return lsObjInSquad.empty(); }
  bool CheckEnemyInStage() const;
  // An enemy on the screen, the one at `index` if it is; null when there is none.
  Object* CheckInStage(int index) const;

  // Visits those who are on the list now. The visitor may kill them.
  template <class Visitor>
  void ForEachEnemy(Visitor&& visit) {
    const size_t first = visiting_.size();
    visiting_.insert(visiting_.end(), lsObjInSquad.begin(), lsObjInSquad.end());
    for (size_t i = first, end = visiting_.size(); i < end; ++i) {
      if (BaseEnemy* enemy = visiting_[i]) visit(*enemy);
    }
    visiting_.resize(first);
  }

  // Leaves the gold of a destroyed enemy; anything else leaves nothing.
  void CheckForDrop(const Object& destroyed);
  void BomPower();

 private:
  void LoadLibraries();
  Routine SwaySquad();
  bool CheckGroup(EnemyTypes& group) const;
  BaseEnemyData DataOf(const EnemyTypes& group) const;

  std::vector<Ref<BaseEnemy>> visiting_;
};

}  // namespace ember
