/*
 * Builds the frame that the menu's screens are hung on and returns it as a MenuScene, which mainly
 * holds references into the scene. BuildHub makes the layers first, then the bars, tabs and side
 * buttons, which write their faces, captions and badges into the controller and the MenuScene.
 * Presses go to the controller, some through SwitchScreen and others through handlers of their
 * own. The starting tab is set and the badges are passed to the shared data after those lists and
 * fields are filled, so the order of the steps matters.
 */
#include "content/scenes/menu/hub.h"

#include "content/scenes/shared_pages.h"
#include "content/widgets/space_backdrop.h"
#include "data/shared/main_ui_data.h"
#include "data/state/setting_keys.h"
#include "editors/cheat_btn.h"
#include "engine/render/particle_system.h"
#include "screens/hub/over_canvas.h"
#include "screens/hub/stage_ui.h"

namespace ember {
namespace {

using Hub = MainUIController;

constexpr float kBarMargin = 8;
constexpr float kBarGap = 6;
constexpr Color kBarColor = theme::kSpace.WithAlpha(0.86f);

// A dark band that stops touches, so that the map slides away under the bar.
Object& AddBand(Object& parent, std::string name, const Placement& placement) {
  Object& band = AddRect(parent, std::move(name), placement);
  RectOf(band).takesTouches = true;
  auto& backing = band.Add<Image>();
  backing.solid = true;
  backing.color = kBarColor;
  return band;
}

auto Switch(Hub& hub, Hub::Screen screen) {
  // Holds a reference to the controller and a copy of the screen, so the handler is good for as
  // long as the controller lives.
  return [&hub, screen] { hub.SwitchScreen(screen); };
}

// Between two fractions of the parent's width.
Placement Span(float from, float to) { return {{from, 0}, {to, 1}, Vec2(0), {-kBarGap, 0}}; }

Text& AddCounter(Object& pill, std::string_view icon, float rightMargin) {
  AddImage(pill, icon, place::Left(6, Vec2(34)));
  // The pivot is the middle of the right edge: if the text is scaled, its right end stays put and
  // it grows to the left.
  return AddText(pill, "", place::Fill({.left = 42, .right = rightMargin}).WithPivot({1, 0.5f}),
                 {.size = 21, .align = HAlign::Right});
}

// All of it is the button that leads to the shop.
Text& AddCurrency(Object& bar, Hub& hub, Hub::Currency currency, const Placement& placement) {
  // Whatever is not kGold gets the name and icon of gems, so a third currency would need a case of
  // its own.
  const bool isGold = currency == Hub::kGold;
  Object& pill = *AddTile(bar, isGold ? "Add gold" : "Add gems", "pill", placement)
                      .OnPress(hub, [&hub, currency] { hub.OnButtonAdd(currency); })
                      .face.object;
  // The plus takes up the last 5 + 32 = 37 of the pill, and the margin of 44 keeps the number 7
  // clear of it. The star pill has no plus and manages with 12.
  Object& plus = *AddImage(pill, "button_secondary", place::Right(5, {32, 36}, -1)).object;
  AddImage(plus, "icon_plus", place::Centre(Vec2(20), {0, 2}));
  return AddCounter(pill, isGold ? "Gold" : "Gem", 44);
}

void AddCurrencyBar(Object& screen, Hub& hub) {
  constexpr float kHeight = 48;
  Object& bar = AddBand(screen, "CurrencyBar", place::AcrossTop(0, kCurrencyBarHeight));
  // The inset on the right is the width of the settings button, which stands at that end of the
  // bar.
  Object& counters = AddRect(bar, "Counters",
                             place::Across(-1, kHeight, kBarMargin).Inset({.right = kHeight + 4}));
  // The pills split the row at 43% and 78%, and Span takes 6 off the right end of each. In a row
  // 400 wide, gold runs from 0 to 166, gems from 172 to 306 and stars from 312 to 394.
  hub.playerCoin = AddCurrency(counters, hub, Hub::kGold, Span(0, 0.43f));
  hub.playerDiamond = AddCurrency(counters, hub, Hub::kGems, Span(0.43f, 0.78f));
  hub.playerStar = AddCounter(AddPanel(counters, "Stars", Span(0.78f, 1), "pill"), "star", 12);
  AddIconButton(bar, "Settings", "icon_settings",
                place::Right(kBarMargin, {kHeight + 4, kHeight}, -1))
      .OnPress(hub, &Hub::OnClickSettingBtn);
}

Object& AddTopStrip(Object& screen, std::string name) {
  // The mode tabs, the quest strip and the shop strip all get this rectangle, from 64 to 120 below
  // the top, so they have to take turns.
  return AddBand(screen, std::move(name), place::AcrossTop(kCurrencyBarHeight, kTabBarHeight));
}

void AddModeTabs(Object& screen, MenuScene& menu) {
  Hub& hub = menu.hub;
  hub.topObj = AddTopStrip(screen, "ModeTabs");
  hub.spriteButtonOnpress.fill(GetSprite("tab_selected"));
  hub.spriteButtonUp.fill(GetSprite("tab"));
  // Sized beforehand because addTab writes by index: the ids passed to it must be less than 4.
  hub.lsButtonTop.resize(4);

  Object& strip = AddRect(*hub.topObj, "Tabs", place::Fill({kBarMargin, 0, kBarMargin, 8}));
  int column = 0;
  // The column follows the order of the calls, but the slot in lsButtonTop follows the
  // controller's id. Swapping two calls therefore moves the tabs on the screen and not in the
  // list. The action is `auto` because Arena passes a member function and the others a lambda.
  const auto addTab = [&](std::string caption, int index, auto action) {
    const ButtonWidget tab = AddTab(strip, std::move(caption), place::Column(column++, 4, 4));
    hub.lsButtonTop[index] = tab.OnPress(hub, action).face;
    return tab.caption;
  };
  menu.texts.Campaign = addTab("Campaign", Hub::kCampaign, Switch(hub, Hub::kCampaign));
  menu.texts.Endless = addTab("Endless", Hub::kEndless, Switch(hub, Hub::kEndless));
  menu.texts.Boss = addTab("Boss", Hub::kBoss, Switch(hub, Hub::kBoss));
  menu.texts.Arena = addTab("Arena", Hub::kArenaTab, &Hub::OnButtonArena);
}

// A button's caption and its badge.
struct Labelled {
  Text& caption;
  Object& badge;

  // Takes the fields by reference, so that a button's caption and badge can be stored in the same
  // statement that makes it.
  void Into(Ref<Text>& captionField, Ref<Object>& badgeField) const {
    captionField = caption;
    badgeField = badge;
  }
};

void AddBottomBar(Object& screen, MenuScene& menu) {
  Hub& hub = menu.hub;
  hub.spritePress.fill(GetSprite("tab_selected"));
  hub.spriteUp.fill(GetSprite("tab"));

  Object& bar = AddBand(screen, "BottomBar", place::AcrossBottom(0, kBottomBarHeight));
  Object& strip = AddRect(bar, "Buttons", place::Fill({kBarMargin, 6, kBarMargin, 6}));
  const auto addButton = [&](const std::string& caption, std::string_view icon, Hub::Screen to) {
    // Read before the new face is appended, so it is the index this button is about to get: Home
    // 0, Hangar 1, up to Shop 4. The order of the calls below thus sets both the place on the bar
    // and the index in the list. A sixth button would also need the column count of 5 raised.
    const auto column = static_cast<int>(hub.lsButtonOnBottom.size());
    const ButtonWidget button =
        AddTile(strip, caption, "tab", place::Column(column, 5, 4)).OnPress(hub, Switch(hub, to));
    hub.lsButtonOnBottom.emplace_back(button.face);
    Object& face = *button.face.object;
    AddImage(face, icon, place::Top(6, Vec2(38)));
    return Labelled{AddText(face, caption, place::AcrossBottom(4, 24, 4), {.size = 17}),
                    AddBadge(face)};
  };
  // The returned caption and badge are dropped here, as MenuBadges has no field for Home.
  addButton("Home", "icon_home", Hub::kHome);
  addButton("Hangar", "icon_hangar", Hub::kHangar).Into(menu.texts.Gara, menu.badges.hangar);
  addButton("Quests", "icon_quests", Hub::kQuests).Into(menu.texts.Quest, menu.badges.quests);
  addButton("Cards", "icon_cards", Hub::kCards).Into(menu.texts.Card, menu.badges.cards);
  addButton("Shop", "icon_shop", Hub::kShop).Into(menu.texts.Shop, menu.badges.shop);
}

enum class Side { Left, Right };

Labelled AddSideButton(MenuScene& menu, Side side, int row, const std::string& caption,
                       std::string_view icon, void (Hub::*open)()) {
  constexpr Vec2 kSize{68, 68};
  constexpr float kRowStep = 104;
  // Rows start 104 apart and a button is 68 tall, which leaves 36. The caption reaches 24 below
  // its button, so 12 remain before the next one: row 0 ends at 82, its caption at 106, and row 1
  // starts at 118.
  const Vec2 margin{20, 14 + kRowStep * static_cast<float>(row)};
  const ButtonWidget button =
      AddTile(menu.stageOverlay, caption, "card",
              side == Side::Left ? place::TopLeft(margin, kSize) : place::TopRight(margin, kSize));
  Object& face = *button.OnPress(menu.hub, open).face.object;
  AddGlow(face, place::Centre(Vec2(76)), theme::kCyan.WithAlpha(0.3f));
  AddImage(face, icon, place::Centre(Vec2(48)));
  return {AddText(face, caption, place::Bottom(-24, {104, 22}),
                  {.size = theme::kSmallText, .outlined = true}),
          AddBadge(face)};
}

// Hidden from players: nothing in the game turns its setting on.
void AddGemButton(MenuScene& menu) {
  // Read once, while the menu is being built: a later change of the setting does not add or remove
  // the button until the menu is built again.
  if (!setting::kDeveloperMode.Get()) return;
  AddIconButton(menu.stageOverlay, "Developer gems", "Gem", place::BottomLeft({20, 14}, Vec2(56)))
      .object.Add<CheatBtn>();
}

void AddSideButtons(MenuScene& menu) {
  AddSideButton(menu, Side::Left, 0, "Daily Gift", "icon_calendar", &Hub::OnDailyReward)
      .Into(menu.texts.DailyTxt, menu.badges.dailyGift);
  AddSideButton(menu, Side::Left, 1, "Online Gifts", "icon_gift", &Hub::OnOnlineReward)
      .Into(menu.texts.OnlineTxt, menu.badges.onlineGift);
  AddSideButton(menu, Side::Left, 2, "Rate", "icon_rate", &Hub::OnRateMe);
  AddSideButton(menu, Side::Right, 0, "Lucky Box", "icon_box", &Hub::OnGachaPopup)
      .Into(menu.texts.GachaTxt, menu.badges.luckyBox);
  AddSideButton(menu, Side::Right, 1, "Rewards", "icon_cup", &Hub::OnClickRewardScene);
}

ParticleSystem& AddGiftEffect(Object& scene) {
  Object& effect = scene.AddChild("GiftEffect");
  // One step above the canvas over the pages, so the stars also fly in front of an open page.
  effect.Add<OverCanvas>().sortingOrder = canvas_order::kOverPages + 1;
  // The second burst, at 0.2 s, has to fall within the duration of 0.3 s. Stars live up to 1.6 s,
  // so the last are gone about 1.8 s after the start. The effect does not play by itself when
  // enabled, so whoever holds it has to start it.
  return effect.Add<ParticleSystem>(ParticleSettings{
      .sprite = "fx_star",
      .look = Look::Additive,
      .duration = 0.3f,
      .burst = 60,
      .bursts = {{0.2f, 40}},
      .life = {0.8f, 1.6f},
      .speed = {200, 760},
      .drag = 2.2f,
      .gravity = {0, -220},
      .spin = {-240, 240},
      .size = {18, 46},
      .startColor = {.colors = {{0, theme::kEmber}, {0.6f, theme::kGold}, {1, theme::kCyan}}},
      .playOnEnable = false});
}

// The campaign's own object, with a canvas for what floats over the map.
StageUI& AddStage(Object& scene) {
  auto& stage = scene.AddChild("StageUI").Add<StageUI>();
  // One step behind the hub's own canvas, so that the panels and bars cover what floats over the
  // map.
  Object& canvas = *AddCanvas(*stage.object, "OverMap", canvas_order::kScreen - 1).object;
  const Insets bars{.top = kCurrencyBarHeight + kTabBarHeight, .bottom = kBottomBarHeight};
  stage.content = AddRect(canvas, "Content", place::Fill(bars)).Add<CanvasGroup>();
  return stage;
}

}  // namespace

MenuScene BuildHub(Object& scene) {
  Object& root = scene.AddChild("Controllers");
  auto& data = root.Add<MainUIData>();
  Camera& camera = AddSpaceBackdrop(scene);
  StageUI& stage = AddStage(scene);
  Object& screen = *AddCanvas(scene, "Hub", canvas_order::kScreen).object;
  // A braced list is evaluated in order, so the order of the fields is also the order in which
  // these objects are made. The panels and the two strips become the first children of `screen`,
  // and the bars added further down come after them and lie in front. `badges` is left out and
  // stays empty until the bars and side buttons fill it.
  MenuScene menu{.root = root,
                 .camera = camera,
                 .stage = *stage.object,
                 .stageOverlay = *stage.content->object,
                 .panels = AddRect(screen, "Panels"),
                 .questTop = AddTopStrip(screen, "QuestTabs"),
                 .shopTop = AddTopStrip(screen, "ShopTabs"),
                 .pages = AddPageServer(scene),
                 .overPages = *AddCanvas(scene, "OverPages", canvas_order::kOverPages).object,
                 .hub = root.Add<Hub>(),
                 .texts = root.Add<MainSceneText>(),
                 .data = data};

  menu.hub.StageUI = stage;
  menu.hub.questTop = menu.questTop;
  menu.hub.shopTOp = menu.shopTop;
  menu.questTop.SetActive(false);
  menu.shopTop.SetActive(false);
  AddCurrencyBar(screen, menu.hub);
  AddModeTabs(screen, menu);
  AddBottomBar(screen, menu);
  AddSideButtons(menu);
  AddGemButton(menu);
  // These come after the tabs and the bottom buttons, because they set the look of what is in
  // those lists. Index 0 is Home, the first button added to the bar.
  menu.hub.OnClickButtonTop(Hub::kCampaign);
  menu.hub.ChangeSpriteBottom(0);

  data.cam = camera;
  data.giftEffect = AddGiftEffect(scene);
  // AddSideButtons has set these badges by now; copied any earlier, the references would be empty.
  data.onlineNoti = menu.badges.onlineGift;
  data.ListNotiFunc = {menu.badges.dailyGift, menu.badges.onlineGift};
  return menu;
}

}  // namespace ember
