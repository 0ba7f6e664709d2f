/*
 * Builds the reveal overlay: a shaded body with a light, a title, reward cards and an OK button,
 * and next to it a stage for the equipment box. Body, box and cards start switched off, and the
 * ComonReward that is returned holds the references to them. CardSpread arranges whichever cards
 * are active, and two clips fade the body in and out.
 */
#include "content/scenes/reveal_overlay.h"

#include <algorithm>

#include "content/scenes/shared_pages.h"
#include "content/widgets/celebration.h"
#include "content/widgets/kit.h"
#include "engine/audio/mixer.h"
#include "engine/motion/clip.h"
#include "weapons/effects/anim_ctrl.h"

namespace ember {
namespace {

constexpr Vec2 kCardSize{160, 200};
constexpr Vec2 kPrizeCentre{0, 20};
constexpr Color kRevealShade = theme::kShade.WithAlpha(0.9f);

// Deals the cards that are shown into one or two centred rows. The fewer, the larger they are.
class CardSpread : public Component {
 public:
  // Runs in each LateUpdate, so cards that were switched on or off are dealt anew without a call
  // from outside. With 5 cards there are 2 rows of (5 + 2 - 1) / 2 = 3 columns; the second row
  // holds 2 cards, half a step to either side of the centre.
  void LateUpdate() override {
    constexpr int kMostInOneRow = 3;
    constexpr Vec2 kRoom{510, 420};
    constexpr float kLargest = 1.45f;
    const Vec2 step = kCardSize + theme::kGap;

    const int cards = std::ranges::count_if(object->Children(), &Object::ActiveSelf);
    // With no cards, columns would be 0 and the fit below would divide by zero.
    if (cards == 0) return;
    const int rows = cards > kMostInOneRow ? 2 : 1;
    const int columns = (cards + rows - 1) / rows;
    const Vec2 fit = kRoom / (Vec2(columns, rows) * step);
    // The tighter of the two directions decides, so the spread stays inside kRoom both ways.
    // kLargest keeps a few cards from growing until they fill it.
    object->SetLocalScale(std::min({kLargest, fit.x, fit.y}));

    int index = 0;
    for (Object* card : object->Children()) {
      if (!card->ActiveSelf()) continue;
      const int row = index / columns;
      // The last row can be shorter than the others, so its middle comes from its own number of
      // cards.
      const Vec2 middle = Vec2(std::min(columns, cards - row * columns) - 1, rows - 1) / 2.0f;
      card->SetLocalPosition(Vec2(index % columns - middle.x, middle.y - row) * step);
      ++index;
    }
  }
};

RewardPanel AddCard(Object& spread, std::string_view icon, std::string caption) {
  Object& holder = AddRect(spread, caption, place::Centre(kCardSize));
  holder.SetActive(false);
  // The pop-in belongs to this inner card, while CardSpread moves the holder around it, so the two
  // work on different objects.
  Object& card = *AddImage(holder, "card_selected", place::Fill()).object;
  PopInWhenShown(card);
  AddGlow(card, place::Centre({190, 190}, {0, 28}), theme::kGold.WithAlpha(0.45f));
  Object& stand = AddRect(card, "Stand", place::Centre({64, 64}, {0, 32}));
  stand.SetLocalScale(1.4f);
  Image& picture = AddImage(stand, icon, place::Centre({64, 64}));
  Text& amount = AddText(card, "", place::AcrossBottom(34, 44, 8),
                         {.size = 32, .color = theme::kGold, .outlined = true});
  // The caption is moved from here, so this has to stay its last use. The holder took its name
  // from it above.
  AddText(card, std::move(caption), place::AcrossBottom(12, 24, 8), {.size = theme::kSmallText});
  AddConfetti(holder);
  return {holder, picture, amount};
}

// Leaves the icon reference empty while the picture stays on the card, so ComonReward has no image
// to exchange there.
RewardPanel WithFixedIcon(RewardPanel panel) { return {panel.object, {}, panel.amount}; }

void AddCards(Object& body, ComonReward& overlay) {
  Object& spread = AddRect(body, "Cards", place::Centre(kCardSize, kPrizeCentre));
  spread.Add<CardSpread>();
  overlay.goldObj = WithFixedIcon(AddCard(spread, "Gold", "Gold"));
  overlay.gemObj = WithFixedIcon(AddCard(spread, "Diamond", "Gems"));
  overlay.energyObj = AddCard(spread, "Energy", "Energy");
  // The text stays on the card, empty, but the overlay gets no reference to write a number
  // through.
  overlay.energyObj.amount = nullptr;
  overlay.airPieceObj = AddCard(spread, "Piece1", "Ship pieces");
  overlay.dronePieceObj = WithFixedIcon(AddCard(spread, "DronePiece", ""));
  overlay.powerupObj = AddCard(spread, "PowerUp_1", "Power-up");
  overlay.equipObj = AddCard(spread, "w_1", "Equipment");

  // These two hold words instead of a number.
  RectOf(*overlay.dronePieceObj.amount->object).Place(place::AcrossBottom(14, 62, 8));
  overlay.dronePieceObj.amount->style.size = 24;
  overlay.equipObj.amount->style.size = 19;

  overlay.equipFrame =
      AddImage(*overlay.equipObj.icon->object->Parent(), "Class_1", place::Centre({76, 76}));
  // Added last, the frame would cover the icon. As the first child of the stand it lies behind,
  // and its 76 show 6 around the icon's 64.
  overlay.equipFrame->object->SetSiblingIndex(0);
}

void AddBody(ComonReward& overlay) {
  constexpr float kShowTime = 0.3f;
  constexpr float kHideTime = 0.15f;
  Object& body = AddRect(*overlay.object, "Reveal");
  body.SetActive(false);
  overlay.bodyObject = body;
  auto& group = body.Add<CanvasGroup>();
  AddShade(body, kRevealShade);

  Object& light = AddRect(body, "Light", place::Centre({0, 0}, kPrizeCentre));
  AddGlow(light, place::Centre({760, 760}), theme::kEmber.WithAlpha(0.4f));
  AddRays(light, place::Centre({720, 720}), theme::kGold.WithAlpha(0.55f));
  AddSparkles(light, {480, 460});
  Text& title = AddText(body, "REWARD", place::Centre({400, 64}, {0, 272}),
                        {.size = 52, .color = theme::kGold, .outlined = true});
  PopInWhenShown(*title.object);
  AddCards(body, overlay);
  overlay.oKBtn = AddButton(body, "OK", place::Centre({220, 64}, {0, -240}),
                            {.accent = Accent::Primary, .textSize = 26})
                      .OnPress(overlay, &ComonReward::OnClick_OK)
                      .object;

  // Presence runs from 0, hidden, to 1, shown; the hide clip runs it backwards, so 0.15 s into
  // either clip it is 0.5 for show and 0 for hide. The clips keep copies of this function after
  // AddBody returns, which works because the group and the light live on in the overlay's tree.
  const auto pose = [&group, &light](float presence) {
    group.alpha = Eased(Ease::OutQuad, presence);
    light.SetLocalScale(Eased(Ease::OutBack, presence));
  };
  // The names have to be set before the clips are added, since the clips are registered under
  // them.
  overlay.show = "show";
  overlay.hide = "hide";
  overlay.object->Add<ClipPlayer>()
      .Add({overlay.show, kShowTime, [pose](float time) { pose(time / kShowTime); }})
      .Add({overlay.hide, kHideTime, [pose](float time) { pose(1 - time / kHideTime); }});
}

void AddEquipmentBox(ComonReward& overlay) {
  Object& holder = AddRect(*overlay.object, "EquipmentBox");
  holder.SetActive(false);
  overlay.subObject = holder;
  AddShade(holder, kRevealShade);
  Object& stage = AddRect(holder, "Stage", place::Centre({0, 0}, kPrizeCentre));
  PopInWhenShown(stage);
  AddBoxLight(stage);
  Skeleton& box = AddBox(stage, "equipment_box");
  box.object->Add<AnimCtrl>().myAnim = box;
}

}  // namespace

ComonReward& AddRevealOverlay(Object& scene) {
  // Loaded along with the scene, so that the first reveal does not have to load them.
  for (const std::string_view atlas : {"items", "boxes", "equipment"}) Preload(atlas);
  PreloadSounds({"Sfx_OpenBox", "Sfx_Success"});
  auto& overlay =
      AddCanvas(scene, "RevealOverlay", canvas_order::kOverPages).object->Add<ComonReward>();
  AddBody(overlay);
  AddEquipmentBox(overlay);
  return overlay;
}

}  // namespace ember
