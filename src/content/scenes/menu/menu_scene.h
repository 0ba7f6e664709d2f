// The menu scene while it is being built: the places where each screen's builder puts its parts.
//
//   void BuildQuests(MenuScene& menu) {
//     auto [screen, content] = AddHubPanel<QuestController>(menu, "QuestUI", PanelRoom::UnderTabs);
//     menu.hub.QuestUI = screen;
//     ...
#pragma once

#include <string>

#include "content/widgets/dialog.h"
#include "screens/hub/main_scene_text.h"
#include "screens/hub/main_ui_controller.h"

namespace ember {

class Camera;
class MainUIData;

// What the hub's bars take of the screen.
inline constexpr float kCurrencyBarHeight = 64;
inline constexpr float kTabBarHeight = 56;
inline constexpr float kBottomBarHeight = 84;

// The dots on the hub's buttons. All start hidden.
struct MenuBadges {
  Ref<Object> dailyGift, luckyBox, onlineGift;
  Ref<Object> hangar, quests, cards, shop;
};

// The layers are listed from the back to the front.
struct MenuScene {
  // Always active: for controllers that must be awake while their page is not.
  Object& root;
  // The level map moves it. The backdrop (sorting order -1000) follows by itself.
  Camera& camera;
  // In the world, and active only while the campaign is shown: for the level map.
  Object& stage;
  // On a canvas over the map, between the bars. The side buttons take 92 of each upper corner.
  Object& stageOverlay;
  // Holds the full-screen panels: see AddHubPanel.
  Object& panels;
  // Empty strips in the place of the mode tabs, shown with the quests and with the shop.
  Object& questTop;
  Object& shopTop;
  UIServer& pages;
  // A canvas above every page.
  Object& overPages;

  MainUIController& hub;
  MainSceneText& texts;
  MainUIData& data;
  MenuBadges badges;
};

// Where a panel's content begins. It always ends at the bottom bar.
enum class PanelRoom { UnderCurrencies, UnderTabs };

// Gives `screen`, whose object fills the screen, its cover and its content, and returns the latter.
Object& AddPanelContent(BaseScreenUI& screen, PanelRoom room);

template <class Screen>
struct HubPanel {
  Screen& screen;   // Awake from the start.
  Object& content;  // Asleep until the panel is first shown.
};

// A full-screen panel over the living backdrop. Assign its screen to the hub's field for it.
template <std::derived_from<BaseScreenUI> Screen>
HubPanel<Screen> AddHubPanel(MenuScene& menu, std::string name, PanelRoom room) {
  Screen& screen = AddRect(menu.panels, std::move(name)).Add<Screen>();
  return {screen, AddPanelContent(screen, room)};
}

}  // namespace ember
