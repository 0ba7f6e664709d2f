// The map editor's document: one level as rows of text, the operations on its file, and a preview
// object for each row of the wave on screen (path_preview.cpp). MapInterface draws its controls.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editors/map/map_texts.h"
#include "editors/map/move_obj_item.h"
#include "engine/core/catalog.h"

namespace ember::MapEditorContent {

class MapEditor : public Component {
 public:
  // For `currentWave`, and for `gameType` while it is being chosen.
  static constexpr int kNone = -1;

  struct Notice {
    std::string text;
    bool isFailure = false;
  };

  static inline Ref<MapEditor> main;

  const Template* path_pref = nullptr;
  Ref<Object> parentPool;

  // The names that the choosers offer.
  const std::vector<std::string> enemy_str =
      FirstNames(NamesOf(EnemyEnum{}), KindCount(EnemyEnum{}));
  const std::vector<std::string> gameType_str = FirstNames(NamesOf(Game_Type{}), 3);
  const std::vector<std::string> path_str = FirstNames(NamesOf(PathEnum{}), 26);
  const std::vector<std::string> loop_str = FirstNames(NamesOf(LoopEnum{}), 20);
  const std::vector<std::string> bullet_str = FirstNames(NamesOf(BulletEnum{}), 6);
  const std::vector<std::string> pathType_str = FirstNames(NamesOf(PathTypeEnum{}), 3);

  std::string str_level = "Level";
  std::string str_gameType = "Campaign";
  int gameType = 0;
  std::string str_Boss = "Boss";
  std::string str_waveBoss = "WaveBoss";
  std::string column_b_str = "XBoss(0)";
  std::string row_b_str = "YBoss(20)";
  std::string LoopName_b = "BossLoopName";
  std::string speedBoss_str = "BossSpeed";
  std::vector<RW> rws;
  std::vector<std::vector<EW>> ews;
  int currentWave = kNone;

  std::optional<Level> myLevel;  // The record that was last saved or loaded.
  Notice notice;                 // How that went.

  std::map<std::string, PathAsset, std::less<>> movePatterns;
  std::map<std::string, Ref<MoveObjItem>> pathInstances;  // By row key.

  void Awake() override;
  void Start() override;

  // The first three do nothing unless `str_level` is an integer.
  void SaveLevel();
  void LoadMap() { Load(); }
  // Flies what is stored, and not unsaved edits.
  void TestLevel();
  // Keeps the boss texts and the clipboards.
  void Reset();

  std::vector<Wave> GetEnemyTypes() const;
  std::vector<RewardInfo> GetRewardInfos() const;

  int count() const { return static_cast<int>(ews.size()); }
  int count_enemy() const { return HasWave() ? static_cast<int>(ews[currentWave].size()) : 0; }
  bool HasWave() const { return currentWave >= 0 && currentWave < count(); }

  // These leave the preview as it is, until the wave is shown anew.
  void CopyWave() { waveCopy = Rows(); }
  void PasteWave() { Rows() = waveCopy; }
  void DeleteWave();
  void CopyRow(int index);
  // Empties the clipboard. A row is not pasted at the index from which it was copied.
  void PasteRow(int index);
  void DeleteRow(int index) { Rows().erase(Rows().begin() + index); }

  void AddWave();
  void ShowWave(int wave);
  void AddNewEnemy(int index);

  // The preview. A row that has no object is left alone.
  void onUpdateEnemy(int index);
  void onUpdateWave();
  void RefreshAll() { onUpdateWave(); }
  void onToggleWaypoints(bool shown, int index);
  void onToggleWaypointsAll(bool shown);
  // Rows get their objects as far as the first boss.
  void onLoadListPathObject();
  void destroyPref();
  MoveObjItem* PreviewOf(int index) const;

  // Only while there is a wave.
  std::vector<EW>& Rows() { return ews[currentWave]; }

 private:
  enum class Found { Nothing, Unreadable, Level };

  Found Load();
  void Show(const Level& level);
  Level ToRecord() const;
  void Report(std::string failure);

  std::string KeyOf(int index) const;
  MoveObjItem& getPath(Vec2 position);
  MoveObjItem& getPoolPath(Vec2 position);
  MoveObjItem& AddPathModel(Vec2 position, const std::string& key);
  void CreateEmptyEnemy(const std::string& key);
  void CreateEnemy(const EW& row, const std::string& key);
  MoveObjItem& LoadEnemyPath(Vec2 position, const std::string& key, const EW& row);
  void UpdatePathModel(MoveObjItem& item, const std::string& key, const EW& row);
  void PlacePaths(MoveObjItem& item, const EW& row);
  void Register(const std::string& key, MoveObjItem& item);

  std::vector<EW> waveCopy;
  std::optional<EW> currentCopyId;
  int iCurrentCopy = kNone;
};

}  // namespace ember::MapEditorContent
