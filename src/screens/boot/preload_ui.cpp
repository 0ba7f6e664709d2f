/*
 * Reads the tables one by one, then starts the bar and the load of the first scene together. A
 * duel's session, if there is one, is opened before that and reports back through isReady. Play
 * runs the bar again with another step function, which asks for the scene when the bar is full.
 */
#include "screens/boot/preload_ui.h"

#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/resources.h"
#include "screens/boot/loading_bar.h"
#include "services/analytics/analytics.h"
#include "services/backend/realtime_session.h"

namespace ember {

void PreloadUI::Start() {
  if (Global::Instance->isMultiPlayer) OpenDuelSession();
  RunTimed(Preload());
  Analytics().LogEvent(AnalyticsClient::kLoginEvent);
}

void PreloadUI::OnClick_Play() {
  // Until Preload has finished, or if a table was missing, a press does nothing.
  if (done) StartBar(&PreloadUI::loading_run);
}

void PreloadUI::ChangeScene(const std::string& name) {
  LogFailure("ChangeScene");
  StartRoutine(LoadWhenReady(name));
}

void PreloadUI::LoadingSceneRealProgress(const std::string& name) {
  World::Get().LoadSceneInBackground(name);
}

Routine PreloadUI::Preload() {
  int index = 0;
  for (const std::string_view path : LevelDataController::kPreloadedTables) {
    const std::optional<TextAsset> table = Engine::Get().Resources().Load(path);
    if (!table) {
      Engine::Get().Fail(fmt::format("The table {} is missing", path));
      co_return;
    }
    // The index is the table's place in kPreloadedTables, so the order of that list matters to
    // LoadText.
    LevelDataController::Instance->LoadText(index++, *table);
    // Giving up the frame after each table lets the screen be drawn between them.
    co_await NextFrame();
  }
  Loading_Data();
  co_await NextFrame();
  done = true;
}

// The name is taken by value because the routine can outlive the caller's string.
Routine PreloadUI::LoadWhenReady(std::string name) {
  while (Global::Instance->isMultiPlayer && !isReady) co_await NextFrame();
  LoadingSceneRealProgress(name);
}

void PreloadUI::OpenDuelSession() {
  // A session that exists is kept, so that a second one is never added.
  if (rtController) {
    LogFailure("Session Already Started");
    return;
  }
  const std::optional<RTSessionInfo>& match = Global::Instance->tempRTSessionInfo;
  if (!match) return;

  Log("BKM| Creating New RT Session Instance...");
  rtController = object->Add<RealtimeSession>();
  rtController->Configure(
      {.host = match->hostURL, .port = match->portID, .accessToken = match->acccessToken},
      {.onPlayerConnected = [](int) { Log("OnPlayerConnectedToGame"); },
       .onPlayerDisconnected = [](int) { Log("OnPlayerDisconnected"); },
       .onReady =
           [this](bool ready) {
             Log("OnRTReady");
             // LoadWhenReady checks this once a frame.
             isReady = ready;
           }});
  rtController->Connect();
}

void PreloadUI::Loading_Data() {
  StartBar(&PreloadUI::pre_run);
  LoadingSceneRealProgress(firstScene);
}

void PreloadUI::StartBar(void (PreloadUI::*step)()) {
  loadObj->SetActive(true);
  textObj->SetActive(false);
  loading->fillAmount = 0;
  // Both step functions move the same bar, so the old one must stop before the new one starts.
  CancelInvoke();
  InvokeRepeating(step, loading_bar::kFirstStepDelay, loading_bar::kStepInterval);
}

// Only stops the timer at the end, since Loading_Data has already asked for the scene.
void PreloadUI::pre_run() {
  if (!loading_bar::Step(*loading)) CancelInvoke();
}

void PreloadUI::loading_run() {
  if (loading_bar::Step(*loading)) return;
  CancelInvoke();
  Time::SetScale(1);
  LoadingSceneRealProgress(firstScene);
}

}  // namespace ember
