/*
 * Turns the groups and rewards of a level into rows of text and back. On the way back, a text that
 * does not read as its number gives the default written beside it, so a row can become a record at
 * every stage of typing. The two directions have to match field by field, above all in the enemy's
 * ID, which is one more than the value behind its name.
 */
#include "editors/map/map_rows.h"

#include "editors/map/map_texts.h"

namespace ember::MapEditorContent {
namespace {

// Any integer may be typed or stored, so this wraps instead of overflowing.
int Shifted(int value, int by) { return static_cast<int>(int64_t{value} + by); }

// A text still equal to that of a new row means that no name was chosen. Comparing with `EW()`
// keeps this right if the default text changes.
std::string NoneForLabel(const EW& row, std::string EW::*name) {
  return row.*name == EW().*name ? "None" : row.*name;
}

BulletWay ConvertToBulletWay(const BW& row) {
  // A way with three unreadable texts is still written, as id 1, percent 100 and a pause of 0.1.
  return {.id = ReadInteger(row.id_str).value_or(1),
          .percent = ReadInteger(row.percent_str).value_or(100),
          .timeDelayAfter = ReadDecimal(row.timeDelay_str).value_or(0.1f)};
}

}  // namespace

std::optional<Vec2> EW::Start() const {
  const std::optional<float> x = ReadDecimal(column_str);
  const std::optional<float> y = ReadDecimal(row_str);
  // Both have to read. With an x of 3 and no y there is no start, though the record gets 3 and the
  // default y.
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

EnemyTypes convertToEmemyTypes(const EW& row) {
  // The value 4 is written as ID 5, and a text that does not read as 1.
  return {.ID = Shifted(ReadNameOrNumber(NamesOf(EnemyEnum{}), row.enemy_str).value_or(0), 1),
          .IdSprite = row.sprite_str,
          .Type = row.pathType_str,
          .PathName = NoneForLabel(row, &EW::path_name),
          .LoopName = NoneForLabel(row, &EW::loop_name),
          .MoveSpeedPath = ReadDecimal(row.path_str).value_or(0.1f),
          .MoveSpeedLoop = ReadDecimal(row.loop_str).value_or(0),
          .Amount = ReadInteger(row.number_str).value_or(1),
          .MoveDelay = ReadDecimal(row.delay_str).value_or(0.2f),
          .Timing = ReadDecimal(row.timing_str).value_or(0.1f),
          .column = ReadDecimal(row.column_str).value_or(kDefaultStart.x),
          .row = ReadDecimal(row.row_str).value_or(kDefaultStart.y),
          .BulletWay = ConvertEach(row.bws, ConvertToBulletWay),
          .ButletType = ReadNameOrNumber(NamesOf(BulletEnum{}), row.bulletType_str).value_or(0),
          .FireDelay = ReadDecimal(row.fireDelay_str).value_or(0.1f),
          .FireRate = ReadDecimal(row.fireRate_str).value_or(0.1f),
          .BulletSpeed = ReadDecimal(row.bulletSpeed_str).value_or(0.1f)};
}

RewardInfo convertToRewardInfo(const RW& row) {
  return {.id = static_cast<RewardKind>(ReadInteger(row.id_str).value_or(1)),
          .number = ReadInteger(row.number_str).value_or(1),
          .name = row.name_str};
}

EW convertToEW(const EnemyTypes& group) {
  // Undoes the shift, so ID 5 gives the name of 4 again.
  return {.enemy_str = NameOf(NamesOf(EnemyEnum{}), Shifted(group.ID, -1)),
          .number_str = std::to_string(group.Amount),
          .delay_str = TwoDecimals(group.MoveDelay),
          .timing_str = TwoDecimals(group.Timing),
          .pathType_str = group.Type,
          .path_str = TwoDecimals(group.MoveSpeedPath),
          .path_name = group.PathName,
          .loop_str = TwoDecimals(group.MoveSpeedLoop),
          .loop_name = group.LoopName,
          .sprite_str = group.IdSprite,
          .column_str = ShortDecimal(group.column),
          .row_str = ShortDecimal(group.row),
          .bws = ConvertEach(group.BulletWay, convertBulletWayToBW),
          .bulletType_str = NameOf(NamesOf(BulletEnum{}), group.ButletType),
          .bulletSpeed_str = TwoDecimals(group.BulletSpeed),
          .fireRate_str = TwoDecimals(group.FireRate),
          .fireDelay_str = TwoDecimals(group.FireDelay)};
}

BW convertBulletWayToBW(const BulletWay& way) {
  // Filled by position with three texts, so a change in the order of BW's fields would swap them
  // without an error.
  return {std::to_string(way.id), std::to_string(way.percent), TwoDecimals(way.timeDelayAfter)};
}

RW convertToRW(const RewardInfo& reward) {
  return {std::to_string(static_cast<int>(reward.id)), std::to_string(reward.number), reward.name};
}

std::vector<std::vector<EW>> convertToEWs(const std::vector<Wave>& waves) {
  // Waves and groups keep their order, so an index into the rows is also the index in the record.
  return ConvertEach(waves,
                     [](const Wave& wave) { return ConvertEach(wave.enemies, convertToEW); });
}

std::vector<RW> getListRewards(const std::vector<RewardInfo>& rewards) {
  return ConvertEach(rewards, convertToRW);
}

}  // namespace ember::MapEditorContent
