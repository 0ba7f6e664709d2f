/*
 * Paints and animates the mission rows and score of a result page. Show sets each row's final
 * look, Land then hides the earned stars and drops them back in turn, and CountScore runs apart
 * from both as a tween.
 */
#include "screens/results/mission_stars.h"

#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "screens/results/result_ui.h"

namespace ember {
namespace {

constexpr float kStarFallTime = 0.25f;
constexpr float kStarFallScale = 2.6f;
constexpr float kScoreDelay = 0.4f;
constexpr float kScoreTime = 0.4f;

}  // namespace

void MissionStars::Show(const Earned& earned) {
  for (size_t mission = 0; mission < kMissions; ++mission) {
    page_.lsMissionStar[mission]->sprite = earned[mission] ? page_.StarOn : page_.starOff;
    Image& bar = *page_.lsMissionImg[mission];
    bar.sprite = earned[mission] ? page_.barOn : page_.barOff;
    bar.object->GetInChildren<Text>()->color = earned[mission] ? kWhite : kBlack;
  }
}

// Takes both arguments by value, since the routine runs on over many frames after its caller has
// moved on.
Routine MissionStars::Land(Earned earned, std::function<bool()> isCovered) {
  // Shrinks all the earned stars before the first wait, so that none is seen at rest while an
  // earlier one is falling. Dark stars keep their size.
  for (size_t mission = 0; mission < kMissions; ++mission) {
    if (earned[mission]) page_.lsMissionStar[mission]->object->SetLocalScale(0);
  }
  for (size_t mission = 0; mission < kMissions; ++mission) {
    if (!earned[mission]) continue;
    Object& star = *page_.lsMissionStar[mission]->object;
    while (isCovered()) co_await NextFrame();
    // The cover is checked before each fall, not during it. With missions 0 and 2 earned, two
    // falls of 0.25 s follow each other and raise the event with 0, then 2.
    star.SetLocalScale(kStarFallScale);
    co_await TweenScale(star, 1, kStarFallTime).Ease(Ease::InCubic).Finished();
    page_.onStarLanded(mission);
  }
}

void MissionStars::CountScore(int score) {
  Text& text = *page_.txtScore;
  TweenValue(text, 0, score, kScoreTime, [&text](int value) {
    text.text = fmt::format("Score: {}", value);
  }).Delay(kScoreDelay);
}

}  // namespace ember
