// What every scene with dialogs is given: its page stack, the shared dialogs and the way out.
#pragma once

#include "screens/pages/ui_server.h"

namespace ember {

// The sorting orders of a scene's canvases.
namespace canvas_order {
inline constexpr int kScreen = 10;  // The hub, or the HUD.
inline constexpr int kPages = 100;
inline constexpr int kOverPages = 200;  // Reveals and celebrations.
inline constexpr int kLoading = 1000;
}  // namespace canvas_order

// The scene's LoadingScene and its overlay, for a scene that has no pages.
void AddLoadingOverlay(Object& scene);

// The page server on a canvas of its own, with the pages "default", "MessagePopup" and
// "RewardPopup", and the scene's loading overlay.
UIServer& AddPageServer(Object& scene);

// The pages "SettingPopup" and "QuitUI". In a battle they pause it and lead home.
void AddMenuSettingsAndQuit(UIServer& pages);
void AddBattleSettingsAndQuit(UIServer& pages);

}  // namespace ember
