/*
 * Switching the panel's object on restores its content at once, without a fade, and choosing a
 * level opens its start popup.
 */
#include "screens/hub/stage_ui.h"

#include "data/state/global.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {

void StageUI::OnEnable() {
  // A Hide that is still fading would otherwise switch the content off again.
  KillTweens(*content);
  content->alpha = 1;
  content->blocksTouches = true;
  content->object->SetActive(true);
}

void StageUI::OnLevelSelect(int /*zone*/, int level, bool /*isBossMode*/) {
  Global& global = *Global::Instance;
  global.Type = GameType::Campaign;
  global.SetLevel(level + 1);
  Log("Level {}", global.Level());
  UIServer::main->ShowPage(kSelectLevelPage);
}

}  // namespace ember
