/*
 * Registers the boot scene and the template of the managers that it refers to. The scene holds a
 * GeneralController, which is given that template, and a title screen whose PreloadUI is told
 * which scene comes first.
 */
#include "content/scenes/boot_scene.h"

#include "battle/power_ups/power_up_controller.h"
#include "content/scenes/adverts.h"
#include "content/widgets/kit.h"
#include "content/widgets/space_backdrop.h"
#include "data/managers.h"
#include "screens/boot/general_controller.h"
#include "screens/boot/preload_ui.h"
#include "screens/boot/scene_names.h"

namespace ember {
namespace {

// They wake in this order.
void BuildManagers(Object& root) {
  // The data managers come first, so they are awake before the power-ups and adverts.
  AddDataManagers(root);
  root.AddChild("PowerUpController").Add<PowerUpController>();
  AddAdverts(root);
}

void BuildTitleScreen(Object& scene, const std::string& firstScene) {
  AddSpaceBackdrop(scene);
  Object& screen = *AddCanvas(scene, "Title").object;
  // With the particles' glow, the first picture does not wait for the interface's atlas.
  AddGlow(screen, place::Centre({760, 520}, {0, 110}), theme::kEmber.WithAlpha(0.25f)).sprite =
      GetSprite("fx_glow");
  AddImage(screen, "logo", place::Centre({500, 200}, {0, 110}));

  auto& preload = screen.Add<PreloadUI>();
  preload.firstScene = firstScene;
  preload.textObj =
      AddText(screen, "Loading...", place::Bottom(140, {300, 32}), {.color = theme::kMuted}).object;
  preload.loading = AddBar(screen, place::Bottom(148, {320, 16}), "bar_ember");
  // The bar's parent is hidden, so its track disappears with its fill, while the "Loading..." text
  // stays visible.
  preload.loadObj = preload.loading->object->Parent();
  preload.loadObj->SetActive(false);
}

}  // namespace

void AddBootScene(Catalog& catalog, std::string firstScene) {
  // The scene's builder keeps a reference to this template, so the template must stay at its
  // address for as long as the scene can be built.
  const Template& managers = catalog.AddTemplate("Managers", BuildManagers);
  catalog.AddScene(
      std::string{kBootScene}, [&managers, firstScene = std::move(firstScene)](Object& scene) {
        // Added before the title screen, so that it wakes first.
        scene.AddChild("GeneralController").Add<GeneralController>().dontDestroyObjectSource =
            &managers;
        BuildTitleScreen(scene, firstScene);
      });
}

}  // namespace ember
