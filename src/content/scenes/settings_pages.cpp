// The settings, language and quit dialogs of the menu and the battle.
#include "content/scenes/shared_pages.h"
#include "content/widgets/dialog.h"
#include "screens/dialogs/setting_popup.h"
#include "screens/pages/page_names.h"

namespace ember {
namespace {

constexpr float kRowHeight = 60;
constexpr float kRowStep = kRowHeight + 8;
// The three switch rows take 3 * 68 = 204, where the steering caption begins. From there the cards
// start at 240 and the language row at 240 + 136 + 12 = 388, so another switch row means a higher
// factor here and a taller dialog.
constexpr float kControlsTop = 3 * kRowStep;
constexpr float kControlCardsTop = kControlsTop + 36;
constexpr float kControlCardHeight = 136;
constexpr float kLanguageTop = kControlCardsTop + kControlCardHeight + 12;

// The position in this list is the number that OnButtonLanguage receives, so reordering the names
// changes what a number means.
constexpr std::string_view kLanguages[] = {"English",  "Español",   "Deutsch",
                                           "Français", "Português", "Italiano"};

ButtonWidget AddSettingRow(Object& body, float top, const std::string& caption,
                           std::string_view icon) {
  ButtonWidget row = AddTile(body, caption, "panel_inset", place::AcrossTop(top, kRowHeight));
  row.button.changeTransform = false;
  AddImage(*row.face.object, icon, place::Left(14, Vec2(36)));
  // The caption ends 170 before the right edge to leave room for what the callers put there: a
  // switch look needs 98 + 56 = 154, the language value 48 + 110 = 158.
  AddText(*row.face.object, caption, place::Fill({.left = 62, .right = 170}),
          {.size = 22, .align = HAlign::Left});
  return row;
}

// Both looks of a row take the same place. SettingPopup gets a reference to each, so that it can
// tell the two apart.
Object& AddSwitchLook(Object& row, bool isOn) {
  Object& look = AddRect(row, isOn ? "On" : "Off");
  AddImage(look, isOn ? "switch_on" : "switch_off", place::Right(12, {76, 40}));
  AddText(look, look.name, place::Right(98, {56, 28}),
          {.size = 18, .color = isOn ? theme::kCyan : theme::kMuted, .align = HAlign::Right});
  return look;
}

void AddSwitches(Object& body, SettingPopup& settings) {
  struct Switch {
    std::string caption;
    std::string_view icon;
    // These refer to the popup's own fields. Assigning through them in the loop fills
    // SettingPopup, even though the table itself is const.
    Ref<Object>& on;
    Ref<Object>& off;
    void (SettingPopup::*press)();
  };
  const Switch switches[] = {
      {"Sound", "icon_sound", settings.btnSoundOn, settings.btnSoundOff,
       &SettingPopup::OnPressSound},
      {"Music", "icon_music", settings.btnMusicOn, settings.btnMusicOff,
       &SettingPopup::OnPressMusic},
      {"Vibration", "icon_vibrate", settings.btnVibrateOn, settings.btnVibrateOff,
       &SettingPopup::OnPressVibration},
  };
  float top = 0;
  for (const Switch& each : switches) {
    const ButtonWidget row = AddSettingRow(body, top, each.caption, each.icon);
    // The same method serves both states of a switch, as the press is wired to the row and not to
    // one of its looks.
    row.OnPress(settings, each.press);
    each.on = AddSwitchLook(*row.face.object, true);
    each.off = AddSwitchLook(*row.face.object, false);
    top += kRowStep;
  }
}

// The card is drawn as chosen, and its second child covers it with the unchosen look.
Object& AddControlMode(Object& cards, SettingPopup& settings, bool isTouchCentre) {
  const std::string name = isTouchCentre ? "Hold the ship" : "Drag anywhere";
  const ButtonWidget card =
      AddTile(cards, name, "card_selected", place::Column(isTouchCentre ? 1 : 0, 2, theme::kGap));
  AddImage(card.object, "card", place::Fill());

  // Added after the cover, so that the art is drawn over the chosen look and the unchosen one
  // alike.
  Object& art = AddRect(card.object, "Art");
  AddImage(art, "ship_1_1", place::Top(10, {64, 64}, isTouchCentre ? 0 : -36));
  AddImage(art, "hand", place::Top(isTouchCentre ? 52 : 40, {40, 48}, isTouchCentre ? 4 : 40));
  AddText(art, name, place::AcrossBottom(8, 28, 8), {.size = 19});

  card.button.changeTransform = false;
  // The mode is copied into the handler, so each card keeps sending its own value: false from the
  // left card, true from the right one.
  card.OnPress(settings,
               [&settings, isTouchCentre] { settings.OnPressControlMode(isTouchCentre); });
  return card.object;
}

void AddControlModes(Object& body, SettingPopup& settings) {
  AddText(body, "Steering", place::AcrossTop(kControlsTop, 32, 4),
          {.color = theme::kMuted, .align = HAlign::Left});
  Object& cards = AddRect(body, "Steering", place::AcrossTop(kControlCardsTop, kControlCardHeight));
  settings.touchOther = AddControlMode(cards, settings, false);
  settings.touchCentre = AddControlMode(cards, settings, true);
}

LanguagePopup& AddLanguageDialog(UIServer& pages) {
  Dialog dialog(pages, kLanguagePage, {.title = "Language", .size = {480, 450}});
  auto& popup = dialog.page.Add<LanguagePopup>();
  dialog.WireButtons(popup, {.yes = "OK", .no = "", .ok = ""});

  // Six languages in two columns make three rows, 3 * 60 + 2 * 14 = 208 high, which just fits the
  // 210. A seventh would need a fourth row.
  Object& grid = AddGrid(dialog.body, place::AcrossTop(8, 210), {206, 60}, 2, 14);
  for (int index = 0; index < std::ssize(kLanguages); ++index) {
    const ButtonWidget language = AddButton(grid, std::string(kLanguages[index]),
                                            place::Centre({206, 60}), {.accent = Accent::Quiet});
    language.OnPress(popup, [&popup, index] { popup.OnButtonLanguage(index); });
    // The borders are appended in the order of kLanguages, so border n belongs to the button that
    // sends n.
    popup.lsBorder.emplace_back(
        AddImage(*language.face.object, "frame_highlight", place::FillWithin(-5)).object);
  }
  // Takes the same way as a press on the first button. It comes after the loop, when all the
  // borders are in lsBorder.
  popup.OnButtonLanguage(0);
  AddText(dialog.body, "For now, all texts are in English.", place::AcrossBottom(4, 32),
          {.size = 18, .color = theme::kMuted, .bold = false});
  return popup;
}

void AddLanguageRow(Object& body, SettingPopup& settings, UIServer& pages) {
  // The settings popup needs the language popup, so that dialog is built here, as a second page on
  // the same server.
  settings.languagePopup = AddLanguageDialog(pages);
  const ButtonWidget row = AddSettingRow(body, kLanguageTop, "Language", "icon_language");
  row.OnPress(settings, &SettingPopup::OnPressLanguage);
  AddImage(*row.face.object, "icon_next", place::Right(12, Vec2(28)));
  AddText(*row.face.object, "English", place::Right(48, {110, 28}),
          {.size = 18, .color = theme::kCyan, .align = HAlign::Right});

  // Lies over the right 220 of the language row, at the same top. It is added after the row so
  // that it is drawn above it, and starts closed.
  Object& foldOut = AddRect(body, "LanguagePanel", place::TopRight({0, kLanguageTop}, {220, 60}));
  foldOut.SetActive(false);
  settings.languageContent = foldOut;
  AddButton(foldOut, "Choose...", place::FillWithin(4))
      .OnPress(settings, &SettingPopup::OnPressChooseLanguage);
}

// One builder serves both places under the same page name. The close, quit and resume buttons are
// made in either case, while in a battle this code leaves languagePopup and languageContent unset.
void AddSettingsDialog(UIServer& pages, bool inBattle) {
  Dialog dialog(pages, kSettingPage,
                {.title = inBattle ? "Paused" : "Settings", .size = {480, 566}});
  auto& settings = dialog.page.Add<SettingPopup>();
  AddSwitches(dialog.body, settings);
  AddControlModes(dialog.body, settings);
  // The language row gives way to the battle's buttons.
  if (!inBattle) AddLanguageRow(dialog.body, settings, pages);

  settings.btnClose = dialog.Close().OnPress(settings, &SettingPopup::OnPressClose).object;
  settings.btnQuit = dialog.Button("Quit", {.accent = Accent::Quiet, .icon = "icon_quit"})
                         .OnPress(settings, &SettingPopup::OnPressQuit)
                         .object;
  settings.btnResume = dialog.Button("Resume", {.accent = Accent::Primary, .icon = "icon_play"})
                           .OnPress(settings, &SettingPopup::OnButtonInGamePause)
                           .object;
  // Comes after the three buttons have been assigned, and tells the popup which of the two places
  // it is in.
  settings.ActiveButtonsInGame(inBattle);
}

// The two quit dialogs differ just in their texts and in the UIServer methods behind the answers.
// Stay and leave have the same type, so swapping them still compiles but exchanges what the
// buttons do.
void AddQuitDialog(UIServer& pages, const std::string& title, const std::string& note,
                   QuitPopup::Answer stay, QuitPopup::Answer leave) {
  Dialog dialog(pages, kQuitPage, {.title = title, .size = {480, 290}});
  auto& quit = dialog.page.Add<QuitPopup>();
  quit.txtContent = dialog.Message(note);
  quit.stay = stay;
  quit.leave = leave;
  dialog.Button("Leave", Accent::Quiet).OnPress(quit, &QuitPopup::OnPressLeave);
  dialog.Button("Stay", Accent::Primary).OnPress(quit, &QuitPopup::OnPressStay);
}

}  // namespace

// Adds pages with the same names as AddBattleSettingsAndQuit, so a page server is given one of the
// two sets and not both.
void AddMenuSettingsAndQuit(UIServer& pages) {
  AddSettingsDialog(pages, false);
  AddQuitDialog(pages, "Leave Emberwake?", "Your progress is saved.", &UIServer::PreviousPage,
                &UIServer::QuitApp);
}

void AddBattleSettingsAndQuit(UIServer& pages) {
  AddSettingsDialog(pages, true);
  AddQuitDialog(pages, "Leave the battle?", "What you have collected in it will be lost.",
                &UIServer::OnCloseQuit, &UIServer::OnHomeButton);
}

}  // namespace ember
