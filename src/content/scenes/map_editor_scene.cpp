/*
 * Builds the scene in which enemy paths are edited, and the template from which each path preview
 * is made. The template is registered first, because the scene's builder keeps a reference to it
 * and hands its address to the editor. The parts are then joined by hand: the editor gets the
 * template and a parent for its previews, and the controls get the editor, the camera and the
 * colours.
 */
#include "content/scenes/map_editor_scene.h"

#include "battle/enemies/base_enemy.h"
#include "content/scenes/battle/cast.h"
#include "content/templates/pooled.h"
#include "content/widgets/theme.h"
#include "editors/map/data_map.h"
#include "editors/map/map_interface.h"
#include "engine/render/camera.h"
#include "screens/boot/scene_names.h"

namespace ember {
namespace {

using namespace MapEditorContent;

// From back to front. The lines lie over the backdrop, and the sprites over the lines.
enum Order { kBackdrop, kLines, kSprites };

constexpr GuiSkin kSkin{.text = theme::kText,
                        .muted = theme::kMuted,
                        .accent = theme::kCyan,
                        .primary = theme::kEmber,
                        .onPrimary = theme::kOnEmber,
                        .good = theme::kGood,
                        .bad = theme::kBad,
                        .panel = Color::Hex(0x0e1636)};

void BuildPathObject(Object& preview) {
  auto& item = preview.Add<MoveObjItem>();
  item.picture = preview.Add<SpriteRenderer>("", kSprites);
  item.pathObject = preview.AddChild("Path").Add<TweenPath>();
  item.loopObject = preview.AddChild("Loop").Add<TweenPath>();

  item.line = preview.Add<LineRenderer>();
  // A new preview starts with an empty line, whatever points the renderer begins with.
  item.line->points.clear();
  item.line->sortingOrder = kLines;
  item.line->SetWidth(0.1f);
  // Cool at the start and warm at the end, which shows the way that it is flown.
  item.line->gradient = {.colors = {{0, theme::kCyan}, {0.5f, theme::kText}, {1, theme::kGold}}};
}

void BuildMapEditorScene(Object& scene, const Template& pathObject) {
  // Both ends are included and the ids are stepped as integers, so the enemy kinds from kDart to
  // kFortress must stay consecutive.
  for (int kind = enemy_id::kDart; kind <= enemy_id::kFortress; ++kind) Preload(EnemyAtlas(kind));
  auto& camera = scene.AddChild("Camera").Add<Camera>();
  auto& backdrop = scene.AddChild("Backdrop").Add<TiledRenderer>("backdrop1", kBackdrop);
  backdrop.color = kWhite.WithAlpha(0.45f);

  AddObjectPool(scene).startupPoolMode = ObjectPool::StartupPoolMode::CallManually;
  scene.AddChild("DataMap").Add<DataMap>();

  auto& editor = scene.AddChild("MapEditor").Add<MapEditor>();
  editor.path_pref = &pathObject;
  editor.parentPool = editor.object->AddChild("Paths");

  auto& controls = scene.AddChild("Controls").Add<MapInterface>();
  controls.skin = kSkin;
  controls.editor = editor;
  controls.camera = camera;
}

}  // namespace

void AddMapEditorScene(Catalog& catalog) {
  // The lambda below keeps a reference, not a copy, and runs after this function has returned. The
  // template must therefore keep its address in the catalog for as long as the scene can be built.
  const Template& pathObject = catalog.AddTemplate("PathObject", BuildPathObject);
  catalog.AddScene(std::string{kMapEditorScene},
                   [&pathObject](Object& scene) { BuildMapEditorScene(scene, pathObject); });
}

}  // namespace ember
