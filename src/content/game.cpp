/*
 * Puts the whole game into an engine: InstallGame fills the catalog with scenes and templates,
 * then asks for the boot scene, which leads on to the scene that FirstSceneOf picks for the
 * program. An editor comes in through RunEditor, which takes the user's data folder, opens a
 * window and hands over InstallGame as the step that fills the engine. Editors also set the
 * framing anew as scenes are unloaded, which the plain game does not.
 */
#include "content/game.h"

#include "content/scenes/battle_scene.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/map_editor_scene.h"
#include "content/scenes/side_scenes.h"
#include "content/scenes/wave_editor_scene.h"
#include "content/templates/bosses.h"
#include "content/templates/bullet_patterns.h"
#include "content/templates/effects.h"
#include "content/templates/enemies.h"
#include "content/templates/enemy_shots.h"
#include "content/templates/pick_ups.h"
#include "content/templates/ships.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/host/framing.h"
#include "engine/host/window.h"
#include "engine/storage/folder_lock.h"
#include "screens/boot/scene_names.h"

namespace ember {
namespace {

std::string FirstSceneOf(Program program) {
  if (program == Program::MapEditor) return std::string{kMapEditorScene};
  if (program == Program::WaveEditor) return std::string{kWaveEditorEntryScene};
  return std::string{kMainScene};
}

// An editor fills its wide window, but what it flies is the upright game.
void FrameNextScene() {
  const std::string& scene = World::Get().SceneName();
  // The entry scene is compared by name as well, so it fills the window whatever its name ends in.
  Framing::Get().SetPortrait(!scene.ends_with("Editor") && scene != kWaveEditorEntryScene);
}

}  // namespace

void InstallGame(Engine& engine, Program program) {
  AddBootScene(engine.Catalog(), FirstSceneOf(program));
  engine.Catalog().AddScene(std::string{kMainScene}, BuildMainScene);
  AddBattleScenes(engine.Catalog());
  if (program == Program::WaveEditor) AddWaveEditorScenes(engine.Catalog());
  AddMapEditorScene(engine.Catalog());
  AddEnemyTemplates(engine.Catalog());
  AddBossTemplates(engine.Catalog());
  engine.Catalog().AddScene(std::string{kRewardScene}, BuildRewardScene);
  engine.Catalog().AddScene(std::string{kShopScene}, BuildShopScene);
  AddEnemyShotTemplates(engine.Catalog());
  AddEffectTemplates(engine.Catalog());
  AddShipTemplates(engine.Catalog());
  AddPickUpTemplates(engine.Catalog());
  AddBulletPatternTemplates(engine.Catalog());
  if (program != Program::Game) World::Get().onSceneUnloaded.Add(Framing::Get(), FrameNextScene);
  // Comes last, so that the scene after the boot scene and the templates it needs are already in
  // the catalog.
  World::Get().LoadScene(kBootScene);
}

int RunEditor(Program editor, const std::string& title) {
  // Held in a local that outlives the call to RunInWindow, so the folder stays taken until the
  // window's run is over.
  const std::optional<FolderLock> home =
      FolderLock::TakeOrRefuse(UserDataFolder(), "EMBERWAKE_HOME");
  if (!home) return EXIT_FAILURE;
  return RunInWindow({.title = title, .size = WindowSizeOf(editor), .home = home->Folder()},
                     [editor](Engine& engine) { InstallGame(engine, editor); });
}

}  // namespace ember
