#include "content/scenes/battle_scene.h"

#include <fmt/format.h>

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/unit_controller.h"
#include "content/scenes/battle/cast.h"
#include "content/scenes/battle/hud.h"
#include "content/scenes/battle/opponents.h"
#include "content/scenes/battle/scenery.h"
#include "content/templates/pooled.h"
#include "data/state/constants.h"
#include "data/state/global.h"
#include "engine/audio/mixer.h"
#include "engine/motion/camera_shake.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "screens/boot/scene_names.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/patterns/bullet_patterns_controller.h"

namespace ember {
namespace {

constexpr int kBossWithYoung = 4;
constexpr int kYoungAtOnce = 3;

// What the fight, the combo's voices and the pause dialogs play. The result's sounds are the HUD's.
void PrepareSounds() {
  PreloadSounds({"Sfx_GetReady", "Sfx_Fire", "Sfx_HitBullet", "Sfx_Explosion1", "Sfx_Explosion3",
                 "Sfx_CollectGold", "Sfx_Warning"});
  PreloadSounds({"Sfx_nice", "Sfx_good", "Sfx_great", "Sfx_perfect", "Sfx_fantastic",
                 "Sfx_incredible", "Sfx_unbelievable"});
  PreloadSounds({"Sfx_Button"});
}

// So that nothing is built or decoded in the middle of the fight. An enemy that comes unannounced
// still draws, a frame late.
void PrepareCast(ObjectPool& pool) {
  PrepareSounds();
  for (const std::string_view atlas : {"battle", "particles", "ships"}) Preload(atlas);
  // Each ship is an atlas of its own, named as its rig is.
  Preload(fmt::format("ship{}", Global::Instance->ShipSelected));
  const Global& global = *Global::Instance;
  const BattleCast cast = CastOf(global.Type, global.BossNumber, *PlayedLevel());
  for (const std::string& atlas : cast.enemyAtlases) Preload(atlas);
  for (const std::string& livery : cast.liveries) Preload(FindSprite(livery));
  for (const int boss : cast.bosses) {
    Preload(fmt::format("boss{}", boss));
    Preload("boss_blasts");
    Stock(pool, fmt::format("Boss0{}", boss), 1);
    if (boss == kBossWithYoung) Stock(pool, "MiniBoss04", kYoungAtOnce);
  }
}

Camera& AddCamera(Object& scene) {
  Object& eye = scene.AddChild("Camera");
  eye.tag = tags::kMainCamera;
  auto& camera = eye.Add<Camera>();
  camera.orthographicSize = Constants::CameraSize;
  eye.Add<CameraShake>();
  return camera;
}

// Things wake in the order in which they are added here.
void BuildBattleScene(Object& scene) {
  Physics::Get().SetCollides(layers::kPlayerUnit, layers::kTouchedByPlayerUnit);
  Physics::Get().SetCollides(layers::kPlayerBullet, layers::kTouchedByPlayerBullet);

  Camera& camera = AddCamera(scene);
  scene.AddChild("Playfield").Add<UIController>().UICamera = camera;
  PrepareCast(AddObjectPool(scene));
  scene.AddChild("Effects").Add<EffectController>();
  scene.AddChild("BulletPatterns").Add<BulletPatternsController>();
  AddScenery(scene);

  auto& units = scene.AddChild("Units").Add<UnitController>();
  units.SpawnField = units.object->AddChild("SpawnField");
  units.SquadField = units.object->AddChild("SquadField");

  auto& game = scene.AddChild("GameController").Add<GameController>();
  game.MainCamera = camera;
  AddBattleInterface(scene, game);
  AddOpponents(game);
}

}  // namespace

void AddBattleScenes(Catalog& catalog) {
  AddSceneryTemplates(catalog);
  catalog.AddScene(std::string{kBattleScene}, BuildBattleScene);
  catalog.AddScene(std::string{kTestBattleScene}, BuildBattleScene);
}

}  // namespace ember
