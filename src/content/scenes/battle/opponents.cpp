/*
 * Adds both kinds of opponent to a battle, whatever its mode: the link to a duel's partner and the
 * panels of a room. Panels start hidden, and their index in Players is also their place on screen.
 */
#include "content/scenes/battle/opponents.h"

#include "battle/game_controller.h"
#include "content/widgets/kit.h"
#include "online/duels/duel_link.h"
#include "online/rooms/multiplay_controller.h"
#include "online/rooms/room_screens.h"
#include "screens/hud/game_ui.h"

namespace ember {
namespace {

PlayerAI& AddOpponentPanel(Object& hud, int index) {
  // Panels are 60 high and 66 apart, which leaves gaps of 6: index 0 starts at 150, index 1 at
  // 216.
  Object& panel =
      *AddImage(hud, "panel_inset", place::TopLeft({14, 150 + 66 * index}, {132, 60})).object;
  panel.SetActive(false);
  auto& opponent = panel.Add<PlayerAI>();
  opponent.group = panel.Add<CanvasGroup>();
  opponent.txtScore = AddText(panel, "0", place::AcrossTop(4, 26, 10), {.align = HAlign::Left});
  opponent.txtWave = AddAmount(panel, "icon_target", place::BottomRight({6, 6}, {52, 22}),
                               {.size = theme::kSmallText, .align = HAlign::Left})
                         .text;
  for (int life = 0; life < PlayerAI::kLives; ++life) {
    opponent.lives.emplace_back(
        AddImage(panel, "icon_health", place::BottomLeft({8 + 21 * life, 7}, Vec2(20))));
  }
  return opponent;
}

}  // namespace

void AddOpponents(GameController& battle) {
  // The HUD is dereferenced at once, so gameUI must already be set.
  const GameUI& hud = *battle.gameUI;
  battle.object->Add<DuelLink>().partnerName =
      AddText(*hud.HealthBarsPartner->object->Parent(), "", place::Fill({6, 0, 6, 0}),
              {.size = theme::kSmallText, .outlined = true});

  auto& room = battle.object->Add<MultiplayController>();
  for (int index = 0; index < kMostRoomPlayers; ++index) {
    // Players stays in the order of the panels, from the top down.
    room.Players.emplace_back(AddOpponentPanel(*hud.object, index));
  }
}

}  // namespace ember
