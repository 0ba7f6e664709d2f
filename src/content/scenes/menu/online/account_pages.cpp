/*
 * Builds the account dialogs: the choice of how to join, the profile, the sign-up form and the
 * naming of a guest. All of them hang on a separate canvas, one order above the pages, and are
 * driven by one Login component that receives their fields and button presses. Each menu scene
 * adds its own page for the login, but the canvas is built only while there is no Login instance.
 * DataController must be running before that, since it is given the partner's picture.
 */
#include "content/scenes/menu/online/online.h"
#include "content/scenes/shared_pages.h"
#include "content/widgets/inputs.h"
#include "data/saves/data_controller.h"
#include "online/accounts/bk_authentication.h"
#include "online/accounts/login.h"
#include "online/accounts/sign_up.h"
#include "online/kit/event_manager.h"
#include "online/player_looks.h"
#include "services/social/social_client.h"

namespace ember {
namespace {

constexpr float kFieldHeight = 56;
constexpr Lettering kNote{.size = 19, .color = theme::kMuted, .bold = false};

// The shared frame of the account dialogs: a named panel that pops in, with a close button that
// goes to Login::Hide. The look is passed on unchanged.
Dialog AddAccountPanel(Object& parent, Login& login, std::string name, const DialogLook& look) {
  Object& panel = AddRect(parent, std::move(name));
  AddPopIn(panel, 0.88f);
  Dialog dialog(panel, look);
  dialog.Close().OnPress(login, &Login::Hide);
  return dialog;
}

void AddEmblem(Object& body, std::string_view icon) {
  AddGlow(body, place::Top(-60, Vec2(260)), theme::kCyan.WithAlpha(0.4f));
  AddImage(body, icon, place::Top(14, {150, 112}));
}

void AddChoicePanel(Login& login) {
  // Without a provider the second button is left out. The buttons stand 298 - 226 = 72 apart, and
  // the dialog shrinks by about as much, 70.
  const float height = Social().HasProvider() ? 470 : 400;
  Dialog dialog = AddAccountPanel(*login.sheet, login, "Login",
                                  {.title = "Join the arena", .size = {480, height}});
  AddEmblem(dialog.body, "versus");
  AddText(dialog.body, "Duel other pilots for cups,\nand climb the leaderboard.",
          place::AcrossTop(140, 60), kNote);
  AddButton(dialog.body, "Play as guest", place::Top(226, {340, theme::kButtonHeight}),
            {.accent = Accent::Primary})
      .OnPress(login, &Login::LoginByDevice);
  // Leaves early, so anything added below this line appears only where there is a provider.
  if (!Social().HasProvider()) return;
  AddButton(dialog.body, "Social sign-in", place::Top(298, {340, theme::kButtonHeight}),
            {.icon = "icon_language"})
      .OnPress(login, &Login::LoginByFacebook);
}

void AddNamePanel(Login& login) {
  constexpr size_t kLongestName = 24;
  Object& cover = AddRect(*login.sheet, "SetnamePopup");
  // Shade and dialog both hang under the cover, so switching this one object shows or hides the
  // two together.
  cover.SetActive(false);
  AddShade(cover);
  login.SetnamePopup = cover;

  Dialog dialog =
      AddAccountPanel(cover, login, "Guest", {.title = "Your call sign", .size = {480, 400}});
  AddText(dialog.body, "This is the name that other pilots see.", place::AcrossTop(26, 40), kNote);
  login.setName = AddInputField(dialog.body, "Name", "Pilot", place::AcrossTop(92, 64, 24));
  // The limit is in bytes, so letters that take more than one byte use it up sooner than 24
  // letters.
  login.setName->maxBytes = kLongestName;
  dialog.Button("OK", Accent::Primary).OnPress(login, &Login::SetNameOK);
}

void AddProfilePanel(Login& login) {
  Dialog dialog =
      AddAccountPanel(*login.sheet, login, "MainMenu", {.title = "Account", .size = {480, 430}});
  AddGlow(dialog.body, place::Top(-70, Vec2(320)), theme::kCyan.WithAlpha(0.4f));
  login.ProfilePicture = AddPortrait(dialog.body, place::Top(20, Vec2(144)));
  // The frame is a child of the picture, not of the slot around it, and reaches 13 beyond it on
  // each side: a 144 slot holds a 128 picture, and the frame measures 154.
  login.khung = AddImage(*login.ProfilePicture->object, "frame_highlight", place::FillWithin(-13));
  login.displayName = AddText(dialog.body, "New pilot", place::AcrossTop(184, 44), {.size = 30});
  login.signUpOffer = dialog.Button("Sign up").OnPress(login, &Login::SignUp).object;
  dialog.Button("Done", Accent::Primary).OnPress(login, &Login::Hide);
}

void AddSignUpPanel(Login& login) {
  Dialog dialog =
      AddAccountPanel(*login.sheet, login, "SignUp", {.title = "Sign up", .size = {480, 620}});
  float top = 6;
  const auto addField = [&](const std::string& caption) -> InputField& {
    AddText(dialog.body, caption, place::AcrossTop(top, 26, 14),
            {.size = 18, .color = theme::kCyan, .align = HAlign::Left});
    // Takes the old top for this field and moves top on for the next one. The first caption is at
    // 6, its field runs from 34 to 90, and the next caption starts at 102. After four fields top
    // is 390, where the problem line goes.
    const float fieldTop = std::exchange(top, top + 96) + 28;
    return AddInputField(dialog.body, caption, "", place::AcrossTop(fieldTop, kFieldHeight, 10));
  };
  auto& form = dialog.page.Add<SignUp>();
  form.username = addField("User name");
  form.displayName = addField("Display name");
  form.password = addField("Password");
  form.password->secret = true;
  form.email = addField("E-mail");
  form.problem =
      AddText(dialog.body, "", place::AcrossTop(top, 48), {.size = 18, .color = theme::kBad});
  dialog.Button("Create account", Accent::Primary, 280).OnPress(form, &SignUp::UserSignUp);
}

void AddLoginPopup(Object& scene) {
  Object& canvas = *AddCanvas(scene, "Accounts", canvas_order::kPages + 1).object;
  canvas.Add<EventManager>();
  canvas.Add<BK_Authentication>();
  canvas.Add<UIWexanController>();
  auto& login = canvas.Add<Login>();

  login.sheet = AddRect(canvas, "Sheet");
  // Off before the panels are added, so none of them shows while they are being built.
  login.sheet->SetActive(false);
  AddChoicePanel(login);
  AddProfilePanel(login);
  AddSignUpPanel(login);
  AddNamePanel(login);

  // A picture of no size that is never shown from here; it only gives DataController an image to
  // keep the partner's portrait in.
  Image& partner = AddImage(canvas, kDefaultPortrait, place::Centre(Vec2(0)));
  partner.object->SetActive(false);
  DataController::Instance->AvatarPartner = partner;
}

}  // namespace

// The page belongs to this scene's pages and is added each time. The popup goes beside the menu
// root, not under it, and a second one is not made while Login::Instance is set.
void AddAccountPages(MenuScene& menu) {
  AddPage(menu.pages, std::string(Login::kPage), {.motion = PageMotion::Fade});
  if (!Login::Instance) AddLoginPopup(*menu.root.Parent());
}

}  // namespace ember
