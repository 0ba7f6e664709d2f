/*
 * Builds the two pages of a ship's evolution: a dialog that compares the present class with the
 * next, and a full page that plays the change. That page has two acts, a charging one that ends in
 * full white and a reveal that starts from full white, so the cut between them can't be seen.
 * Their timed parts start when their objects are switched on, so whoever shows the page sets the
 * order by activating them. The ships of the reveal belong to the comparison popup's fields,
 * though they stand on the other page.
 */
#include "content/scenes/menu/hangar/panels.h"
#include "content/scenes/menu/hangar/parts.h"
#include "content/widgets/dialog.h"
#include "engine/motion/clip.h"
#include "engine/render/particle_system.h"
#include "hangar/evolution_character_popup.h"
#include "screens/pages/page_names.h"

namespace ember {
namespace {

constexpr float kCardHeight = 410;
// Shared by the charging light, the halo, the ship and the fireworks, which must stay on one
// point.
constexpr Vec2 kShipCentre{0, 50};
constexpr float kChargeTime = 2.2f;  // That of the rigs' animation.

// A label, a value, and what each level adds to it.
std::pair<Text*, Text*> AddGrowingStat(Object& card, std::string label, float top) {
  Object& row = AddRect(card, "Stat", place::AcrossTop(top, 30, 16));
  // The right inset of 76 leaves room for the step, 74 wide, and a gap of 2.
  Text& value = AddFact(row, std::move(label), place::Fill({.right = 76}), 44);
  constexpr Lettering kStep{
      .size = theme::kSmallText, .color = theme::kMuted, .align = HAlign::Left};
  Object& step = AddRect(row, "Step", place::Right(0, {74, 30}));
  AddText(step, "Lv +", place::Fill(), kStep);
  // Returns the value first and the step second, the order in which the caller unpacks them. "Lv
  // +" is a text of its own, so only the number after it needs writing.
  return {&value, &AddText(step, "", place::Fill({.left = 34}), kStep)};
}

EvolutionItem& AddClassCard(Object& cards, bool next) {
  // The flag doubles as the column: false is 0, the left card, and true is 1, the right one.
  Object& card =
      AddPanel(cards, "Card", place::Column(next, 2, 24), next ? "card_selected" : "card");
  auto& item = card.Add<EvolutionItem>();
  const Color accent = next ? theme::kGold : theme::kCyan;
  AddGlow(card, place::Top(26, Vec2(230)), accent.WithAlpha(0.35f));
  item.name = AddText(card, "", place::AcrossTop(10, 32, 10), {.size = 24});
  item.className = AddFact(card, "Class", place::Top(40, {70, 28}), 52);
  item.className->color = accent;
  item.avata = AddImage(card, "", place::Top(66, {166, 176}));

  // The three lines are 30 high and start at 240, 270 and 300, so they end at 330. The skills take
  // 340 to 394 of the card's 410, which leaves no room for a fourth line.
  std::tie(item.atkTxt, item.atkUpTxt) = AddGrowingStat(card, "ATK", 240);
  std::tie(item.hpTxt, item.hpUpTxt) = AddGrowingStat(card, "HP", 270);
  item.maxLevel = AddFact(card, "Max level", place::AcrossTop(300, 30, 16), 94);
  if (next) item.atkTxt->color = item.hpTxt->color = item.maxLevel->color = theme::kGood;

  Object& skills = AddRow(card, place::AcrossBottom(16, 54), 8);
  for (Ref<Image>& skill : item.lsSkill) skill = AddImage(skills, "", place::Centre(Vec2(54)));
  return item;
}

EvolutionCharacterPopup& AddComparison(UIServer& pages) {
  // The dialog is built first, as its page carries the popup component that the buttons below
  // call.
  Dialog dialog(pages, kEvolutionPage,
                {.title = "Evolution", .size = {516, 676}, .alsoPanels = {kUpgradePage}});
  auto& popup = dialog.page.Add<EvolutionCharacterPopup>();
  dialog.Close().OnPress(popup, &EvolutionCharacterPopup::Hide);
  dialog.Button("Evolve", {.accent = Accent::Primary, .icon = "icon_evolve"}, 260)
      .OnPress(popup, &EvolutionCharacterPopup::OnButtonEvolution);

  Object& cards = AddRect(dialog.body, "Cards", place::AcrossTop(4, kCardHeight));
  popup.currentEvo = AddClassCard(cards, false);
  popup.affterEvo = AddClassCard(cards, true);
  // The arrow is 48 wide over a gap of 24, so it overlaps both cards and has to be added after
  // them.
  Pulse(*AddImage(cards, "icon_next", place::Top(126, Vec2(48)), theme::kGold).object, 0.2f);

  Object& cost = AddRect(dialog.body, "Pieces", place::AcrossBottom(10, 60, 30));
  popup.pieceImg = AddImage(cost, "", place::Left(0, Vec2(60)));
  popup.pieceBar = AddBar(cost, place::AcrossBottom(4, 18).Inset({.left = 72}), "bar_green");
  AddText(cost, "Ship pieces", place::TopLeft({72, 2}, {130, 30}), kLabel);
  popup.pieceTxt = AddText(cost, "", place::TopRight({66, 2}, {120, 30}), kFigure);
  // The slash is this fact's label, so the two numbers read as "5 / 20" while the code writes just
  // the figures.
  popup.pieceMaxTxt = AddFact(cost, "/", place::TopRight({0, 2}, {60, 30}), 12);
  return popup;
}

// Adds a player whose clip starts whenever the object is enabled, so hiding and showing the object
// replays it. The sample may hold references only to things that live as long as the object.
void PlayWhenShown(Object& object, float length, std::function<void(float)> sample) {
  object.Add<ClipPlayer>().Add({"show", length, std::move(sample)}).playOnEnable = "show";
}

Image& AddWhiteOut(Object& parent) {
  Image& flash = AddShade(parent, kWhite.WithAlpha(0));
  // The sheet covers the screen even while it is transparent, and would otherwise catch the taps
  // meant for what lies beneath.
  RectOf(*flash.object).takesTouches = false;
  return flash;
}

// Light streams into the ship, and swells until it fills the screen.
Object& AddCharging(Object& page) {
  Object& charging = AddRect(page, "Charging");
  Image& core = AddGlow(charging, place::Centre(Vec2(620), kShipCentre), theme::kCyan);
  // The negative speed draws the sparks inwards from a ring. The fastest covers 680 * 0.55 = 374,
  // less than the smallest radius of 380, so none shoots out on the far side. Change speed, life
  // and radius together.
  charging.AddChild("Streams", kShipCentre)
      .Add<ParticleSystem>(ParticleSettings{.sprite = "fx_spark",
                                            .look = Look::Additive,
                                            .loop = true,
                                            .rate = 110,
                                            .radius = {380, 460},
                                            .life = 0.55f,
                                            .speed = {-680, -560},
                                            .stretch = 0.08f,
                                            .size = {5, 12},
                                            .colorOverLife = theme::kCyan,
                                            .alphaOverLife = {{0, 0}, {0.6f, 1}, {1, 0}}});
  AddText(charging, "Evolving...", place::Centre({400, 50}, {0, -270}),
          {.size = theme::kTitleText, .color = theme::kCyan, .outlined = true});
  Image& flash = AddWhiteOut(charging);

  const Curve<float> glow{{0, 0}, {kChargeTime, 0.7f}};
  // The white stays clear until 1.9 s and is full at 2.2 s, the very end of the clip.
  const Curve<float> glare{{kChargeTime - 0.3f, 0}, {kChargeTime, 1, Ease::InQuad}};
  // The curves are copied because they are locals, gone by the time the clip runs; the two images
  // live on in the page.
  PlayWhenShown(charging, kChargeTime, [&core, &flash, glow, glare](float time) {
    core.color.a = glow.At(time);
    flash.color.a = glare.At(time);
  });
  return charging;
}

void AddFireworks(Object& parent) {
  // The duration must exceed the last burst's time, 0.36 s, or the third ring would not appear.
  parent.AddChild("Rings", kShipCentre)
      .Add<ParticleSystem>(ParticleSettings{.sprite = "fx_ring",
                                            .look = Look::Additive,
                                            .duration = 0.4f,
                                            .bursts = {{0, 1}, {0.18f, 1}, {0.36f, 1}},
                                            .life = 0.9f,
                                            .size = 1200,
                                            .sizeOverLife = {{0, 0.15f}, {0.4f, 0.7f}, {1, 1}},
                                            .colorOverLife = theme::kGold,
                                            .alphaOverLife = {{0, 1}, {1, 0}}});
  // After the first 70 stars, 14 a second follow for 600 seconds, so the sky stays lively while
  // the player lingers on the page.
  parent.AddChild("Stars", kShipCentre)
      .Add<ParticleSystem>(ParticleSettings{.sprite = "fx_star",
                                            .look = Look::Additive,
                                            .duration = 600,
                                            .burst = 70,
                                            .rate = 14,
                                            .radius = {60, 150},
                                            .life = {0.9f, 1.8f},
                                            .speed = {80, 520},
                                            .drag = 1.8f,
                                            .spin = {-120, 120},
                                            .size = {16, 46},
                                            .colorOverLife = theme::kGold});
}

// The glare clears, and the new class stamps itself over the ship.
void AddRevealed(UpgradeShipUI& dialog, EvolutionCharacterPopup& popup) {
  // Three layers from back to front: the halo, the ship, then the fireworks and texts. The dialog
  // gets the halo and the front as separate objects, so it can switch them separately.
  Object& halo = AddRect(*dialog.object, "Halo");
  dialog.halo = halo;
  AddRays(halo, place::Centre(Vec2(900), kShipCentre), theme::kGold.WithAlpha(0.5f));
  AddGlow(halo, place::Centre(Vec2(640), kShipCentre), theme::kEmber.WithAlpha(0.4f));

  Object& hull = dialog.object->AddChild("Ship", kShipCentre);
  popup.lsAvataChar = AddShips(hull, 2.6f);

  Object& front = AddRect(*dialog.object, "Front");
  AddFireworks(front);
  Object& banner = AddRect(front, "Banner", place::Centre({500, 130}, {0, 330}));
  AddText(banner, "Evolution complete", place::AcrossTop(0, 40), {.size = 26, .outlined = true});
  dialog.classTxt = AddText(banner, "", place::AcrossBottom(0, 90),
                            {.size = 68, .color = theme::kGold, .outlined = true});
  dialog.gainTxt = AddText(front, "", place::Centre({480, 44}, {0, -250}),
                           {.size = 30, .color = theme::kGood, .outlined = true});
  Image& flash = AddWhiteOut(front);
  dialog.fanfare = front;

  constexpr float kLength = 0.8f;
  const Curve<float> glare{{0, 1}, {0.5f, 0, Ease::OutQuad}};
  // The banner has no size for the first 0.15 s, while the screen is still nearly white, then
  // grows slightly past its full size and settles. The clip must last until this curve's final
  // key, or the banner would stop at the wrong scale.
  const Curve<float> stamp{{0.15f, 0}, {kLength, 1, Ease::OutBack}};
  PlayWhenShown(front, kLength, [&banner, &flash, glare, stamp](float time) {
    flash.color.a = glare.At(time);
    banner.SetLocalScale(stamp.At(time));
  });
}

UpgradeShipUI& AddTransformation(UIServer& pages, EvolutionCharacterPopup& popup) {
  Object& page = AddPage(
      pages, kUpgradeShipPage,
      {.motion = PageMotion::Fade, .shaded = false, .alsoPanels = {kUpgradePage, kEvolutionPage}});
  // The page's own shade is turned off above, and this one in the colour of space replaces it.
  AddShade(page, theme::kSpace);
  auto& dialog = page.Add<UpgradeShipUI>();
  AddRevealed(dialog, popup);
  // Added after the reveal so that the charging light and its white cover it.
  dialog.charging = AddCharging(page);
  dialog.btnOK =
      AddButton(page, "OK", place::Centre({240, 64}, {0, -350}), {.accent = Accent::Primary})
          .button;
  return dialog;
}

}  // namespace

void AddEvolutionPages(UIServer& pages, UpgradeCharacter& shipPanel) {
  // The comparison comes first because the transformation puts its ships into that popup. The
  // links then run both ways: the ship panel can open the popup, and the popup can reach the panel
  // and the page.
  EvolutionCharacterPopup& popup = AddComparison(pages);
  popup.upgradeShip = AddTransformation(pages, popup);
  popup.upgrade = shipPanel;
  shipPanel.EvolutionPopup = popup;
}

}  // namespace ember
