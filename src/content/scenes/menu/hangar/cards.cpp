/*
 * Builds the technology panel: a scrolling list with one card for each technology, showing its
 * picture, level, bonus and two buttons. Each card is gathered in a CardItem, which CardPopup
 * stores by index and uses to update the texts, the progress and the buttons. The buttons report
 * the same index back to the popup.
 */
#include "content/scenes/menu/hangar/cards.h"

#include <fmt/format.h>

#include "content/scenes/menu/menu_scene.h"
#include "hangar/card_popup.h"

namespace ember {
namespace {

constexpr float kCardHeight = 164;
constexpr Vec2 kPictureSize{148, 111};
constexpr float kGemWidth = 132;

// The frame is 6 units larger than the picture and the picture is inset by 3, so it keeps its
// exact 148 x 111. The bonus hangs below the frame, which ends at 12 + 117 = 129; the text reaches
// 28 further, to 157, and still fits the card's height of 164.
void AddPicture(CardItem& card, Object& row) {
  card.khung2 = AddImage(row, "panel_inset", place::TopLeft({12, 12}, kPictureSize + 6.0f));
  Object& frame = *card.khung2->object;
  card.avata = AddImage(frame, "", place::FillWithin(3));
  card.padlock = AddImage(frame, "lock", place::Centre(Vec2(52))).object;
  card.progress = AddBar(frame, place::AcrossBottom(6, 16, 8), "bar_ember");
  card.bonusTxt = AddText(frame, "", place::AcrossBottom(-28, 26, -10),
                          {.size = theme::kSmallText, .color = theme::kGood});
}

CardItem AddCard(CardPopup& screen, Object& list, int index) {
  CardItem card;
  card.khung1 = AddImage(list, "card", place::Centre({0, kCardHeight}));
  Object& row = *card.khung1->object;
  AddPicture(card, row);
  // The picture was added without a sprite and gets it here. These sprites count from 0, unlike
  // the button names below.
  card.avata->sprite = GetSprite(fmt::format("tech_{}", index));

  // The words start at 148 + 30 = 178, which is 12 units past the frame's right edge at 166.
  Object& words = AddRect(row, "Words", place::Fill({kPictureSize.x + 30, 10, 12, 12}));
  card.infoTxt = AddText(words, "", place::AcrossTop(0, 30).Inset({.right = 150}),
                         {.size = 23, .align = HAlign::Left});
  card.levelTxt = AddText(words, "", place::TopRight({4, 0}, {170, 30}),
                          {.size = 18, .color = theme::kGold, .align = HAlign::Right});
  card.upgradeTxt =
      AddText(words, "", place::AcrossTop(34, 48),
              {.size = 18, .color = theme::kMuted, .align = HAlign::Left, .bold = false});

  // The right inset leaves room for the other button and a gap of 6. Both captions start empty, so
  // the buttons need names of their own.
  const ButtonWidget research = AddButton(
      words, "", place::AcrossBottom(0, 52).Inset({.right = kGemWidth + 6}),
      {.accent = Accent::Primary, .textSize = 19, .name = fmt::format("Research {}", index + 1)});
  const ButtonWidget gem =
      AddButton(words, "", place::BottomRight({0, 0}, {kGemWidth, 52}),
                {.icon = "Gem", .textSize = 18, .name = fmt::format("Finish {}", index + 1)});
  // `index` is copied into each handler, while the screen is held by reference and must live as
  // long as the buttons do.
  research.OnPress(screen, [&screen, index] { screen.OnButtonResearch(index); });
  gem.OnPress(screen, [&screen, index] { screen.OnButtonGem(index); });
  card.research = research.button;
  card.researchTxt = research.caption;
  card.gem = gem.button;
  card.gemTxt = gem.caption;
  return card;
}

}  // namespace

void BuildCards(MenuScene& menu) {
  auto [screen, content] = AddHubPanel<CardPopup>(menu, "CardUI", PanelRoom::UnderCurrencies);
  menu.hub.CardUI = screen;

  AddText(content, "Technology", place::AcrossTop(6, 44),
          {.size = theme::kTitleText, .outlined = true});
  AddText(content, "Research a card to win its bonus. It goes on while you fly.",
          place::AcrossTop(48, 26), {.size = 18, .color = theme::kMuted, .bold = false});
  const ScrollWidget list = AddScrollList(content, "Technologies", place::Fill({12, 80, 12, 4}));
  for (int index = 0; index < kTechnologyCount; ++index) {
    // The slot in cardItem must match the index given to AddCard, or a press would act on another
    // card than the one shown.
    screen.cardItem[index] = AddCard(screen, list.content, index);
  }
}

}  // namespace ember
