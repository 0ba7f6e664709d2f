// The shipped levels, templates and rigs name only what exists, leave nothing out of reach, and
// have a battle load with its scene the pictures that it draws.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/enemies/enemy_looks.h"
#include "battle/unit_controller.h"
#include "content/scenes/battle/cast.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/records/character_data.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/world.h"
#include "engine/motion/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "screens/pages/page_names.h"
#include "support/game_test.h"
#include "weapons/object_pool.h"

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

  // Every atlas that a unit of the kind, painted so, can draw from: its hull and its guns.
  static std::set<std::string> AtlasesWornBy(int kind, const std::string& livery) {
    auto* unit = ObjectPool::Spawn<BaseEnemy>(fmt::format("EnemyRetro{:02}", kind));
    EXPECT_NE(unit, nullptr) << kind;
    if (unit == nullptr) return {};
    unit->SetUp({.ID = kind, .IdSprite = livery});
    std::set<std::string> atlases;
    for (const SpriteRenderer* picture : unit->object->GetAllInChildren<SpriteRenderer>()) {
      if (picture->sprite != nullptr) atlases.insert(picture->sprite->page->atlas);
    }
    for (const Livery* livery : unit->object->GetAllInChildren<Livery>()) {
      for (const Livery::Match& match : livery->matches) {
        for (const Sprite* sprite : {match.hull, match.fitting}) {
          if (sprite != nullptr) atlases.insert(sprite->page->atlas);
        }
      }
    }
    ObjectPool::Recycle(*unit);
    return atlases;
  }
};

TEST_F(Content, LevelsNameWhatExistsAndUseAllOfIt) {
  // The bosses' templates name their own way in, and "stay" is the wave editor's.
  std::set<std::string> paths = {"Path26", "stay", std::string(UnitController::kNoPath)};
  std::set<int> kinds, shots;
  ForEachGroup([&](const EnemyTypes& group) {
    EXPECT_TRUE(FindSprite(group.IdSprite)) << group.IdSprite;
    EXPECT_GT(group.Amount, 0);
    EXPECT_TRUE(Engine::Get().Catalog().FindTemplate(fmt::format("EnemyRetro{:02}", group.ID)));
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

// A wave's shape: who flies it, along what and with which guns, whatever the numbers.
using WaveShape =
    std::multiset<std::tuple<int, std::string, std::string, std::string, std::vector<int>>>;

WaveShape ShapeOf(const Wave& wave) {
  WaveShape shape;
  for (const EnemyTypes& group : wave.enemies) {
    std::vector<int> shots;
    for (const BulletWay& way : group.BulletWay) shots.push_back(way.id);
    shape.emplace(group.ID, group.PathName, group.LoopName, group.Type, std::move(shots));
  }
  return shape;
}

TEST_F(Content, NoTwoLevelsFlyTheSameWavesWithOtherNumbers) {
  const auto campaign = Records("Map");
  std::vector<std::set<WaveShape>> shapes;
  for (const auto& [name, level] : campaign) {
    shapes.emplace_back();
    for (const Wave& wave : level.waves) shapes.back().insert(ShapeOf(wave));
  }
  for (size_t a = 0; a < shapes.size(); ++a) {
    for (size_t b = a + 1; b < shapes.size(); ++b) {
      std::vector<WaveShape> shared;
      std::ranges::set_intersection(shapes[a], shapes[b], std::back_inserter(shared));
      const size_t fewer = std::min(shapes[a].size(), shapes[b].size());
      EXPECT_LE(2 * shared.size(), fewer)
          << campaign[a].first << " and " << campaign[b].first << " share " << shared.size();
    }
  }
}

// The first level shows the basics; after it, each level brings at most one thing to learn.
TEST_F(Content, NewEnemiesAndShotsArriveOneAtATime) {
  std::set<int> seenKinds, seenShots;
  for (const auto& [name, level] : Records("Map")) {
    std::set<int> kinds, shots;
    for (const Wave& wave : level.waves) {
      for (const EnemyTypes& group : wave.enemies) {
        if (!seenKinds.contains(group.ID)) kinds.insert(group.ID);
        for (const BulletWay& way : group.BulletWay) {
          if (!seenShots.contains(way.id)) shots.insert(way.id);
        }
      }
    }
    if (!seenKinds.empty()) {
      EXPECT_LE(kinds.size() + shots.size(), 1u)
          << name << " brings kinds " << testing::PrintToString(kinds) << " and shots "
          << testing::PrintToString(shots);
    }
    seenKinds.merge(kinds);
    seenShots.merge(shots);
  }
}

// Whatever a table names as an icon: a reward's picture, or a shop tile's.
void CollectIcons(const nlohmann::json& value, std::set<std::string>& icons) {
  if (value.is_object()) {
    const bool isReward = value.contains("id") && value.contains("number") &&
                          value.contains("name") && value["name"].is_string();
    if (isReward) icons.insert(value["name"].get<std::string>());
    if (value.contains("nameIcon")) icons.insert(value["nameIcon"].get<std::string>());
  }
  if (value.is_structured()) {
    for (const auto& each : value) CollectIcons(each, icons);
  }
}

TEST_F(Content, EveryIconThatATableNamesIsDrawn) {
  std::vector<std::string> folders = {"Stats", "EndLess", "Map"};
  const auto stats = Engine::Get().Resources().Root() / "Stats";
  for (const auto& entry : std::filesystem::directory_iterator(stats)) {
    if (entry.is_directory()) folders.push_back("Stats/" + entry.path().filename().string());
  }
  std::map<std::string, std::string> iconsAndWhere;
  for (const std::string& folder : folders) {
    for (const TextAsset& table : Engine::Get().Resources().LoadAll(folder)) {
      if (table.file.extension() != ".txt") continue;
      std::set<std::string> icons;
      CollectIcons(nlohmann::json::parse(table.text), icons);
      for (const std::string& icon : icons) iconsAndWhere.emplace(icon, folder + "/" + table.name);
    }
  }
  // Every kind of reward is among them, so the walk has found the tables.
  EXPECT_GE(iconsAndWhere.size(), 12u);
  for (const auto& [icon, where] : iconsAndWhere)
    EXPECT_TRUE(FindSprite(icon)) << icon << " in " << where;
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

bool HasBoss(int number) {
  return Engine::Get().Catalog().FindTemplate(fmt::format("Boss0{}", number)) != nullptr;
}

// Eight sectors of ten, each closed by a boss of its own and by no other.
TEST_F(Content, EachSectorEndsWithItsOwnBoss) {
  for (const auto& [name, level] : Records("Map")) {
    const int number = std::stoi(name.substr(name.find('/') + 1));
    EXPECT_EQ(level.EndsWithBoss(), number % 10 == 0) << name;
    if (level.EndsWithBoss()) {
      EXPECT_EQ(level.Boss, number / 10) << name;
      EXPECT_TRUE(HasBoss(level.Boss)) << name;
    }
  }
}

TEST_F(Content, EveryEndlessStageIsLongEnoughForItsMissionAndHasBosses) {
  const auto stages = Records("EndLess");
  EXPECT_EQ(stages.size(), 5);
  for (const auto& [name, stage] : stages) {
    EXPECT_GE(stage.waves.size(), 40) << name;
    EXPECT_GE(stage.waves.back().enemies.at(0).ID, enemy_id::kFirstBoss) << name;
    for (const Wave& wave : stage.waves) {
      const int id = wave.enemies.at(0).ID;
      if (id >= enemy_id::kFirstBoss) {
        EXPECT_TRUE(HasBoss(id - enemy_id::kFirstBoss + 1)) << name;
      }
    }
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
  // The sounds are looked up as the table of them is made.
  asleep.Add<UISfxController>();
  // Each ship wears a skin for each class.
  for (int ship = 1; ship <= kShipCount; ++ship) {
    auto& figure = asleep.AddChild("Figure").Add<Skeleton>(fmt::format("ship{}", ship));
    for (int shipClass = 1; shipClass <= kShipClassCount; ++shipClass) {
      figure.SetSkin(fmt::format("{}-{}", ship, shipClass));
    }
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

// A battle loads with its scene the pictures of every enemy that its waves bring.
TEST_F(Content, EveryLevelLoadsThePicturesOfAllTheEnemiesItsWavesBring) {
  std::map<std::pair<int, std::string>, std::set<std::string>> worn;
  for (const auto& [folder, type] :
       {std::pair{"Map", GameType::Campaign}, {"EndLess", GameType::Endless}}) {
    for (const auto& [name, level] : Records(folder)) {
      SCOPED_TRACE(name);
      const BattleCast cast = CastOf(type, 1, level);
      std::set<std::string> loaded(cast.enemyAtlases.begin(), cast.enemyAtlases.end());
      for (const std::string& livery : cast.liveries) {
        if (const Sprite* sprite = FindSprite(livery)) loaded.insert(sprite->page->atlas);
      }
      for (const Wave& wave : level.waves) {
        for (const EnemyTypes& group : wave.enemies) {
          if (group.ID >= enemy_id::kFirstBoss) continue;
          const std::pair key{group.ID, group.IdSprite};
          if (!worn.contains(key)) worn[key] = AtlasesWornBy(group.ID, group.IdSprite);
          for (const std::string& atlas : worn[key]) {
            EXPECT_TRUE(loaded.contains(atlas))
                << group.ID << " " << group.IdSprite << ": " << atlas;
          }
        }
      }
    }
  }
  EXPECT_GT(worn.size(), 11u);
}

// The interface's own atlas is many times the size of the HUD's, and is for the menus.
TEST_F(Content, TheHudDrawsNothingFromTheMenusAtlas) {
  for (int ship = 1; ship <= kShipCount; ++ship) {
    SCOPED_TRACE(fmt::format("ship {}", ship));
    PLAY(fmt::format("hub\n set Global.ShipSelected {}\n battle campaign 1 easy\n wait 1", ship));
    const Object* hud = World::Get().SceneRoot().Find("HUD");
    // The offer that comes when the ship is lost, with the fight going on behind it.
    const Object* offer = World::Get().SceneRoot().Find(kOfferPage);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(offer, nullptr);
    int drawn = 0;
    for (const Object* part : {hud, offer}) {
      for (const Image* image : part->GetAllInChildren<Image>()) {
        if (image->sprite == nullptr) continue;
        ++drawn;
        EXPECT_NE(image->sprite->page->atlas, "ui") << image->object->name;
      }
    }
    EXPECT_GT(drawn, 20);
  }
  // What a pickup puts in the HUD in the middle of a battle.
  for (int item = 1; item <= 5; ++item) {
    EXPECT_EQ(FindSprite(fmt::format("PowerUp_{}", item))->page->atlas, "hud");
  }
}

}  // namespace
}  // namespace ember
