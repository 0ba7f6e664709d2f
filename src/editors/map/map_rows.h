// A level as the map editor holds it: rows of text, so that anything may be typed, and only the
// conversion to records decides what it means. A new row holds the labels of its fields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/level.h"
#include "engine/core/math.h"

namespace ember::MapEditorContent {

// A bullet way.
struct BW {
  std::string id_str = "id";
  std::string percent_str = "percent";
  std::string timeDelay_str = "delay";
};

// A group of enemies.
struct EW {
  std::string enemy_str = "Enemy";
  std::string number_str = "Number";
  std::string delay_str = "Delay";
  std::string timing_str = "Timing";
  std::string pathType_str = "Path";
  std::string path_str = "PathSpeed";
  std::string path_name = "PathName ";
  std::string loop_str = "LoopSpeed";
  std::string loop_name = "LoopName";
  std::string sprite_str = "Image";
  std::string column_str = "Column(-4,4)";
  std::string row_str = "Row(13)";
  std::vector<BW> bws;
  std::string bulletType_str = "BulletType";
  std::string bulletSpeed_str = "BulletSpeed";
  std::string fireRate_str = "FireRate";
  std::string fireDelay_str = "FireDelay";

  EW Clone() const { return *this; }
  bool IsBoss() const { return enemy_str.find("Boss") != std::string::npos; }
  // Nothing until both the column and the row are numbers.
  std::optional<Vec2> Start() const;
};

// A reward.
struct RW {
  std::string id_str = "id";
  std::string number_str = "number";
  std::string name_str = "name";
};

inline constexpr Vec2 kDefaultStart{0, 13};

// A text that does not read takes the default of its field.
EnemyTypes convertToEmemyTypes(const EW& row);
RewardInfo convertToRewardInfo(const RW& row);

EW convertToEW(const EnemyTypes& group);
BW convertBulletWayToBW(const BulletWay& way);
RW convertToRW(const RewardInfo& reward);
std::vector<std::vector<EW>> convertToEWs(const std::vector<Wave>& waves);
std::vector<RW> getListRewards(const std::vector<RewardInfo>& rewards);

template <class From, class Convert>
auto ConvertEach(const std::vector<From>& items, Convert convert) {
  std::vector<std::invoke_result_t<Convert, const From&>> converted;
  converted.reserve(items.size());
  for (const From& item : items) converted.push_back(convert(item));
  return converted;
}

}  // namespace ember::MapEditorContent
