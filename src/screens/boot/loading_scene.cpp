/*
 * Starts a scene load and, beside it, a timer that fills the overlay's bar and then hides the
 * overlay.
 */
#include "screens/boot/loading_scene.h"

#include "engine/core/world.h"
#include "screens/boot/loading_bar.h"

namespace ember {

void LoadingScene::ChangeScene(std::string_view name) {
  if (World::Get().IsLoading()) return;
  loadingUI->SetActive(true);
  World::Get().LoadSceneInBackground(name);
  Time::SetScale(1);
  loadingProgbar->fillAmount = 0;
  // The bar of an earlier change may still be running, and its timer would add steps to this one.
  CancelInvoke();
  InvokeRepeating(&LoadingScene::loading_run, loading_bar::kFirstStepDelay,
                  loading_bar::kStepInterval);
}

void LoadingScene::loading_run() {
  if (loading_bar::Step(*loadingProgbar)) return;
  CancelInvoke();
  Time::SetScale(1);
  loadingUI->SetActive(false);
  loadingProgbar->fillAmount = 0;
}

}  // namespace ember
