// The battle's heads-up display: the score, the combo of kills, the power-ups in use and the wave
// banner. It also holds the views that the ship, the bosses and the duel link drive themselves.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/dialogs/simple_popup.h"

namespace ember {

class BossUiShow;
class CanvasGroup;

class GameUI : public Component {
 public:
  // What every kill is worth.
  static constexpr int kKillScore = 5;
  static constexpr size_t kComboWords = 7;
  // How long messPopup waits for an answer.
  static constexpr float kOfferTime = 6;

  Ref<Text> txtScore;
  std::vector<Ref<Image>> lives;  // The power-up slots.
  Ref<Text> txtWave;
  Ref<CanvasGroup> waveBanner;  // Holds that text, and is clear between waves.

  std::array<const Sprite*, kComboWords> emotions{};  // From "NICE" to "UNBELIEVABLE".
  Ref<Text> comboCountText;
  Ref<Image> comboText;   // The word that rises,
  Ref<Image> comboImage;  // and the one that stays.

  // Driven by others.
  Ref<Image> HealthBars;
  Ref<Image> HealthBarsPartner;
  Ref<Object> txtReady;
  Ref<SimplePopup> messPopup;  // Offers the revive and double gold, on the page "Popup".
  Ref<Text> txtTimeRelife;     // The countdown of either offer.
  Ref<BossUiShow> BossStartUI;

  int Combo = 0;  // Kills since the ship was last hit.

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;

  // Counts a kill. `totalValue` is the score before it, and is what the display comes to rest on.
  void UpdateScore(int totalValue, int addedAmount, float delay);
  void ShowComboText(std::string_view txt);
  void ResetCombo();
  // Fills the next slot, if there is one, with the icon "PowerUp_" and that number.
  void UpdateLives(int value);
  // Announces a wave, counted from 1. Only the campaign shows the total.
  void ShowWave(int wave, int waveTotal);

  void ResumeGame();
  void pauseGame();
  void WaitResume();
  void OnUpgradeButton();
  void OnButtonQuit(bool isSetting);

 private:
  void CountCombo();
  void ShowScore(int value);

  size_t demLives = 0;  // The next free slot.
  Vec2 ComboPos{0};
  bool hasfocus = false;  // The system has paused the application at least once.
};

}  // namespace ember
