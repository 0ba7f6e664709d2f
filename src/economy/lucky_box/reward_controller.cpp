/*
 * Scrolls two endless strips of prizes and takes a box from its payment to its prize. A click
 * takes the gems and sets owed_, the box slides in and opens, unlock rolls the number, and Draw
 * closes the holder and pays after a delay. owed_ is set exactly while a box has been paid for and
 * has not paid out. CutShort takes that debt straight to Pay when the focus is lost, the page is
 * disabled or another box is clicked.
 */
#include "economy/lucky_box/reward_controller.h"

#include <utility>

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/saves/quest_counters.h"
#include "data/shared/common.h"
#include "data/shared/main_ui_data.h"
#include "economy/notices.h"
#include "economy/prizes.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "weapons/effects/rigvo_anim_controller.h"

namespace ember {
namespace {

constexpr float kSlideDistance = 400;
constexpr float kCoverAlpha = 0.75f;
constexpr float kDrawDelay = 1;
constexpr std::string_view kBoxClosing = "animation2";

int Roll() { return GameRandom().Range(1, ListRewardGacha::kHighestRoll + 1); }

void FillStrip(const RewardController::Strip& strip, const ListRewardGacha& table) {
  for (size_t i = 0; i < strip.size(); ++i) {
    // A strip may have more icons than the table has entries, and then starts the table again:
    // with 5 entries, the sixth icon shows the first prize. IsUsable has refused an empty table,
    // so the divisor is not 0.
    const RewardInfo prize = table.listGiftReward[i % table.listGiftReward.size()].Prize();
    Common::SetIconImageReward(*strip[i]->icon, prize.name, true);
    strip[i]->numberTxt->text = AmountCaption(prize);
  }
}

void MoveStrip(RewardController::Strip& strip, float distance) {
  Object& front = *strip.front()->object;
  // Wraps at most one icon a call, before the shift, so that both positions belong to the same
  // frame and the spacing stays exact. With the last icon at 221, a front one at -505 moves to
  // 342.
  if (front.LocalPosition().x < RewardController::kWrapX) {
    const float lastX = strip.back()->object->LocalPosition().x;
    front.SetLocalPosition({lastX + RewardController::kIconSpacing, front.LocalPosition().y});
    // Keeps the leftmost icon at the front, where the next call looks for it.
    std::ranges::rotate(strip, strip.begin() + 1);
  }
  for (const Ref<RewardItem>& icon : strip) {
    icon->object->SetLocalPosition(icon->object->LocalPosition() - Vec2(distance, 0));
  }
}

}  // namespace

void RewardController::Start() {
  Instance = this;
  DataController::Instance->onFocusLost.Add(*this, &RewardController::CutShort);
  giftContentStartX = giftContent->object->LocalPosition().x;
  // The holder rests where the scene has placed it and waits 400 to the left: a start of 0 gives
  // -400.
  giftXPos = giftContentStartX - kSlideDistance;

  loadedListReward1 = LoadPrizeTable<ListRewardGacha>("Stats/Gacha1");
  loadedListReward2 = LoadPrizeTable<ListRewardGacha>("Stats/Gacha2");
  offers->SetActive(HasTables());
  unavailable->SetActive(!HasTables());
  if (!loadedListReward1 || !loadedListReward2) return;
  FillStrip(ListItem, *loadedListReward1);
  FillStrip(ListItem1, *loadedListReward2);
}

void RewardController::Update() {
  MoveStrip(ListItem, speed * Time::Delta());
  MoveStrip(ListItem1, speed * Time::Delta());
}

void RewardController::OnDisable() { CutShort(); }

void RewardController::OnButtonWatchAds() {
  OfferVideo("Would you like watch a short video to open reward ?", AdsTypes::FreeGacha);
}

void RewardController::OnClickRewardBtn(int index) {
  if (!loadedListReward1 || !loadedListReward2) return;
  PlaySound(&UISfxController::Sfx_Button);
  // An earlier box pays before the balance is read, so gems that it wins count towards this price.
  // It also has to be done with owed_ and payment_, which are overwritten below.
  CutShort();
  const int price = kPrices[index];
  if (DataController::Instance->Player.TotalDiamond < price) {
    return ShowNotice("Your gems are not enough !");
  }

  QuestCounters::CheckAchievement(QuestEvent::BoxOpened, 1);
  // The free box comes this way too: its price of 0 makes a payment that holds nothing.
  payment_ = TakeGems(price);
  // Points into the optionals, which are assigned only in Start, so the pointer stays valid while
  // the box opens.
  owed_ = index == kBox2 ? &*loadedListReward2 : &*loadedListReward1;
  // The page may have been closed between the end of a video and its free box.
  if (!ActiveAndEnabled()) return Pay();
  OpenHolder(index == kBox2 ? *GiftBox2 : *GiftBox1);
}

void RewardController::OnClickRewardBtn2() {
  PlaySound(&UISfxController::Sfx_Button);
  if (DataController::Instance->Player.TotalDiamond >= kPrices[kBox2]) GiftBox2->PlayAnim();
}

void RewardController::unlock() {
  // A set NumberRandom means that Draw is already on its way. A second one would find owed_ null
  // in Pay.
  if (owed_ == nullptr || NumberRandom) return;
  MainUIData::Instance->OnGetGift();
  NumberRandom = Roll();
  Invoke(&RewardController::Draw, kDrawDelay);
}

void RewardController::Draw() {
  CloseHolder();
  Pay();
}

void RewardController::Pay() {
  // A box that is cut short before its lid gives has no roll yet and gets one here. One that has
  // rolled keeps its number.
  const RewardInfo prize = owed_->PrizeFor(NumberRandom ? *NumberRandom : Roll());
  // Cleared before the grant, so that a CutShort during it would find nothing owed.
  owed_ = nullptr;
  NumberRandom.reset();
  GrantPrize(prize, std::move(payment_));
}

// Pays for the box that is still opening, if there is one, without waiting for its animation.
void RewardController::CutShort() {
  if (owed_ == nullptr) return;
  // A Draw left waiting would call Pay again after the debt is cleared, and use a null owed_.
  CancelInvoke(&RewardController::Draw);
  StopHolder();
  ResetHolder();
  Pay();
}

void RewardController::OpenHolder(RigvoAnimController& box) {
  // A closing slide that is still under way would end in ResetHolder and hide the box about to be
  // shown, so the tweens stop first.
  StopHolder();
  ResetHolder();
  GiftCover->object->SetActive(true);
  TweenFade(*GiftCover, kCoverAlpha, 0.2f).Unscaled();

  Object& holder = *giftContent->object;
  holder.SetLocalPosition({giftXPos, holder.LocalPosition().y});
  for (RigvoAnimController* each : {GiftBox1, GiftBox2}) each->object->SetActive(each == &box);
  holder.SetActive(true);
  TweenFade(*giftContent, 1, 0.15f).Unscaled();
  TweenLocalMoveX(holder, giftContentStartX, 0.3f)
      .Ease(Ease::OutBack)
      .Unscaled()
      .OnComplete(box, [&box] {
        PlaySound(&UISfxController::Sfx_OpenBox);
        box.PlayAnim(kBoxOpening, false);
      });
}

void RewardController::CloseHolder() {
  StopHolder();
  TweenFade(*GiftCover, 0, 0.1f).Unscaled();
  TweenFade(*giftContent, 0, 0.1f).Delay(0.2f).Unscaled();
  PlaySound(&UISfxController::Sfx_Box);
  TweenLocalMoveX(*giftContent->object, giftXPos, 0.2f)
      .Ease(Ease::InBack)
      .Unscaled()
      .OnComplete(*this, &RewardController::ResetHolder);
}

void RewardController::StopHolder() {
  KillTweens(*GiftCover);
  // The fade is a tween of the group and the slide one of its object, so each needs its own call.
  KillTweens(*giftContent);
  KillTweens(*giftContent->object);
}

void RewardController::ResetHolder() {
  GiftCover->object->SetActive(false);
  giftContent->object->SetActive(false);
  for (RigvoAnimController* box : {GiftBox1, GiftBox2}) {
    box->PlayAnim(kBoxClosing, false);
    // It closes out of sight, so that it comes back shut.
    TrackEntry& closing = *box->animator->Current();
    closing.trackTime = closing.Duration();
  }
}

}  // namespace ember
