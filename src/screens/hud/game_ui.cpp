/*
 * Turns kills, power-ups, waves and pauses into what the player sees during a battle. UpdateScore
 * takes a kill: it raises the combo, which may announce a word from kWords, and then adds the
 * amount to the battle's score and animates the text. A new animation first ends the one running
 * on the same target, so quick events do not fight over it. Pausing and resuming work through the
 * global time scale.
 */
#include "screens/hud/game_ui.h"

#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/audio/data_setting.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"
#include "screens/results/level_finish.h"

namespace ember {
namespace {

struct ComboWord {
  int kills;
  std::string_view word;
  SoundEffect voice;
  float x;  // Longer words stand further left.
};

// The order must match emotions, as a word's place here picks its picture there. CountCombo looks
// for an exact count, so 10 and 15 kills bring a word and 11 does not.
constexpr std::array<ComboWord, GameUI::kComboWords> kWords{{
    {10, "NICE", &UISfxController::Sfx_nice, 88},
    {15, "GOOD", &UISfxController::Sfx_good, 76},
    {20, "GREAT", &UISfxController::Sfx_great, 65},
    {30, "PERFECT", &UISfxController::Sfx_perfect, 33},
    {40, "FANTASTIC", &UISfxController::Sfx_fantastic, 22},
    {50, "INCREDIBLE", &UISfxController::Sfx_incredible, 14},
    {100, "UNBELIEVABLE", &UISfxController::Sfx_unbelievable, -24},
}};

constexpr int kFirstShownCombo = 5;
constexpr float kWordY = 33;
constexpr float kWordRise = 1.5f * kArtUnitsPerWorldUnit;
constexpr float kWordRiseTime = 1;
constexpr float kScoreTime = 0.4f;
constexpr float kWaveFadeTime = 0.25f;
constexpr float kWaveHoldTime = 1.1f;
constexpr Color kInvisible{0, 0, 0, 0};

void ShowPicture(Image& image, const Sprite* sprite) {
  image.sprite = sprite;
  image.SetNativeSize();
  image.color = kWhite;
}

// Swells for a moment, to catch the eye.
void Pop(Object& object, float scale) {
  constexpr float kSettleTime = 0.2f;
  KillTweens(object);
  object.SetLocalScale(scale);
  TweenScale(object, 1, kSettleTime);
}

std::string WaveTitle(int wave, int waveTotal) {
  const Global& global = *Global::Instance;
  if (global.Type == GameType::Boss) return fmt::format("BOSS {}", global.BossNumber);
  if (global.Type == GameType::Endless || global.NumPvpPlayers != 0) {
    return fmt::format("WAVE {}", wave);
  }
  return fmt::format("WAVE {}/{}", wave, waveTotal);
}

}  // namespace

void GameUI::Start() {
  ShowScore(0);
  // Kept before any word has risen, as the place that each rise starts from and returns to.
  ComboPos = comboText->object->LocalPosition();
  const GameType type = Global::Instance->Type;
  if (type == GameType::Campaign) DataSetting::Instance->PlayBGMusic(Music::Campaign);
  if (type == GameType::Boss) DataSetting::Instance->PlayBGMusic(Music::Boss);
  if (type == GameType::Endless) DataSetting::Instance->PlayBGMusic(Music::Endless);
}

void GameUI::UpdateScore(int totalValue, int addedAmount, float delay) {
  if (Global::Instance->Test) return;
  CountCombo();
  KillTweens(*txtScore);
  // A kill worth 0 still counts for the combo, but its score is written at once.
  if (addedAmount == 0) return ShowScore(totalValue);
  GameController::Instance->Game.Score += addedAmount;
  TweenValue(*txtScore, totalValue + addedAmount, totalValue, kScoreTime, [this](int value) {
    ShowScore(value);
  }).Delay(delay);
}

void GameUI::ShowScore(int value) { txtScore->text = std::to_string(value); }

void GameUI::CountCombo() {
  ++Combo;
  // The first four kills show nothing; the fifth shows X5.
  comboCountText->text = Combo >= kFirstShownCombo ? fmt::format("X{}", Combo) : "";
  Pop(*comboCountText->object, 1.3f);

  const auto milestone = std::ranges::find(kWords, Combo, &ComboWord::kills);
  if (milestone == kWords.end()) return;
  ShowComboText(milestone->word);
  SoundController::Instance->PlayOneShot((*UISfxController::Instance).*milestone->voice);
}

void GameUI::ShowComboText(std::string_view txt) {
  const auto word = std::ranges::find(kWords, txt, &ComboWord::word);
  if (Global::Instance->Test || word == kWords.end()) return;
  // The distance from the start of kWords is the word's index, 2 for GREAT.
  const Sprite* picture = emotions[word - kWords.begin()];

  Object& rising = *comboText->object;
  // A rise still running is finished before the new picture is shown, since its ending puts the
  // word back at ComboPos and makes it invisible.
  CompleteTweens(rising);
  ShowPicture(*comboText, picture);
  TweenLocalMoveY(rising, ComboPos.y + kWordRise, kWordRiseTime).OnComplete(*this, [this] {
    comboText->object->SetLocalPosition(ComboPos);
    comboText->color = kInvisible;
  });

  ShowPicture(*comboImage, picture);
  RectOf(*comboImage->object).SetAnchoredPosition({word->x, kWordY});
  Pop(*comboImage->object, 1.5f);
}

void GameUI::ResetCombo() {
  if (Global::Instance->Test) return;
  Combo = 0;
  comboImage->color = kInvisible;
  comboCountText->text.clear();
}

void GameUI::UpdateLives(int value) {
  const std::string icon = fmt::format("PowerUp_{}", value);
  Log("{}", icon);
  // When the slots are full, a further power-up is logged but not shown.
  if (demLives == lives.size()) return;
  Image& slot = *lives[demLives++];
  slot.object->SetActive(true);
  Common::SetIconImageReward(slot, icon, false);
  Pop(*slot.object, 2);
}

void GameUI::ShowWave(int wave, int waveTotal) {
  txtWave->text = WaveTitle(wave, waveTotal);
  // This also stops a waiting fade-out of the last banner, which would clear the new title too
  // soon. Left alone, a banner is gone after 0.25 + 1.1 + 0.25 = 1.6 seconds.
  KillTweens(*waveBanner);
  TweenFade(*waveBanner, 1, kWaveFadeTime).OnComplete(*this, [this] {
    TweenFade(*waveBanner, 0, kWaveFadeTime).Delay(kWaveHoldTime);
  });
  Pop(*txtWave->object, 1.6f);
}

void GameUI::OnApplicationPause(bool paused) {
  if (!paused) return;
  hasfocus = true;
  pauseGame();
}

void GameUI::OnApplicationFocus(bool hasFocus) {
  // The parameter hasFocus is the news, and the member hasfocus remembers a pause. Before the
  // first pause, gaining focus resumes nothing.
  if (hasFocus && hasfocus) ResumeGame();
}

void GameUI::ResumeGame() {
  PlayerAircraft* ship = UnitController::Instance->SamplePlayer;
  // With no ship, or after the end, time simply runs again; otherwise how to resume is left to the
  // ship.
  if (ship == nullptr || GameController::Instance->IsDecided()) return Time::SetScale(1);
  ship->ResumeGame();
}

void GameUI::pauseGame() { Time::SetScale(0); }

void GameUI::WaitResume() { Time::SetScale(1); }

void GameUI::OnUpgradeButton() { Time::SetScale(1); }

void GameUI::OnButtonQuit(bool /*isSetting*/) {
  ReportLevelFinish(FinishAction::Quit);
  UIServer::main->ShowPage(kQuitPage);
}

}  // namespace ember
