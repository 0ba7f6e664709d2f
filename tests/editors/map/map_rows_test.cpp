/*
 * Checks how rows of text in the map editor turn into enemy records and back. The conversions run
 * in both directions, so a record that is written as a row and read again has to give the same
 * numbers. Whole records are compared as JSON text, which covers the written fields in one
 * expectation, while the number readers and the rounding are tried by themselves.
 */
#include "editors/map/map_rows.h"

#include <gtest/gtest.h>

#include <climits>

#include "battle/enemies/base_enemy.h"
#include "editors/map/map_texts.h"
#include "engine/storage/json.h"

namespace ember::MapEditorContent {
namespace {

TEST(MapRows, UntouchedRowsTakeTheDefaults) {
  const EnemyTypes group{.ID = 1,
                         .IdSprite = "Image",
                         .Type = "Path",
                         .PathName = "None",
                         .LoopName = "None",
                         .MoveSpeedPath = 0.1f,
                         .Amount = 1,
                         .MoveDelay = 0.2f,
                         .Timing = 0.1f,
                         .row = 13,
                         .BulletWay = {{1, 100, 0.1f}},
                         .FireDelay = 0.1f,
                         .FireRate = 0.1f,
                         .BulletSpeed = 0.1f};
  EXPECT_EQ(WriteJson(convertToEmemyTypes({.bws = {BW()}})), WriteJson(group));
  EXPECT_EQ(WriteJson(convertToRewardInfo({})), R"({"id":1,"number":1,"name":"name"})");
}

// A number in text is a place counted from zero and the ID is one more, so "7" gives 8, and "24"
// gives 25 although the list ends at 19. Names are matched by case: "boss01" is unknown and falls
// back to 1.
TEST(MapRows, KindsAreExactNamesOrAnyNumber) {
  const std::pair<const char*, int> cases[] = {{"Boss01", 12}, {"7", 8}, {"boss01", 1}, {"24", 25}};
  for (const auto& [text, id] : cases) {
    EXPECT_EQ(convertToEmemyTypes({.enemy_str = text}).ID, id) << text;
  }
  // INT_MIN less one does not fit an int, yet it must come back unchanged like the rest.
  for (const int id : {1, 19, 25, 0, INT_MIN, INT_MAX}) {
    const EnemyTypes back = convertToEmemyTypes(convertToEW({.ID = id, .ButletType = id}));
    EXPECT_EQ(back.ID, id);
    EXPECT_EQ(back.ButletType, id);
  }
}

// Levels are written with these names, so a kind added to the battle must not move them.
TEST(MapRows, KindNamesFollowTheBattlesKinds) {
  const std::pair<int, const char*> cases[] = {{enemy_id::kDart, "CamTu"},
                                               {enemy_id::kGunship, "Tiemkich"},
                                               {enemy_id::kTurret, "Locot"},
                                               {enemy_id::kBeamDiver, "TenLua"},
                                               {enemy_id::kRocketBattery, "Enemies6"},
                                               {enemy_id::kFortress, "Enemies11"},
                                               {enemy_id::kFirstBoss, "Boss01"},
                                               {enemy_id::kFirstBoss + 7, "Boss08"}};
  for (const auto& [id, name] : cases) {
    EXPECT_EQ(convertToEW({.ID = id}).enemy_str, name) << id;
  }
  EXPECT_EQ(KindCount(EnemyEnum{}), 19);
  // Past the list, a kind is written as its place.
  EXPECT_EQ(convertToEW({.ID = enemy_id::kFirstBoss + 8}).enemy_str, "19");
}

TEST(MapRows, NumbersAreReadWholeOrNotAtAll) {
  EXPECT_EQ(ReadInteger(" +12 "), 12);
  EXPECT_EQ(ReadDecimal("-.5"), -0.5f);
  for (const char* text : {"", " ", "+-1", "1 2", "1x", "1,5", "nan", "inf", "1e99", "../1"}) {
    // Both readers return an optional, so one that took even a part of the text, such as the 1 of
    // "1x", would fail here.
    EXPECT_FALSE(ReadInteger(text) || ReadDecimal(text)) << text;
  }
  EXPECT_FALSE(ReadInteger("1.5") || ReadInteger("99999999999"));
}

TEST(MapRows, TimesAreRoundedAndPlacesAreNot) {
  // 0.125 is an exact tie and the float nearest -1.005 lies slightly closer to zero, so printf
  // rounding would give 0.12 and -1.00. The expected texts round away from zero instead.
  const EW row = convertToEW(
      {.MoveSpeedPath = 4, .MoveDelay = 0.125f, .Timing = -1.005f, .column = 0.125f, .row = 13});
  EXPECT_EQ(row.path_str, "4.00");
  EXPECT_EQ(row.delay_str, "0.13");
  EXPECT_EQ(row.timing_str, "-1.01");
  EXPECT_EQ(row.column_str, "0.125");
  EXPECT_EQ(row.row_str, "13");
}

}  // namespace
}  // namespace ember::MapEditorContent
