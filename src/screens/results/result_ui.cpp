/*
 * Runs the result page in two steps. SetUp stores the outcome, score and gold and starts the
 * stars; ShowUp then opens the dialog and starts the timed sequence of rewards, gold offer and
 * buttons. SetUp has to come first, because that sequence reads what it stored. Endless battles
 * leave both early, as their summary shows its buttons at once.
 */
#include "screens/results/result_ui.h"

#include "battle/game_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "screens/hud/game_ui.h"
#include "screens/modes/endless_ui_mode.h"
#include "screens/pages/ui_server.h"
#include "screens/results/rate_me_popup.h"

namespace ember {
namespace {

constexpr float kStarsDelay = 1;
constexpr float kBossPause = 1;
constexpr float kWinPause = 2.5f;

GameController& Battle() { return *GameController::Instance; }

Text& TextOf(Object& view) { return *view.GetInChildren<Text>(); }

// Only a win on the highest open level opens another: with 12 as the highest, winning 12 stores
// 13, while winning 7 again changes and saves nothing. The reference makes the increment land in
// the saved data itself.
void OpenNextLevel() {
  int& highest = DataController::Instance->Data.CurrentLevel;
  if (Global::Instance->Level() != highest) return;
  ++highest;
  DataController::Instance->SaveLocalGameData();
}

}  // namespace

void ResultUI::SetUp(GameState outcome, int tally, int battleGold) {
  const GameType type = Global::Instance->Type;
  const bool won = outcome == GameState::Win;
  if (won && type == GameType::Campaign) OpenNextLevel();
  state = outcome;
  gold = battleGold;
  // The figure on which the HUD came to rest.
  score = tally > 0 ? tally - GameUI::kKillScore : tally;
  // No way on is offered until ShowButtons brings back the ones that fit.
  for (Object* button : {btnNext, btnReplay, Home}) button->SetActive(false);
  if (type == GameType::Endless) return ShowEndlessSummary();

  lsStar = Battle().MissionsMet();
  PlaySound(won ? &UISfxController::Sfx_Win : &UISfxController::Sfx_Lose);
  (won ? winSprite : loseSprite)->SetActive(true);
  if (type == GameType::Campaign) RunTimed(ShowStar());
}

void ResultUI::ShowUp(const std::string& content, bool isYesNo, bool /*isStatus*/) {
  SimplePopup::ShowUp(content, isYesNo, false);
  if (Global::Instance->Type == GameType::Endless) return;
  // Lowered before the sequence starts, so that the wait in CoEndGame answers to a claim made from
  // here on.
  Battle().isClaim = false;
  RunTimed(CoEndGame());
}

void ResultUI::ShowEndlessSummary() {
  const GameController& battle = Battle();
  winSprite->SetActive(true);
  TextOf(*winSprite).text = "Reward";
  // Gives each endless mode an odd number: mode 0 becomes 1, mode 1 becomes 3.
  EndLessUIMode::CheckMission(Global::Instance->EndlessMode * 2 + 1, battle.waveTotalInEndless);

  const std::array<std::string, kMissions> summary = {
      fmt::format("Best score : {} wave", battle.waveTotalInEndless),
      fmt::format("Destroyed enemies : {}", battle.EnemyPlayerKill),
      fmt::format("Gold received : {}", battle.Game.Gold)};
  for (size_t row = 0; row < kMissions; ++row)
    TextOf(*lsMissionImg[row]->object).text = summary[row];
  contentStar->SetActive(false);
  RunTimed(ShowStar());
  rewardPanel->sprite = rewardSpriteWin;
  ShowButtons({.replay = true});
}

// Land runs as a routine of its own, so the score starts counting without waiting for the stars.
// In endless mode only the score is animated.
Routine ResultUI::ShowStar() {
  co_await Seconds(kStarsDelay);
  if (Global::Instance->Type != GameType::Endless) {
    stars_.Show(lsStar);
    RunTimed(stars_.Land(lsStar, [this] { return IsCovered(); }));
  }
  stars_.CountScore(score);
}

// The double-gold question turns the page to kOfferPage, so stars that have not yet fallen wait
// until it is answered.
bool ResultUI::IsCovered() const { return IsRevealOpen() || UIServer::main->currentPage != kPage; }

bool ResultUI::IsRevealOpen() const { return reveal->bodyObject->ActiveSelf(); }

// Paces the page from opening to the last button. A result that is not a win ends early with no
// rewards or offer; a win shows its slots, pauses, makes the offer if there is one, and only then
// shows the ways on.
Routine ResultUI::CoEndGame() {
  // Taken at once, so that a prompt of this battle never counts for the next.
  const bool afterRating = std::exchange(RateMePopup::rateshow, false);
  const Global& global = *Global::Instance;
  const bool isBoss = global.Type == GameType::Boss;
  const bool isCampaign = global.Type == GameType::Campaign;
  if (state != GameState::Win) {
    rewardPanel->sprite = rewardSpriteLose;
    ShowButtons({.replay = !isBoss});
    co_return;
  }

  if (isCampaign) slots_.ShowCampaign(gold);
  // A boss has neither gold nor drone pieces to show, so its list starts at slot 0, and Home is
  // there without waiting for the pause.
  if (isBoss) {
    slots_.ShowList(0);
    ShowButtons({});
  }
  co_await Seconds(isBoss ? kBossPause : kWinPause);
  if (isCampaign && global.isReward_by_diamond && DataController::isConnect) {
    // After a rating prompt the offer comes at once. Otherwise it waits for the rewards to be
    // claimed, though the flag alone would never come if they were claimed before this page
    // opened.
    while (!afterRating && !Battle().isClaim && IsRevealOpen()) co_await NextFrame();
    // Holds the sequence until the offer is over, video included. A battle gold of 300 comes back
    // as 600 when the video paid and as 300 otherwise, and the slot is rewritten only if it paid.
    co_await doubleGold_.Make(gold);
    gold = doubleGold_.Gold();
    if (doubleGold_.Paid()) slots_.ShowGold(gold);
  }
  rewardPanel->sprite = rewardSpriteWin;
  // The last level has no next one. After a boss this again leaves Home alone.
  ShowButtons({.next = isCampaign && global.Level() != global.MAX_LEVEL});
}

// Sets both optional buttons each time, so a later call also hides what an earlier one showed.
void ResultUI::ShowButtons(WaysOn ways) {
  btnNext->SetActive(ways.next);
  btnReplay->SetActive(ways.replay);
  Home->SetActive(true);
}

}  // namespace ember
