// The technology cards. Stars unlock a card, and researching it raises a bonus that the battle
// reads. One research runs at a time; it is recorded as it starts, so it goes on while the player
// is away, and gems finish it at once.
#pragma once

#include <array>
#include <string>

#include "data/records/player_data.h"
#include "engine/storage/date_time.h"
#include "engine/ui/text.h"
#include "screens/controls/ui_button_simple.h"
#include "screens/hub/base_screen_ui.h"

namespace ember {

// The parts of one card.
struct CardItem {
  Ref<Image> avata;
  Ref<Image> khung1, khung2;  // The frames of the card and of its picture.
  Ref<Text> infoTxt;          // The name.
  Ref<Text> levelTxt;
  Ref<Text> upgradeTxt;  // The description, or what unlocks it.
  Ref<Text> bonusTxt;    // The bonus in force, and the next.
  Ref<Object> padlock;
  Ref<Image> progress;
  Ref<UIButtonSimple> research, gem;
  Ref<Text> researchTxt, gemTxt;
};

class CardPopup : public BaseScreenUI {
 public:
  static inline Ref<CardPopup> Instance;

  std::array<CardItem, kTechnologyCount> cardItem;

  void Awake() override;
  void Start() override;
  void Show(std::function<void()> onComplete = {}) override;

  // Records the running research, unless one is recorded already.
  void Save();
  void OnButtonResearch(int index);
  void OnButtonGem(int index);

  // 125 seconds read "Research(02:05)".
  static std::string UpdateLevelTimer(float totalSeconds);

 private:
  bool IsResearching() const { return cardIndex > 0; }
  bool IsUnlocked(int index) const;
  void CheckStar(int index);
  void SetInfo(int index);

  void PickUpRecordedResearch();
  void BeginResearch(int index, float seconds);
  Routine StartResearch();
  void CompleteResearch();

  int numberStar = 0;
  int cardIndex = 0;  // The technology being researched, from 1.
  DateTime timeStart;
  float timeCurrent = 0;  // Seconds left.
  int gemPrice = 0;
};

}  // namespace ember
