/*
 * Runs the settings dialog over state that lives elsewhere, in DataSetting and Global. A sound,
 * music or vibration switch flips its field there, stores it under its key, and then has the
 * button pairs redrawn from the fields. The OnPress methods wrap these operations for the dialog's
 * controls, most of them adding the button sound.
 */
#include "screens/dialogs/setting_popup.h"

#include <cctype>

#include "data/audio/data_setting.h"
#include "data/audio/sound_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/state/global.h"
#include "data/state/setting_keys.h"
#include "engine/core/log.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

// Counted from zero, so each control mode's object needs at least two children.
constexpr size_t kDimmerChild = 1;

void Click() { PlaySound(&UISfxController::Sfx_Button); }

void ShowPair(Object& on, Object& off, bool isOn) {
  on.SetActive(isOn);
  off.SetActive(!isOn);
}

// Returns the new value, so that a caller can apply what was just stored: true becomes false, is
// saved as false and comes back as false.
bool Flip(bool& value, const setting::Flag& key) {
  value = !value;
  key.Set(value);
  return value;
}

}  // namespace

void SettingPopup::OnEnable() {
  // Unless the Test flag is set, this also plays the button sound, so opening the dialog is heard.
  ShowUp("", true, false);
  ShowControlMode(Global::Instance->isTouchCentre);
  ShowSwitches();
  SoundController::Instance->ToggleSound(DataSetting::Instance->isOn);
}

void SettingPopup::Hide() { UIServer::main->PreviousPage(); }

void SettingPopup::OnSounOnOff() {
  SoundController::Instance->ToggleSound(Flip(DataSetting::Instance->isOn, setting::kIsSoundOn));
  ShowSwitches();
}

void SettingPopup::OnMusicOnOff() {
  if (Flip(DataSetting::Instance->isMusicOn, setting::kIsMusicOn)) {
    SoundController::Instance->ContinueMusic();
  } else {
    SoundController::Instance->Mute();
  }
  ShowSwitches();
}

void SettingPopup::OnVibateOnOff() {
  Flip(Global::Instance->isVibrate, setting::kIsVibrateOn);
  ShowSwitches();
}

void SettingPopup::OnClickOn(bool isTouchCentre) {
  // Records the choice without touching the dimmers; OnPressControlMode calls ShowControlMode next
  // for that.
  Global::Instance->isTouchCentre = isTouchCentre;
  setting::kIsTouchCentre.Set(isTouchCentre);
}

void SettingPopup::OnButtonLanguage() {
  // Starts out false, so the first press unfolds the panel and the second folds it.
  isLgOn = !isLgOn;
  languageContent->SetActive(isLgOn);
}

void SettingPopup::OnButtonLanguagePopupShow() {
  // Fills the language dialog but does not open its page; OnPressChooseLanguage does so
  // afterwards.
  languagePopup->ShowUp("", true, false);
  Hide();
}

std::string SettingPopup::GetNameToload(std::string_view language) {
  // A name shorter than two letters is taken whole, and an empty one gives an empty code.
  std::string code(language.substr(0, 2));
  // The cast to an unsigned type matters: tolower is undefined for negative values, which a plain
  // char can hold for letters beyond ASCII.
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<uint8_t>(letter)));
  Log("langguae {}", code);
  return code;
}

void SettingPopup::ActiveButtonsInGame(bool inGame) {
  btnResume->SetActive(inGame);
  btnQuit->SetActive(inGame);
  btnClose->SetActive(!inGame);
}

void SettingPopup::OnButtonInGamePause() {
  UIServer::main->OnResumeButton();
  Hide();
}

void SettingPopup::OnButtonInGameQuit() { UIServer::main->OnButtonInGameQuit(); }

void SettingPopup::OnPressSound() { ThenClick(&SettingPopup::OnSounOnOff); }
void SettingPopup::OnPressMusic() { ThenClick(&SettingPopup::OnMusicOnOff); }
void SettingPopup::OnPressVibration() { ThenClick(&SettingPopup::OnVibateOnOff); }
void SettingPopup::OnPressLanguage() { ThenClick(&SettingPopup::OnButtonLanguage); }

void SettingPopup::OnPressControlMode(bool isTouchCentre) {
  OnClickOn(isTouchCentre);
  ShowControlMode(isTouchCentre);
  Click();
}

void SettingPopup::OnPressChooseLanguage() {
  OnButtonLanguage();
  // Goes back one page, so it has to come before ShowPage; the other way round it would leave the
  // language page just opened.
  OnButtonLanguagePopupShow();
  UIServer::main->ShowPage(kLanguagePage);
}

// The qualified call bypasses this class's silent override.
void SettingPopup::OnPressClose() { SimplePopup::Hide(); }

// This dialog goes first, so that staying leads straight back into the battle.
void SettingPopup::OnPressQuit() {
  Hide();
  OnButtonInGameQuit();
}

// After the operation, so that the sound that a switch turns off is silent at once.
void SettingPopup::ThenClick(void (SettingPopup::*operation)()) {
  (this->*operation)();
  Click();
}

void SettingPopup::ShowSwitches() {
  const DataSetting& switches = *DataSetting::Instance;
  ShowPair(*btnMusicOn, *btnMusicOff, switches.isMusicOn);
  ShowPair(*btnSoundOn, *btnSoundOff, switches.isOn);
  ShowPair(*btnVibrateOn, *btnVibrateOff, Global::Instance->isVibrate);
}

void SettingPopup::ShowControlMode(bool isTouchCentre) {
  // Each dimmer takes the opposite of its own mode: with true, the first goes off and the second
  // on.
  touchCentre->Children()[kDimmerChild]->SetActive(!isTouchCentre);
  touchOther->Children()[kDimmerChild]->SetActive(isTouchCentre);
}

}  // namespace ember
