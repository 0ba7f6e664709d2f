#include "content/scenes/main_scene.h"

#include "content/scenes/menu/economy.h"
#include "content/scenes/menu/hangar/cards.h"
#include "content/scenes/menu/hangar/hangar.h"
#include "content/scenes/menu/hub.h"
#include "content/scenes/menu/modes.h"
#include "content/scenes/menu/online/online.h"
#include "content/scenes/menu/swipe_home.h"
#include "content/scenes/rating_page.h"
#include "content/scenes/reveal_overlay.h"
#include "content/scenes/shared_pages.h"
#include "engine/audio/mixer.h"
#include "engine/render/sprite.h"

namespace ember {
namespace {

// The menu's screens each draw a little of many atlases, and a visit opens few of them.
constexpr float kUndrawnPageSeconds = 3;

}  // namespace

void BuildMainScene(Object& scene) {
  HoldOnlyDrawn(kUndrawnPageSeconds);
  // Buttons, boxes, upgrades, and the answers of the online screens.
  PreloadSounds({"Sfx_Button", "Sfx_Box", "Sfx_Upgrade", "Sfx_Correct", "Sfx_Error", "Sfx_Pick"});
  MenuScene menu = BuildHub(scene);
  AddMenuSettingsAndQuit(menu.pages);
  AddRatingPage(menu.pages);
  BuildSwipeHome(menu);

  // The campaign and the other modes.
  BuildCampaignMap(menu);
  BuildLevelPopup(menu);
  BuildLevelInfoPopup(menu);
  BuildBossPanel(menu);
  BuildEndlessPanel(menu);

  // The hangar and the cards.
  BuildHangar(menu);
  BuildCards(menu);

  // Quests, shops and gifts.
  BuildQuests(menu);
  BuildShop(menu);
  BuildLuckyBox(menu);
  BuildGifts(menu);
  BuildOlderPanels(menu);
  AddRevealOverlay(scene);

  // Online play.
  BuildArena(menu);
}

}  // namespace ember
