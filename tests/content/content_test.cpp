// The shipped levels, templates and rigs name only what exists, and leave nothing out of reach.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "battle/unit_controller.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/world.h"
#include "engine/motion/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/storage/resources.h"
#include "support/game_test.h"

namespace ember {
namespace {

// The field of the narrowest screen, under the HUD and over the ship's lowest place.
constexpr Rect kWithinFire{{-3.85f, -6}, {3.85f, 7.8f}};

class Content : public GameTest {
 protected:
  // A battle, for its paths and shots.
  void SetUp() override { PLAY("battle campaign 1 easy"); }

  static std::vector<std::pair<std::string, Level>> Records(std::string_view folder) {
    std::vector<std::pair<std::string, Level>> records;
    for (int number = 1;; ++number) {
      const std::string name = fmt::format("{}/{}", folder, number);
      if (!Engine::Get().Resources().Load(name)) return records;
      records.emplace_back(name, Engine::Get().Resources().LoadRecord<Level>(name).value());
    }
  }

  static void ForEachGroup(const std::function<void(const EnemyTypes&)>& visit) {
    for (const char* folder : {"Map", "EndLess"}) {
      for (const auto& [name, level] : Records(folder)) {
        for (size_t wave = 0; wave < level.waves.size(); ++wave) {
          SCOPED_TRACE(fmt::format("{}, wave {}", name, wave + 1));
          for (const EnemyTypes& group : level.waves[wave].enemies) {
            if (group.ID < enemy_id::kFirstBoss) visit(group);
          }
        }
      }
    }
  }

  static const UnitController& Units() { return *UnitController::Instance; }

  // The waypoints among which a group stays once it has come in.
  static std::vector<Vec2> HauntOf(const EnemyTypes& group) {
    Vec2 start{group.column, group.row};
    if (group.ID == enemy_id::kRocketBattery || group.ID == enemy_id::kTwinGuns) {
      start.x -= start.x >= 0 ? 2 : -2;
    }
    PathAsset entry = Units().movePatterns.at(group.PathName);
    entry.StartAt(start);
    if (group.LoopName == UnitController::kNoPath) return {entry.wps.back()};
    PathAsset loop = Units().movePatterns.at(group.LoopName);
    loop.StartAt(entry.wps.back());
    return loop.wps;
  }
};

TEST_F(Content, LevelsNameWhatExistsAndUseAllOfIt) {
  // The bosses' templates name their own way in, and "stay" is the wave editor's.
  std::set<std::string> paths = {"Path26", "stay", std::string(UnitController::kNoPath)};
  std::set<int> kinds, shots;
  ForEachGroup([&](const EnemyTypes& group) {
    EXPECT_TRUE(FindSprite(group.IdSprite)) << group.IdSprite;
    EXPECT_GT(group.Amount, 0);
    kinds.insert(group.ID);
    paths.insert({group.PathName, group.LoopName});
    for (const BulletWay& way : group.BulletWay) {
      EXPECT_GT(way.timeDelayAfter * group.BulletSpeed, 0);
      shots.insert(way.id);
    }
  });
  const auto campaign = Records("Map");
  EXPECT_EQ(campaign.size(), Global::Instance->MAX_LEVEL);
  for (const auto& [name, level] : campaign) {
    if (level.EndsWithBoss()) paths.insert(level.LoopName_b);
    for (const RewardInfo& reward : level.Reward) EXPECT_TRUE(FindSprite(reward.name)) << name;
  }

  std::set<std::string> known = {std::string(UnitController::kNoPath)};
  for (const auto& [name, path] : Units().movePatterns) known.insert(name);
  EXPECT_THAT(paths, testing::ContainerEq(known));
  const auto isOneTo = [](const std::set<int>& numbers, size_t last) {
    return numbers.size() == last && *numbers.begin() == 1 &&
           *numbers.rbegin() == std::ssize(numbers);
  };
  EXPECT_TRUE(isOneTo(kinds, Units().loadedEnemyStats.size())) << testing::PrintToString(kinds);
  EXPECT_TRUE(isOneTo(shots, Units().buttletPatterns.size())) << testing::PrintToString(shots);
}

TEST_F(Content, EveryGroupLeavesOrStaysWithinThePlayersFire) {
  ForEachGroup([](const EnemyTypes& group) {
    const bool dives = Units().loadedEnemyStats.at(group.ID - 1).Type == enemy_type::kDives;
    const bool exits = group.Type == "PathFollow" && group.LoopName != UnitController::kNoPath;
    if (dives || exits || group.Type == "Path") return;
    // Only the two guns of a twin-gun unit can be hit.
    const float reach = group.ID == enemy_id::kTwinGuns ? 1.6f : 0;
    for (const float x : {-reach, reach}) {
      EXPECT_TRUE(std::ranges::any_of(
          HauntOf(group), [x](Vec2 point) { return kWithinFire.Contains(point + Vec2(x, 0)); }))
          << group.IdSprite << " at " << group.column;
    }
  });
}

TEST_F(Content, EveryEndlessStageIsLongEnoughForItsMissionAndHasBosses) {
  const auto stages = Records("EndLess");
  EXPECT_EQ(stages.size(), 5);
  for (const auto& [name, stage] : stages) {
    EXPECT_GE(stage.waves.size(), 40) << name;
    EXPECT_GE(stage.waves.back().enemies.at(0).ID, enemy_id::kFirstBoss) << name;
  }
}

// A sprite, rig, skin, animation or sound that is asked for and missing is reported.
TEST_F(Content, EveryTemplateAndRigFindsWhatItNames) {
  testing::internal::CaptureStderr();
  Object& asleep = UnitController::Field()->AddChild("Shelf");
  asleep.SetActive(false);
  for (const Template& source : Engine::Get().Catalog().Templates()) {
    World::Get().Instantiate(source, &asleep);
  }
  for (const Skeleton* rig : asleep.GetAllInChildren<Skeleton>()) {
    const std::string& first = rig->startingAnimation;
    EXPECT_TRUE(first.empty() || rig->HasAnimation(first)) << rig->object->name << ": " << first;
  }
  for (const auto& file : std::filesystem::directory_iterator(DefaultAssetsFolder() / "rigs")) {
    const RigAsset& asset = LoadRig(file.path().stem().string());
    EXPECT_THAT(asset.sprites, testing::Each(testing::NotNull())) << asset.name;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Content, EveryDecorationIsDrawn) {
  for (const ListMapConfig& sector : LevelDataController::Instance->lsBackgroundConfig.Maps) {
    for (const MapConfig& each : sector.MapIndex) EXPECT_TRUE(FindSprite(each.name)) << each.name;
  }
}

}  // namespace
}  // namespace ember
