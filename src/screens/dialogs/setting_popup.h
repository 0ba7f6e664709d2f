// The settings dialog of the menu, which is also the battle's pause dialog. Each switch is stored
// and applied as soon as it is flipped.
#pragma once

#include <string>
#include <string_view>

#include "screens/dialogs/language_popup.h"

namespace ember {

class SettingPopup : public SimplePopup {
 public:
  // Exactly one of each pair is shown.
  Ref<Object> btnSoundOn, btnSoundOff, btnMusicOn, btnMusicOff, btnVibrateOn, btnVibrateOff;
  // The two control modes. The second child of each dims it while it is not the chosen one.
  Ref<Object> touchCentre, touchOther;
  Ref<Object> languageContent;
  Ref<LanguagePopup> languagePopup;
  Ref<Object> btnResume, btnQuit, btnClose;

  void OnEnable() override;
  // Without the button sound.
  void Hide() override;

  void OnSounOnOff();
  void OnMusicOnOff();
  void OnVibateOnOff();
  // Sets the control mode; the next two show it.
  void OnClickOn(bool isTouchCentre);
  void OnTouch() { ShowControlMode(true); }
  void OnTouchOFF() { ShowControlMode(false); }

  void OnButtonLanguage();
  void OnButtonLanguagePopupShow();
  // "English" gives "en".
  static std::string GetNameToload(std::string_view language);

  // Resume and quit in a battle, or close in the menu.
  void ActiveButtonsInGame(bool inGame);
  void OnButtonInGamePause();
  void OnButtonInGameQuit();

  // One for each control of the dialog: what a press does, its sound included. Resume has
  // OnButtonInGamePause.
  void OnPressSound();
  void OnPressMusic();
  void OnPressVibration();
  void OnPressControlMode(bool isTouchCentre);
  void OnPressLanguage();
  // Folds the language panel away, and puts the language dialog in this one's place.
  void OnPressChooseLanguage();
  // With the button sound, which Hide leaves out.
  void OnPressClose();
  // Asks before leaving the battle.
  void OnPressQuit();

 private:
  void ThenClick(void (SettingPopup::*operation)());
  void ShowSwitches();
  void ShowControlMode(bool isTouchCentre);

  bool isLgOn = false;
};

}  // namespace ember
