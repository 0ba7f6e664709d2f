/*
 * Checks what surrounds the fight: the sector and its scenery, the conversion between screen and
 * playfield, and the small components that glide, follow or pop in. Some tests enter a real battle
 * and count what ObjectPool has placed; others hang a single component on the scene root and step
 * the frames themselves. Tables and globals are changed before the battle that reads them is
 * entered.
 */
#include "battle/field/movers.h"
#include "battle/field/scrolling_bg.h"
#include "battle/field/ui_controller.h"
#include "battle/field/ui_energy_bar.h"
#include "battle/layers.h"
#include "battle/power_ups/item_animation.h"
#include "battle/ship/touch_pad.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "pilot/battles.h"
#include "support/game_test.h"
#include "weapons/meteorite.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

using FieldTest = GameTest;

TEST_F(FieldTest, EachBattleHasItsSector) {
  // Ten campaign levels share a sector: (10 - 1) / 10 is 0 and (11 - 1) / 10 is 1, and so on up to
  // level 71 in sector 7.
  const struct {
    GameType type;
    int number;
    int sector;
  } cases[] = {{GameType::Campaign, 10, 0}, {GameType::Campaign, 11, 1},
               {GameType::Campaign, 70, 6}, {GameType::Campaign, 71, 7},
               {GameType::Endless, 1, 1},   {GameType::Boss, 1, 0}};
  Global& global = *Global::Instance;
  for (const auto [type, number, sector] : cases) {
    global.Type = type;
    // Level and boss number are both set, so a row needs one number whatever its type.
    global.BossNumber = number;
    global.SetLevel(number);
    EXPECT_EQ(ScrollingBg::SectorOfBattle(), sector) << number;
  }
}

TEST_F(FieldTest, DecorationsComeInProcessionAndGoBackToThePool) {
  pilot::EnterBattle(driver, GameType::Boss, 5, GameMode::Easy);
  // The first comes after 2 s, and the table puts 5 s and 3 s before the other two.
  for (const auto& [wait, placed] : {std::pair{2.5f, 1}, {5.0f, 2}, {3.0f, 3}}) {
    driver.Wait(wait);
    EXPECT_EQ(ObjectPool::CountSpawned("BgObject"), placed);
  }
  driver.Wait(60);
  // After another minute many have drifted past; the count stays small because they are handed
  // back.
  EXPECT_LE(ObjectPool::CountSpawned("BgObject"), 6);
}

TEST_F(FieldTest, ThePlayfieldFollowsTheScreenAndConvertsBothWays) {
  PLAY("battle campaign 1 easy");
  Engine::Get().SetScreenSize({1080, 1920});
  // The field is 18 units high on this screen, and its width follows from the shape: 18 * 1080 /
  // 1920 = 10.125. The middle pixel is the origin.
  EXPECT_EQ(UIController::ScreenSize(), Vec2(10.125f, 18));
  EXPECT_EQ(UIController::ScreenPosToPixel({540, 960}), Vec2(0));

  const UIController& field = *UIController::Instance;
  // The way there and back must cancel out at another camera size too.
  field.UICamera->orthographicSize = 1;
  const Vec2 pixel{120, -340};
  EXPECT_LT(glm::distance(field.WorldToPixelPos(field.PixelToWorldPos(pixel)), pixel), 0.01f);
}

TEST_F(FieldTest, ABarGlidesToItsLatestValueAndIgnoresANegativeOne) {
  Object& holder = World::Get().SceneRoot().AddChild("Bar");
  auto& bar = holder.Add<UIEnergyBar>();
  bar.fill = holder.Add<Image>();
  bar.txtLabel = holder.Add<Text>();
  driver.Step();
  // All three arrive in one frame. The glide ends at 0.456, the last value that is not negative,
  // and the label cuts 45.6 down to 45.
  for (const float amount : {0.9f, 0.456f, -0.1f}) bar.UpdateValue(amount);
  driver.Wait(0.3f);
  EXPECT_FLOAT_EQ(bar.fill->fillAmount, 0.456f);
  EXPECT_EQ(bar.txtLabel->text, "45%");
}

TEST_F(FieldTest, OnlyTwoSectorsBeginWithALayerInPlace) {
  const std::vector<float> info = {5, 0, 0, 0};
  // Every sector gets the same four pictures, so a difference in the count can come from the
  // sector alone. Boss 2 starts with one in place and boss 7 with two.
  for (ListMapConfig& sector : LevelDataController::Instance->lsBackgroundConfig.Maps) {
    sector.MapIndex = {{"M2_Layer 2_1", info, 1},
                       {"M7_Layer 3_1", info, 1},
                       {"M7_Layer 3_2", info, 1},
                       {"M7_Layer 4_1", info, 1}};
  }
  for (const auto& [boss, placed] : {std::pair{1, 0}, {2, 1}, {5, 0}, {7, 2}}) {
    pilot::EnterBattle(driver, GameType::Boss, boss, GameMode::Easy);
    EXPECT_EQ(ObjectPool::CountSpawned("BgObject"), placed) << boss;
  }
}

// The belt's meteor is the template of the live one, which must not look like anything that drifts
// by harmlessly behind the fight.
TEST_F(FieldTest, TheBeltsMeteorDriftsByAsAHazedRockAndLeavesTheLiveOneAsItWas) {
  pilot::EnterBattle(driver, GameType::Campaign, 11, GameMode::Easy);
  const std::vector<Object*> drifting = ObjectPool::GetSpawned("Meteorite");
  ASSERT_EQ(drifting.size(), 1u);
  const Meteorite& meteor = *drifting[0]->Get<Meteorite>();
  const SpriteRenderer& scenery = *meteor.AvatarSprite;
  // None of the pictures a dangerous meteor can wear may be used for the harmless one.
  for (const Sprite* live : meteor.avatars) EXPECT_NE(scenery.sprite, live);
  EXPECT_EQ(scenery.sprite, GetSprite("M2_Layer 2_2"));
  EXPECT_LT(scenery.sortingOrder, orders::kWeather);
  EXPECT_LT(scenery.color.r, 1);

  driver.Wait(16);
  ASSERT_EQ(ObjectPool::CountSpawned("Meteorite"), 0);
  const Ref<Meteorite> live = ObjectPool::Spawn<Meteorite>("Meteorite", Vec2(0, 5));
  // Activation has to bring back picture, drawing order and colour, whatever the scenery did to
  // the template.
  live->Activate({0, -20}, 1);
  EXPECT_EQ(live->AvatarSprite->sprite, GetSprite("meteor_medium1"));
  EXPECT_GT(live->AvatarSprite->sortingOrder, orders::kWeather);
  EXPECT_EQ(live->AvatarSprite->color, Color(1));
}

// A battle draws its worlds at their size: a 540 x 960 window then puts a texel of the middle
// picture on each pixel, and a screen twice as dense one of the sharpest.
TEST_F(FieldTest, TheWorldsOfEverySectorAreSharpOnADenseScreen) {
  const std::string_view worlds[] = {"M1_Layer 4_1", "M1_Layer 4_2", "M2_Layer 2_5", "M3_Layer 4_1",
                                     "M3_Layer 4_2", "M4_Layer 4_1", "M5_Layer 4_1", "M6_Layer 4_1",
                                     "M7_Layer 4_1", "M8_Layer 4_1"};
  for (const std::string_view name : worlds) {
    const Sprite* world = GetSprite(name);
    ASSERT_NE(world, nullptr) << name;
    ASSERT_GE(world->pictures.size(), 2u) << name;
    // Pictures are ordered from the sharpest down: the first has twice the sprite's size in
    // pixels, the second exactly its size.
    EXPECT_EQ(world->pictures[0].pixels, 2.0f * world->size) << name;
    EXPECT_EQ(world->pictures[1].pixels, world->size) << name;
  }
}

TEST_F(FieldTest, TheSmallMoversFollowADraggedObjectEachInItsWay) {
  PLAY("battle campaign 1 easy");
  Object& root = World::Get().SceneRoot();
  Object& dragged = root.AddChild("Dragged");
  auto& pad = root.AddChild("Pad").Add<TouchPad>();
  pad.Player = dragged;
  pad.TouchCamera = UIController::Instance->UICamera;
  auto& parallax = root.AddChild("Far").Add<FarMovingBackground>();
  parallax.anchor = dragged;
  auto& camera = root.AddChild("Eye").Add<FollowingCamera>();
  camera.target = dragged;
  camera.Activate();
  // Lets the movers start while the dragged object still rests at the origin.
  driver.Step();

  pad.OnPointerDown({.position = pad.TouchCamera->WorldToScreen({1, 1})});
  pad.OnDrag({.position = pad.TouchCamera->WorldToScreen({3, 2})});
  driver.Wait(0.1f);
  // The drag from (1, 1) to (3, 2) moves the object by (2, 1). The background follows at a tenth
  // of that, the camera sideways alone.
  EXPECT_LT(glm::distance(parallax.Position(), Vec2(0.2f, 0.1f)), 0.001f);
  EXPECT_LT(glm::distance(camera.Position(), Vec2(2, 0)), 0.001f);
}

TEST_F(FieldTest, APopInWaitsItsTurnAndThenEndsEvenInAPause) {
  Object& item = World::Get().SceneRoot().AddChild("Item");
  // Switched off while the component is added, so that it starts with its delay of 0.5 s already
  // set.
  item.SetActive(false);
  item.Add<ItemAnimation>().speed = 0.5f;
  item.SetActive(true);
  driver.Wait(0.4f);
  EXPECT_EQ(item.LocalScale(), Vec2(0));
  driver.Wait(0.15f);
  // At 0.55 s the item has just begun to grow. With time standing still, 20 frames must be enough
  // to bring it to full size.
  Time::SetScale(0);
  for (int frame = 0; frame < 20; ++frame) driver.Step();
  EXPECT_EQ(item.LocalScale(), Vec2(1));
}

}  // namespace
}  // namespace ember
