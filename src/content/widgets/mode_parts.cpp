/*
 * Assembles the interface pieces that the mode screens share, building on the kit's rects, images,
 * texts and tiles. The layout functions hang new objects under the parent they are given, and most
 * hand back what the screen fills or wires later, such as cards, slots or a notice.
 * AddDifficultyRow also fills the caller's DifficultyButtons with a cover and a lock for each
 * mode. AddHover and AddLockedSheen add motion instead: each gives an object a looping clip whose
 * sampling function keeps references to what it moves or tints, so those must live as long as the
 * clip plays.
 */
#include "content/widgets/mode_parts.h"

#include <algorithm>

#include "engine/motion/clip.h"

namespace ember {

void AddHover(Object& object, float height, float period) {
  RectTransform& rect = RectOf(object);
  // Read once, so the object must already stand in its place; a move made later is overwritten by
  // the next sample. With a height of 10 and a period of 4 the offset is 10 at 1 s, 0 at 2 s and
  // -10 at 3 s.
  const Vec2 rest = rect.AnchoredPosition();
  auto& clips = object.Add<ClipPlayer>();
  clips.Add({.name = "hover",
             .length = period,
             .sample =
                 [&rect, rest, height, period](float time) {
                   rect.SetAnchoredPosition(rest +
                                            Vec2(0, height * std::sin(2 * kPi * time / period)));
                 },
             .loop = true});
  clips.playOnEnable = "hover";
}

void AddLockedSheen(Image& picture) {
  constexpr float kBreath = 3.2f;
  constexpr float kStrength = 0.5f;
  constexpr float kSwell = 0.1f;
  Image& sheen = AddImage(*picture.object, "", place::Fill(), Color::Hex(0x4f8cff));
  // Taken during the call, so the picture needs its sprite and its preserveAspect before the sheen
  // is added.
  sheen.sprite = picture.sprite;
  sheen.look = Look::Additive;
  sheen.preserveAspect = picture.preserveAspect;
  // The colour is compared at every sample, so a screen that unlocks the picture only has to
  // change its tint from kBlack and the sheen goes out by itself. Only the image is switched, not
  // the object that carries the player. The alpha swings between 0.4 and 0.6.
  const auto breathe = [&picture, &sheen](float time) {
    sheen.SetEnabled(picture.color == kBlack);
    sheen.color.a = kStrength + kSwell * std::sin(2 * kPi * time / kBreath);
  };
  auto& clips = sheen.object->Add<ClipPlayer>();
  clips.Add({.name = "breathe", .length = kBreath, .sample = breathe, .loop = true});
  clips.playOnEnable = "breathe";
}

void AddHeading(Object& parent, std::string caption, const Placement& placement) {
  Object& heading = AddRect(parent, "Heading", placement);
  // Of three columns the outer two, 0 and 2, hold the rules, and the caption takes column 1.
  for (const int side : {0, 2}) {
    AddImage(AddRect(heading, "Rule", place::Column(side, 3)), "divider", place::Across(0, 3));
  }
  AddText(heading, std::move(caption), place::Column(1, 3), {.size = 18, .color = theme::kCyan});
}

std::vector<ButtonWidget> AddDifficultyRow(Object& parent, const Placement& placement,
                                           DifficultyButtons& covers) {
  Object& row = AddRect(parent, "Difficulties", placement);
  std::vector<ButtonWidget> cards;
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    const Placement column = place::Column(mode, kGameModeCount, theme::kGap);
    ButtonWidget card = AddTile(row, kDifficultyNames[mode], "card_selected", column);
    card.button.changeTransform = false;
    Object& face = *card.face.object;
    AddImage(face, "difficulty_" + std::to_string(mode), place::Top(10, Vec2(52)));
    card.caption = &AddText(face, kDifficultyNames[mode], place::AcrossTop(61, 26, 8));
    // The vector stores a copy, so the caption has to be set before this.
    cards.push_back(card);

    // Beside the card and not in it, or the touches that it catches would reach the button.
    Object& cover = *AddImage(row, "card", column, Color{0.5f, 0.5f, 0.6f, 0.58f}).object;
    // Card and cover are given the same column, so they coincide. Both arrays are indexed by mode,
    // like the returned cards.
    covers.modeCover[mode] = cover;
    covers.modeClock[mode] = AddImage(cover, "lock", place::Top(16, Vec2(42))).object;
  }
  return cards;
}

std::vector<Ref<RewardItem>> AddRewardRow(Object& parent, const Placement& placement, int slots) {
  Object& row = AddRow(parent, placement, 8);
  std::vector<Ref<RewardItem>> items;
  // A negative count is raised to 0 first: cast as it is, -1 would become a huge size and reserve
  // would throw. The loop then adds nothing and the result is empty.
  items.reserve(static_cast<std::size_t>(std::max(slots, 0)));
  for (int i = 0; i < slots; ++i) {
    // Slots are squares as high as the row, so a row 72 high gets slots of 72 x 72.
    items.emplace_back(AddRewardSlot(row, place::Centre(Vec2(RectOf(row).Size().y))));
  }
  return items;
}

Object& AddShowcase(Object& content, float controlsHeight) {
  Object& room = AddRect(content, "Room", place::Fill({.bottom = controlsHeight}));
  return AddRect(room, "Showcase", place::Across(0, 400));
}

PagingArrows AddPagingArrows(Object& parent) {
  constexpr Vec2 kSize{56, 76};
  return {AddIconButton(parent, "Previous", "icon_back", place::Left(theme::kMargin, kSize)),
          AddIconButton(parent, "Next", "icon_next", place::Right(theme::kMargin, kSize))};
}

Object& AddLockNotice(Object& parent) {
  Object& notice = *AddImage(parent, "pill", place::Bottom(6, {440, 48})).object;
  AddImage(notice, "lock", place::Left(14, Vec2(32)));
  // Added empty, for the screen to fill. The left inset of 50 clears the lock, which ends at 14 +
  // 32 = 46.
  AddText(notice, "", place::Fill({.left = 50, .right = 10}), {.color = theme::kGold});
  return notice;
}

ButtonWidget AddGoButton(Object& parent) {
  return AddButton(parent, "Go", place::Bottom(theme::kMargin, {280, 68}),
                   {.accent = Accent::Primary, .textSize = 28});
}

}  // namespace ember
