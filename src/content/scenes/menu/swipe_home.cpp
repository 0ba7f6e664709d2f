/*
 * Builds the swipe home under the menu's panels: a pager with a strip of screen pictures, and a
 * bottom bar with a button for each of them. One table feeds both, so an index means the same
 * screen in the strip, in the bar and in SwitchScreen. The whole tree hangs under a canvas group
 * with alpha 0 that blocks no touches, so its components exist without being seen.
 */
#include "content/scenes/menu/swipe_home.h"

#include "screens/home/home_ui.h"
#include "screens/home/main_menu_ui.h"

namespace ember {
namespace {

struct HomeScreen {
  std::string_view name;
  std::string_view icon;
};

// The order is the order of the pages. An entry too many does not compile, but one too few leaves
// a screen with an empty name and icon.
constexpr HomeScreen kScreens[MainMenuUI::kScreenCount] = {{"Tasks", "icon_quests"},
                                                           {"Fleet", "icon_hangar"},
                                                           {"Bridge", "icon_home"},
                                                           {"Market", "icon_shop"},
                                                           {"Research", "icon_cards"}};

MainMenuUI& AddPager(Object& home) {
  auto& pager = AddRect(home, "Pager").Add<MainMenuUI>();
  AddPanelContent(pager, PanelRoom::UnderCurrencies);
  RectOf(*pager.object).takesTouches = true;

  // With a spacing of 0, picture n starts n * screenSize along the strip.
  Object& strip =
      AddRow(*pager.object, place::Down(pager.screenSize * MainMenuUI::kScreenCount), 0);
  for (const HomeScreen& screen : kScreens) {
    AddImage(strip, screen.icon, place::Centre({pager.screenSize, 160}));
  }
  pager.screens = strip;

  auto& scroll = pager.object->Add<ScrollView>();
  scroll.content = RectOf(strip);
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.glides = false;
  return pager;
}

void AddBarButton(HomeBottomBar& bar, int index) {
  const HomeScreen& screen = kScreens[index];
  Object& slot = AddRect(*bar.object, std::string(screen.name),
                         place::Column(index, MainMenuUI::kScreenCount));
  RectOf(slot).takesTouches = true;
  auto& button = slot.Add<HomeBarButton>();
  // Starts transparent, and is added first so that the icon and the label are drawn over it.
  button.select = AddImage(slot, "tab_selected", place::Fill(), kWhite.WithAlpha(0));
  button.icon = AddImage(slot, screen.icon, place::Centre(Vec2(44)));
  button.label = AddText(slot, slot.name, place::AcrossBottom(2, 22), {.size = theme::kSmallText});
  button.onFingerDown.Add(button, &HomeBarButton::OnPress);
  button.onFingerUp.Add(button, &HomeBarButton::OnRelease);
  // The index is captured by value, because the parameter is gone when the press comes. The bar is
  // held by reference, which holds as long as the button is its child.
  button.onPress.Add(bar, [&bar, index] { bar.SwitchScreen(index); });
  // Appending keeps Buttons in step with kScreens only because the caller counts up from 0.
  bar.Buttons.emplace_back(button);
}

}  // namespace

void BuildSwipeHome(MenuScene& menu) {
  Object& home = AddRect(menu.panels, "SwipeHome");
  auto& outOfTheWay = home.Add<CanvasGroup>();
  outOfTheWay.alpha = 0;
  outOfTheWay.blocksTouches = false;

  home.Add<HomeUI>().TopBar = AddRect(home, "TopBar", place::AcrossTop(0, kCurrencyBarHeight));
  MainMenuUI& pager = AddPager(home);
  auto& bar =
      AddRect(home, "HomeBar", place::AcrossBottom(0, kBottomBarHeight)).Add<HomeBottomBar>();
  for (int index = 0; index < MainMenuUI::kScreenCount; ++index) AddBarButton(bar, index);
  pager.homeBottomBar = bar;
}

}  // namespace ember
