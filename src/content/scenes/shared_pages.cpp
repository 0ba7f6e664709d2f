/*
 * Builds what scenes with dialogs share: a UIServer on its own canvas with a message page and a
 * reward page, and a loading overlay on a canvas above it. Each of these dialogs has two halves: a
 * popup on the page, which holds the widgets, and a front end on the page server's object, which
 * is given the same buttons.
 */
#include "content/scenes/shared_pages.h"

#include "content/widgets/dialog.h"
#include "screens/boot/loading_scene.h"
#include "screens/dialogs/message_popup.h"
#include "screens/dialogs/reward_popup.h"
#include "screens/pages/page_names.h"

namespace ember {
namespace {

Image& AddHiddenPicture(Object& parent, const Placement& placement) {
  Image& picture = AddImage(parent, "slot", placement);
  picture.object->SetActive(false);
  return picture;
}

// Copies the references as they are at this moment, so the popup's buttons have to be wired before
// the call.
void ShareButtons(DialogButtons& frontEnd, const SimplePopup& popup) {
  frontEnd.btnYes = popup.btnYes;
  frontEnd.btnNo = popup.btnNo;
  frontEnd.btnOK = popup.btnOK;
}

void AddMessageDialog(UIServer& pages) {
  Dialog dialog(pages, kMessagePage, {.title = "Notice", .size = {480, 320}});
  auto& popup = dialog.page.Add<MessageUI>();
  popup.txtContent = dialog.Message("");
  dialog.WireButtons(popup);
  // The picture sits on the frame's top edge, where it takes no room from the text.
  const Placement crest = place::Top(-84, Vec2(96));
  popup.khung_item = AddHiddenPicture(dialog.frame, crest);
  popup.avatar_item = AddHiddenPicture(dialog.frame, crest.Inset({12, 12, 12, 12}));

  auto& message = pages.object->Add<MessagePopup>();
  ShareButtons(message, popup);
  message.uiobject = dialog.page.Get<CPanel>();
  message.closeBtn = dialog.Button("Close", Accent::Quiet, 156).button;
  message.watchAds =
      dialog.Button("Watch a video", {.accent = Accent::Primary, .icon = "icon_video"}, 260).button;
  // These two share the button area with the wired ones, so they start switched off. MessagePopup
  // keeps the references to them.
  message.closeBtn->object->SetActive(false);
  message.watchAds->object->SetActive(false);
}

void AddRewardDialog(UIServer& pages) {
  constexpr float kItemScale = 1.6f;
  Dialog dialog(pages, kRewardPage, {.title = "Confirm", .size = {480, 470}});
  auto& popup = dialog.page.Add<RewardPopupUI>();
  dialog.WireButtons(popup);
  popup.txtContent = AddText(dialog.body, "", place::AcrossTop(0, 60), {.size = 23, .bold = false});

  Object& stand = AddRect(dialog.body, "Item", place::Fill({.top = 60, .bottom = 44}));
  // The pictures come at their native size, which is that of a small slot.
  stand.SetLocalScale(kItemScale);
  AddRays(stand, place::Centre(Vec2(160)), theme::kCyan.WithAlpha(0.35f));
  popup.khung_item = AddHiddenPicture(stand, place::Centre(Vec2(88)));
  popup.avatar_item = AddHiddenPicture(stand, place::Centre(Vec2(72)));
  popup.number = AddText(dialog.body, "", place::AcrossBottom(4, 36),
                         {.size = theme::kHeadingText, .color = theme::kGold});

  auto& reward = pages.object->Add<RewardPopup>();
  ShareButtons(reward, popup);
  reward.txtBtnNo = popup.txtBtnNo;
}

}  // namespace

void AddLoadingOverlay(Object& scene) {
  Object& canvas = *AddCanvas(scene, "Loading", canvas_order::kLoading).object;
  Object& overlay = AddRect(canvas, "Overlay");
  overlay.SetActive(false);
  AddShade(overlay, theme::kSpace.WithAlpha(0.9f));
  AddGlow(overlay, place::Centre(Vec2(420), {0, 70}), theme::kCyan.WithAlpha(0.25f));
  AddImage(overlay, "spinner", place::Centre(Vec2(80), {0, 70}));
  AddText(overlay, "Loading...", place::Centre({300, 36}, {0, -10}), {.size = theme::kHeadingText});

  // Sits on the canvas and not on the overlay, so that it stays active while the overlay is
  // switched off.
  auto& loading = canvas.Add<LoadingScene>();
  loading.loadingUI = overlay;
  loading.loadingProgbar = AddBar(overlay, place::Centre({320, 16}, {0, -52}), "bar_ember");
}

UIServer& AddPageServer(Object& scene) {
  auto& pages = AddCanvas(scene, "Pages", canvas_order::kPages).object->Add<UIServer>();
  // Pushed before the dialogs are made, so that the default page is the first in the list. It gets
  // nothing but a name here.
  pages.pages.push_back({.name = std::string(UIServer::kDefaultPage)});
  AddMessageDialog(pages);
  AddRewardDialog(pages);
  AddLoadingOverlay(scene);
  return pages;
}

}  // namespace ember
