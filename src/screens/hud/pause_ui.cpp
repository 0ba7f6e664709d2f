/*
 * Chooses the dialog's own music by the game type, once, at Start, so a later change of type would
 * not change the clip.
 */
#include "screens/hud/pause_ui.h"

#include "data/audio/ui_sfx_controller.h"
#include "data/state/global.h"

namespace ember {

void PauseUI::Start() {
  const UISfxController& clips = *UISfxController::Instance;
  const GameType type = Global::Instance->Type;
  if (type == GameType::Campaign) bg->clip = clips.SfxBG_Campaign;
  if (type == GameType::Boss) bg->clip = clips.SfxBG_Boss;
  if (type == GameType::Endless) bg->clip = clips.SfxBG_Endless;
  bg->Play();
}

}  // namespace ember
