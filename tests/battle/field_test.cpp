#include "battle/field/scrolling_bg.h"
#include "battle/field/ui_controller.h"
#include "battle/field/ui_energy_bar.h"
#include "data/state/global.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "pilot/battles.h"
#include "support/game_test.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

using FieldTest = GameTest;

TEST_F(FieldTest, EachBattleHasItsSector) {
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
    global.BossNumber = number;
    global.SetLevel(number);
    EXPECT_EQ(ScrollingBg::SectorOfBattle(), sector) << number;
  }
}

TEST_F(FieldTest, DecorationsComeInProcessionAndGoBackToThePool) {
  pilot::EnterBattle(driver, GameType::Boss, 5, GameMode::Easy);
  const int planets = ObjectPool::CountSpawned("BgObject");
  // The first comes after 2 s, and the table puts 5 s and 3 s before the other two.
  for (const auto& [wait, placed] : {std::pair{2.5f, 1}, {5.0f, 2}, {3.0f, 3}}) {
    driver.Wait(wait);
    EXPECT_EQ(ObjectPool::CountSpawned("BgObject"), planets + placed);
  }
  driver.Wait(60);
  EXPECT_LE(ObjectPool::CountSpawned("BgObject"), 6);
}

TEST_F(FieldTest, ThePlayfieldFollowsTheScreenAndConvertsBothWays) {
  PLAY("battle campaign 1 easy");
  Engine::Get().SetScreenSize({1080, 1920});
  EXPECT_EQ(UIController::ScreenSize(), Vec2(10.125f, 18));
  EXPECT_EQ(UIController::ScreenPosToPixel({540, 960}), Vec2(0));

  const UIController& field = *UIController::Instance;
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
  for (const float amount : {0.9f, 0.456f, -0.1f}) bar.UpdateValue(amount);
  driver.Wait(0.3f);
  EXPECT_FLOAT_EQ(bar.fill->fillAmount, 0.456f);
  EXPECT_EQ(bar.txtLabel->text, "45%");
}

}  // namespace
}  // namespace ember
