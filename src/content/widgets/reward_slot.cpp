/*
 * Builds the reward slot and the quest row, and the light that marks a row as claimable. Each view
 * is a component added to its own frame or panel, with its fields pointed at the images and texts
 * made here, so that later code updates the view through the component alone. AddQuestRow calls
 * AddClaimLight for its panel and keeps the light hidden until someone activates it.
 */
#include "content/widgets/reward_slot.h"

#include "engine/motion/clip.h"

namespace ember {

Object& AddClaimLight(Object& row) {
  Image& light = AddImage(row, "frame_highlight", place::FillWithin(-5), theme::kGold);
  // First and last keys are both 0.45 and the last lies at the clip's length of 1.2 s, so the loop
  // closes without a jump. The sampling function holds its own copy of this local curve.
  const Curve<float> pulse{{0, 0.45f}, {0.6f, 1, Ease::InOutSine}, {1.2f, 0.45f, Ease::InOutSine}};
  auto& clips = light.object->Add<ClipPlayer>();
  clips.Add({"pulse", 1.2f, [&light, pulse](float time) { light.color.a = pulse.At(time); }, true});
  clips.playOnEnable = "pulse";
  // Activating the object later is enough to show the pulse, since playOnEnable names it.
  light.object->SetActive(false);
  return *light.object;
}

RewardItem& AddRewardSlot(Object& parent, const Placement& placement) {
  Object& frame = *AddImage(parent, "slot", placement).object;
  auto& slot = frame.Add<RewardItem>();
  slot.icon = AddImage(frame, "Gold", place::Fill({12, 8, 12, 20}));
  slot.Manhghep = AddImage(frame, "c1", place::Fill());
  slot.Manhghep->object->SetActive(false);
  slot.numberTxt =
      AddText(frame, "", place::AcrossBottom(3, 24, 2), {.size = 18, .outlined = true});
  return slot;
}

QuestItem& AddQuestRow(Object& list, std::string buttonName) {
  constexpr float kTextLeft = 102;
  constexpr float kTextRight = 148;
  // The insets keep the text clear of its neighbours: the icon frame ends at 14 + 78 = 92, and the
  // button takes 12 + 128 = 140 from the right, which leaves gaps of 10 and 8.
  const auto line = [](float top, float height) {
    return place::AcrossTop(top, height).Inset({kTextLeft, 0, kTextRight, 0});
  };

  // Every row is placed at the top of the list; nothing here spaces them.
  Object& panel = AddPanel(list, "Quest", place::AcrossTop(0, kQuestRowHeight));
  auto& row = panel.Add<QuestItem>();
  // Despite its name this field holds the claim light; the button that is pressed goes to
  // UIButton.
  row.button = AddClaimLight(panel);
  row.khungIcon = AddImage(panel, "slot", place::Left(14, {78, 78}));
  row.emblem = AddImage(*row.khungIcon->object, "", place::Centre({64, 64}));
  row.emblem->object->SetActive(false);
  row.icon = AddImage(*row.khungIcon->object, "Gold", place::Centre({64, 64}));
  row.name = AddText(panel, "", line(10, 26), {.align = HAlign::Left});
  row.info = AddText(
      panel, "", line(36, 42),
      {.size = theme::kSmallText, .color = theme::kMuted, .align = HAlign::Left, .bold = false});
  row.processBar = AddBar(panel, line(81, 22));
  // Shares the bar's line, so the count lies on the bar. It ends at 81 + 22 = 103, inside the
  // row's 116.
  row.process = AddText(panel, "", line(81, 22), {.size = theme::kSmallText, .outlined = true});

  const ButtonWidget claim =
      AddButton(panel, "0", place::Right(12, {128, theme::kButtonHeight}),
                {.accent = Accent::Primary, .icon = "Gold", .name = std::move(buttonName)});
  row.UIButton = claim.button;
  row.iconButton = claim.icon;
  row.txtButton = claim.caption;
  return row;
}

}  // namespace ember
