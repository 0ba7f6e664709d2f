/*
 * Runs the research of one technology at a time and shows its state on the cards. BeginResearch
 * records the start and launches the StartResearch countdown, which ends in CompleteResearch;
 * Start picks up a recorded research, or completes it at once if its time has passed. cardIndex
 * and the saved CardIndex count from 1, with 0 for none, while the index passed between methods
 * counts from 0. The saved record is written by Save only while it is empty, so it must be cleared
 * before a new state can be stored.
 */
#include "hangar/card_popup.h"

#include <fmt/format.h>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/state/notifications.h"
#include "economy/notices.h"
#include "engine/storage/clock.h"
#include "hangar/hangar_view.h"
#include "hangar/upgrade_tally.h"
#include "screens/hub/main_ui_controller.h"

namespace ember {
namespace {

// By technology: the stars that unlock it, the percent of its first research, and of each further.
constexpr int listStar[kTechnologyCount] = {10, 30, 50, 70, 100, 150, 200, 300};
constexpr float lsBase[kTechnologyCount] = {25, 25, 15, 25, 25, 15, 15, 1};
constexpr float lsBaseUp[kTechnologyCount] = {1, 1, 0.5f, 1, 1, 0.5f, 0.5f, 0.1f};

constexpr float kSecondsPerLevel = 120;
constexpr int kGemsPerMinute = 2;
constexpr char kDoneMessage[] = "Your teach is done !!!";

constexpr UpgradeTally skill_upgrade_count{setting::kSkillUpgradeCount, kTechnologyCount,
                                           "skill_update_ev", "tech"};

PlayerData& Player() { return DataController::Instance->Player; }
GameData& Progress() { return DataController::Instance->Data; }
DateTime Now() { return Engine::Get().Clock().Now(); }

float ResearchTime(int index) { return Player().Tech_Level[index] * kSecondsPerLevel; }

std::string CardText(int index, std::string_view what) {
  return Global::Instance->currentLanguage.Text(fmt::format("technology{}_{}", index + 1, what));
}

// What the card's next research will bring.
float NextPercent(int index) {
  float steps = 0;
  for (int level = 1; level < Player().Tech_Level[index]; ++level) steps += lsBaseUp[index];
  return lsBase[index] + steps;
}

void SetUpgradeCard(int index) {
  int& level = Player().Tech_Level[index];
  // Worked out before the level goes up: at level 3 the first technology gets 25 + 1 * 2 = 27, the
  // figure NextPercent gave for the card. Raising the level first would store 28.
  Player().Tech_Player[index] = lsBase[index] + lsBaseUp[index] * (level - 1.0f);
  AddClamped(level, 1);
  DataController::Instance->SaveLocal();
}

}  // namespace

void CardPopup::Awake() {
  Instance = this;
  DataController::Instance->onFocusLost.Add(*this, &CardPopup::Save);
  MainUIController::beforeBattle.Add(*this, &CardPopup::Save);
}

void CardPopup::Start() {
  skill_upgrade_count.key.Set(skill_upgrade_count.Counts());
  // The locks are judged by this copy, so it must be set before the cards are shown.
  numberStar = Progress().TotalStar;
  if (Progress().CardIndex > 0) PickUpRecordedResearch();
}

void CardPopup::PickUpRecordedResearch() {
  cardIndex = Progress().CardIndex;
  // A clock that was set back would give a negative time and lengthen the research, so it counts
  // as zero.
  const double elapsed = std::max(Now().SecondsSince(Progress().CardResearchTime), 0.0);
  const double left = ResearchTime(cardIndex - 1) - elapsed;
  // At level 2 the research takes 240 seconds, so a record 100 seconds old leaves 140.
  // BeginResearch takes a new timeStart, but Save leaves the recorded one alone, and a later start
  // still counts from the true beginning.
  if (left >= 0) return BeginResearch(cardIndex - 1, left);

  CompleteResearch();
  // The result is already stored; just the notice waits for the screen. The handler clears itself
  // so that the notice comes once.
  onShown = [this] {
    ShowNotice(kDoneMessage);
    onShown = {};
  };
}

void CardPopup::Show(std::function<void()> onComplete) {
  for (int index = 0; index < kTechnologyCount; ++index) {
    CheckStar(index);
    SetInfo(index);
  }
  BaseScreenUI::Show(std::move(onComplete));
}

bool CardPopup::IsUnlocked(int index) const { return numberStar >= listStar[index]; }

void CardPopup::CheckStar(int index) {
  const CardItem& card = cardItem[index];
  const bool locked = !IsUnlocked(index);
  card.infoTxt->text = CardText(index, "name");
  card.upgradeTxt->text =
      locked ? fmt::format("Reach {} Stars to unlock", listStar[index]) : CardText(index, "des");
  card.padlock->SetActive(locked);
  ShowIdle(*card.research, locked);
  for (Image* image : {card.avata, card.khung1, card.khung2}) {
    SetGrey(*image, locked);
    image->color = locked ? kLockedShade : kWhite;
  }
}

void CardPopup::SetInfo(int index) {
  const CardItem& card = cardItem[index];
  const bool running = cardIndex == index + 1;
  const float bonus = Player().Tech_Player[index];
  card.levelTxt->text = fmt::format("{} {} {}%", Global::Instance->currentLanguage.Level,
                                    Player().Tech_Level[index], FloatText(NextPercent(index)));
  card.bonusTxt->text =
      IsUnlocked(index) ? fmt::format("Now {:.4g}%, next {:.4g}%", bonus, NextPercent(index)) : "";
  card.progress->object->Parent()->SetActive(running);
  ShowIdle(*card.gem, !running);
  // The countdown writes these.
  if (running) return;
  card.researchTxt->text = "Research";
  card.gemTxt->text = "Gem";
}

void CardPopup::OnButtonResearch(int index) {
  PlaySound(&UISfxController::Sfx_Button);
  if (!IsUnlocked(index)) return;
  // Asked before IsResearching, which is also true for this card and would give the message meant
  // for the others.
  if (cardIndex == index + 1) return ShowNotice("Your teach is researching !!!");
  if (IsResearching()) return ShowNotice("You can teach only one technology in same time !!!");
  // Counted here and not in BeginResearch: a research picked up again at the next start of the menu
  // is the same research, and counting it again would report one research as many.
  skill_upgrade_count.Count(index, CardText(index, "name"));
  BeginResearch(index, ResearchTime(index));
}

void CardPopup::BeginResearch(int index, float seconds) {
  // Save stores cardIndex and timeStart, and SetInfo and the countdown read cardIndex, so these
  // are set first.
  cardIndex = index + 1;
  timeStart = Now();
  timeCurrent = seconds;
  Save();
  SetInfo(index);
  RunTimed(StartResearch());
}

Routine CardPopup::StartResearch() {
  const CardItem& card = cardItem[cardIndex - 1];
  for (;;) {
    card.researchTxt->text = UpdateLevelTimer(timeCurrent);
    timeCurrent -= 1;
    // Priced after the second is taken off: 120 becomes 119, which is one whole minute, so 1 * 2 +
    // 1 = 3 gems. In the last minute the price is 1.
    gemPrice = static_cast<int>(timeCurrent / 60) * kGemsPerMinute + 1;
    card.gemTxt->text = fmt::format("Gem({})", gemPrice);
    // A paid or just expired research reaches -1 here, which would fill the bar beyond 1 without
    // the clamp.
    card.progress->fillAmount = Clamp01(1 - timeCurrent / ResearchTime(cardIndex - 1));
    if (timeCurrent <= 0) break;
    // OnButtonGem may set timeCurrent to 0 during this wait; the next step then ends the loop.
    co_await Seconds(1);
  }
  CompleteResearch();
  PlaySound(&UISfxController::Sfx_Upgrade);
  ShowNotice(kDoneMessage);
}

void CardPopup::CompleteResearch() {
  // Cleared first, so that SetInfo sees an idle card and puts its plain labels back.
  const int index = std::exchange(cardIndex, 0) - 1;
  SetUpgradeCard(index);
  SetInfo(index);
  timeStart = {};
  timeCurrent = 0;
  // Save does nothing while a record stands. With this cleared it stores the idle state, and the
  // research cannot be completed again at the next start.
  Progress().CardIndex = 0;
  Save();
}

void CardPopup::OnButtonGem(int index) {
  PlaySound(&UISfxController::Sfx_Button);
  // Between the payment and the countdown's next step the card still counts as running. This keeps
  // a second press in that time from being charged.
  const bool alreadyPaid = timeCurrent <= 0;
  if (cardIndex != index + 1 || alreadyPaid) return;
  if (Player().TotalDiamond < gemPrice) {
    return ShowNotice("Your gems are not enough ! Do you want to buy some ?");
  }
  // Nothing is completed here: the countdown finds the time used up at its next step and calls
  // CompleteResearch itself.
  timeCurrent = 0;
  // Should the game end before the countdown's next step, the research is over all the same. This
  // is saved before the payment, so that the gems never go for nothing.
  Progress().CardResearchTime = Now().AddSeconds(-ResearchTime(index) - 1.0);
  // At level 2 the record now lies 241 seconds back, so PickUpRecordedResearch would find -1 left
  // and complete it.
  DataController::Instance->SaveLocalGameData();
  Player().TotalDiamond -= gemPrice;
  kSetPlayerInfoUI.Post();
  DataController::Instance->SaveLocal();
}

void CardPopup::Save() {
  // A running research keeps its first start time, however often a lost focus or a battle calls
  // this.
  if (Progress().CardIndex != 0) return;
  Progress().CardIndex = cardIndex;
  Progress().CardResearchTime = timeStart;
  DataController::Instance->SaveLocalGameData();
}

std::string CardPopup::UpdateLevelTimer(float totalSeconds) {
  // Halves go to the even neighbour.
  const long seconds = std::lrint(totalSeconds);
  // Minutes do not roll over into hours: 3725 seconds read "Research(62:05)".
  return fmt::format("Research({:02}:{:02})", seconds / 60, seconds % 60);
}

}  // namespace ember
