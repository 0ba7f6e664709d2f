/*
 * Builds the lucky box dialog: two offers, each with a picture, a strip of rewards and a button
 * that opens it for a price, and a hidden holder in which a box is opened. Presses go to the
 * RewardController, which reaches the strips, the boxes and the holder through its fields. When a
 * box raises onUnlock, the controller's `unlock` runs. The holder is added last, and to the page
 * instead of the body, so that it lies in front of the offers.
 */
#include <fmt/format.h>

#include "content/scenes/menu/economy.h"
#include "content/widgets/celebration.h"
#include "content/widgets/reward_slot.h"
#include "economy/lucky_box/reward_controller.h"
#include "screens/pages/page_names.h"
#include "weapons/effects/rigvo_anim_controller.h"

namespace ember {
namespace {

constexpr float kOfferHeight = 340;
constexpr int kStripIcons = 10;
constexpr float kStripSpeed = 60;

struct OfferLook {
  std::string title;
  std::string pitch;
  std::string_view picture;
  Color light;
};

RewardController::Strip AddStrip(Object& offer) {
  Object& trough = *AddImage(offer, "panel_inset", place::AcrossBottom(12, 118, 12)).object;
  Object& window = AddRect(trough, "Strip", place::Fill({5, 0, 5, 0}));
  RectOf(window).clipsChildren = true;
  RewardController::Strip strip;
  for (int i = 0; i < kStripIcons; ++i) {
    // The first four icons lie evenly around the middle, at -1.5, -0.5, 0.5 and 1.5 spacings. The
    // other six run on to the right, up to 7.5, and the window cuts off what lies beyond its
    // edges.
    const float x = RewardController::kIconSpacing * (static_cast<float>(i) - 1.5f);
    strip.emplace_back(AddRewardSlot(window, place::Centre({100, 100}, {x, 0})));
  }
  return strip;
}

Object& AddOffer(Object& offers, const Placement& placement, const OfferLook& look) {
  Object& offer = AddPanel(offers, look.title, placement);
  Object& stand = AddRect(offer, "Stand", place::TopLeft({8, 16}, {200, 180}));
  AddGlow(stand, place::Centre({280, 280}), look.light.WithAlpha(0.4f));
  AddRays(stand, place::Centre({220, 220}), look.light.WithAlpha(0.4f));
  PulseWhileShown(*AddImage(stand, look.picture, place::Fill()).object, 0.04f);
  AddSparkles(stand, {160, 140}, 4);
  AddText(offer, look.title, place::TopRight({16, 14}, {236, 34}),
          {.size = theme::kHeadingText, .color = look.light});
  // The pitch takes the space from 54 to 118, between the title, which ends at 48, and the buy
  // button at 130.
  if (!look.pitch.empty()) {
    AddText(offer, look.pitch, place::TopRight({16, 54}, {236, 64}),
            {.size = 18, .color = theme::kMuted, .bold = false});
  }
  return offer;
}

void AddBuyButton(Object& offer, RewardController& popup, RewardController::Box box,
                  Accent accent) {
  // The price is written into the caption once, when the button is built. Caption and handler use
  // the same `box`, so the price shown belongs to the box that is asked for.
  AddButton(offer, fmt::format("Open for {}", RewardController::kPrices[box]),
            place::TopRight({16, 130}, {236, theme::kButtonHeight}),
            {.accent = accent, .icon = "Diamond"})
      .OnPress(popup, [&popup, box] { popup.OnClickRewardBtn(box); });
}

RigvoAnimController& AddOpeningBox(Object& holder, RewardController& popup, std::string_view rig) {
  Skeleton& skeleton = AddBox(holder, rig);
  auto& box = skeleton.object->Add<RigvoAnimController>();
  // Both fields refer to the one skeleton on this object.
  box.myAnim = box.animator = skeleton;
  box.onUnlock.Add(popup, &RewardController::unlock);
  return box;
}

void AddHolder(Object& page, RewardController& popup) {
  popup.GiftCover = AddShade(page, theme::kShade.WithAlpha(0));
  // Two things keep the cover and the holder from view: they are inactive, and their alpha is 0.
  // To appear, each has to be activated and faded in.
  popup.GiftCover->object->SetActive(false);
  // A point without size in the middle of the page. Its parts are centred on it and can be of any
  // size, like the glow, which is 1500 across.
  Object& holder = AddRect(page, "BoxHolder", place::Centre({0, 0}));
  holder.SetActive(false);
  popup.giftContent = holder.Add<CanvasGroup>();
  popup.giftContent->alpha = 0;
  // A pool of dark, so that the box stands clear of the offers behind it.
  AddImage(holder, "glow", place::Centre({1500, 1500}), theme::kSpace);
  AddBoxLight(holder);
  popup.GiftBox1 = AddOpeningBox(holder, popup, "lucky_box_1");
  popup.GiftBox2 = AddOpeningBox(holder, popup, "lucky_box_2");
}

}  // namespace

void BuildLuckyBox(MenuScene& menu) {
  Dialog dialog(menu.pages, kGachaPage,
                {.title = "Lucky Box", .size = {516, 2 * kOfferHeight + 120}});
  auto& popup = dialog.page.Add<RewardController>();
  dialog.Close().OnPress(popup, &SimplePopup::Hide);
  popup.speed = kStripSpeed;
  // The notice and the offers are separate children of the body, so the offers can be hidden as a
  // whole while the notice shows.
  popup.unavailable = AddUnavailableNotice(dialog.body, "The lucky box");
  popup.offers = AddRect(dialog.body, "Offers");

  Object& first = AddOffer(*popup.offers, place::AcrossTop(4, kOfferHeight),
                           {"Supply Box", "", "lucky_box_1", theme::kCyan});
  // Starts at 60, where a pitch would go, so an offer with this button has no room for one.
  AddButton(first, "Free", place::TopRight({16, 60}, {236, theme::kButtonHeight}),
            {.icon = "icon_video"})
      .OnPress(popup, &RewardController::OnButtonWatchAds);
  AddBuyButton(first, popup, RewardController::kBox1, Accent::Secondary);
  popup.ListItem = AddStrip(first);

  Object& second = AddOffer(
      *popup.offers, place::AcrossBottom(0, kOfferHeight),
      {"Elite Box", "Richer prizes, and a chance of the finest gear", "lucky_box_2", theme::kGold});
  AddBuyButton(second, popup, RewardController::kBox2, Accent::Primary);
  popup.ListItem1 = AddStrip(second);

  AddHolder(dialog.page, popup);
}

}  // namespace ember
