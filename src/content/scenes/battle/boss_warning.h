// The banner that announces a boss.
#pragma once

#include "weapons/bosses/boss_ui_show.h"

namespace ember {

BossUiShow& AddBossWarning(Object& hud);

}  // namespace ember
