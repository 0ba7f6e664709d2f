/*
 * Builds the adverts' part of the persistent tree: two small banners and a full screen that shows
 * off one ship, all on one canvas. Each builder makes its widgets and stores those that change in
 * the fields of the shared AdPlayer, which thus gets its list of adverts, its texts, its progress
 * bar and its ship from here. The banners and the screen start hidden, and the tree around them is
 * woken only when it is complete.
 */
#include "content/scenes/adverts.h"

#include "content/scenes/shared_pages.h"
#include "content/widgets/kit.h"
#include "engine/render/particle_system.h"
#include "online/adverts/ad_manager.h"
#include "online/adverts/ad_player.h"

namespace ember {
namespace {

constexpr ShipAdvert kShipAdverts[] = {
    {1, "KESTREL", "The one you trust. Now with more guns.", Color::Hex(0xff9a2e)},
    {2, "LANCER", "One beam. No survivors.", Color::Hex(0x2b9cff)},
    {3, "HARRIER", "Why aim? The missiles know the way.", Color::Hex(0x2fd07a)},
    {4, "PRISM", "Split the light, and the fleet with it.", Color::Hex(0x9358f5)},
    {5, "HORNET", "Never sting just once.", Color::Hex(0xffd21f)},
    {6, "BASTION", "They can move. You don't have to.", Color::Hex(0xe8402c)},
};

constexpr float kShipHeight = 70;  // Above the middle of the screen.

// The stars come from a box larger than the upright screen of 540 by 960, so its edges stay out of
// sight. With no spread they fly in parallel, and they fade in and out so that none pops up or
// vanishes. At 90 a second and a mean life of 0.6 seconds, about 54 are alive at once; prewarming
// has them there from the first frame.
void AddRushingStars(Object& screen) {
  AddRect(screen, "Stars", place::Centre(Vec2(0)))
      .Add<ParticleSystem>(ParticleSettings{.sprite = "glow",
                                            .look = Look::Additive,
                                            .loop = true,
                                            .rate = 90,
                                            .box = {720, 1500},
                                            .direction = -90,
                                            .spread = 0,
                                            .life = {0.4f, 0.8f},
                                            .speed = {500, 1300},
                                            .stretch = 0.09f,
                                            .size = {4, 8},
                                            .alphaOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                                            .unscaledTime = true,
                                            .prewarm = true});
}

void AddShowcase(Object& screen, AdPlayer& player) {
  const Vec2 spot{0, kShipHeight};
  // This assignment replaces the whole list, so the ship's name can join it only further down. The
  // glow and the rays are also made before the stars and the ship in order to lie behind them.
  player.accented = {AddGlow(screen, place::Centre(Vec2(900), spot), kWhite.WithAlpha(0.5f)),
                     AddRays(screen, place::Centre(Vec2(760), spot), kWhite.WithAlpha(0.3f))};
  AddRushingStars(screen);

  Object& stand = AddRect(screen, "Ship", place::Centre(Vec2(0), spot));
  stand.SetLocalScale(2.5f);
  player.ship = stand.Add<Skeleton>("ship1", "idle");
  // Like the stars, the ship keeps moving while the game's time is slowed or stopped.
  player.ship->unscaled = true;

  player.txtName = AddText(screen, "", place::Across(-200, 72, 20), {.size = 60, .outlined = true});
  player.accented.emplace_back(player.txtName);
  player.txtSlogan = AddText(screen, "", place::Across(-258, 36, 20), {.size = 24, .bold = false});
  AddText(screen, "Unlock it and evolve it in the hangar", place::Across(-298, 28, 20),
          {.size = 18, .color = theme::kMuted, .bold = false});
}

void AddScreen(Object& canvas, AdPlayer& player) {
  Object& screen = AddRect(canvas, "Advert");
  // The screen's own switch: waking the adverts' root at the end of AddAdverts leaves it hidden.
  screen.SetActive(false);
  player.screen = screen;
  // The shade is the first child, so it covers what is behind the screen and none of the screen's
  // own widgets.
  AddShade(screen, theme::kSpace);
  AddShowcase(screen, player);

  Object& label = *AddImage(screen, "pill", place::TopLeft({16, 22}, {110, 36})).object;
  AddText(label, "Advert", place::Fill(), {.size = 18, .color = theme::kMuted});
  AddIconButton(screen, "Close advert", "icon_close", place::TopRight({14, 14}, {52, 52}))
      .OnPress(player, &AdPlayer::Close);
  player.txtCountdown =
      AddText(screen, "", place::AcrossBottom(58, 32), {.size = 22, .color = theme::kGold});
  player.progress = AddBar(screen, place::Bottom(34, {420, 16}), "bar_ember");
}

Object& AddBanner(Object& canvas, std::string name, const Placement& placement) {
  Object& banner = AddPanel(canvas, std::move(name), placement);
  banner.SetActive(false);
  AddImage(banner, "icon_hangar", place::Left(12, Vec2(36)));
  // The icon ends at 12 + 36 = 48, so a left inset of 54 keeps the text 6 clear of it.
  AddText(banner, "Six ships await in the hangar", place::Fill({54, 4, 10, 4}), {.size = 18});
  return banner;
}

}  // namespace

void AddAdverts(Object& root) {
  Object& adverts = root.AddChild("AdManager");
  adverts.SetActive(false);  // Asleep until it is wired.
  auto& player = adverts.Add<AdPlayer>();
  player.adverts.assign(std::begin(kShipAdverts), std::end(kShipAdverts));

  // One step below the loading canvas, which therefore covers an advert.
  Object& canvas = *AddCanvas(adverts, "Adverts", canvas_order::kLoading - 1).object;
  player.bottomBanner =
      AddBanner(canvas, "Bottom banner", place::Bottom(0, {320, 50}).WithPivot({0.5f, 0}));
  player.centreBanner = AddBanner(canvas, "Centre banner", place::Centre({350, 220}));
  AddScreen(canvas, player);

  adverts.Add<AdManager>();
  // Both components and the fields filled above are in place by now, so whatever runs on waking
  // finds them set.
  adverts.SetActive(true);
}

}  // namespace ember
