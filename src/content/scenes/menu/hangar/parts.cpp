/*
 * Supplies the pieces the hangar's panels share: the lit stage with its figures, the upgrade
 * effect, labelled values and bars, roster entries and price buttons. The functions add objects
 * under a given parent and return the parts whose content changes later, mostly with empty texts.
 * AddShowcase comes before AddFigure and CelebrateOn, which work on the object it returns. Nothing
 * is kept here between calls.
 */
#include "content/scenes/menu/hangar/parts.h"

#include <fmt/format.h>

#include <numbers>

#include "data/audio/ui_sfx_controller.h"
#include "engine/motion/clip.h"
#include "engine/render/particle_system.h"

namespace ember {
namespace {

constexpr float kGreatestZoom = 1.25f;
constexpr float kCaptionHeight = 24;

// The motes are spread over a flat box as wide as asked and drift 48 to 240 units before they
// fade. Prewarming fills the air at once, so the stage does not start out empty.
ParticleSettings Motes(float width) {
  return {.sprite = "glow",
          .look = Look::Additive,
          .loop = true,
          .rate = 9,
          .box = {width, 30},
          .spread = 0,
          .life = {1.6f, 3},
          .speed = {30, 80},
          .size = {8, 18},
          .colorOverLife = theme::kCyan,
          .alphaOverLife = {{0, 0}, {0.2f, 0.9f}, {1, 0}},
          .prewarm = true};
}

}  // namespace

Object& AddShowcase(Object& parent, const Placement& placement, float height) {
  Object& room = AddRect(parent, "Showcase", placement);
  // A stand without size puts the origin at the room's centre, so scaling and the offsets below
  // work from that point.
  Object& stand = AddRect(room, "Stand", place::Centre(Vec2(0)));
  // The stage grows with the room but never shrinks. With a height of 250, a room of 300 gives
  // 1.2, one of 400 gives 1.6, cut to 1.25, and one of 200 stays at 1 and overflows. The size is
  // read once, so the room must have its final size by now.
  stand.SetLocalScale(std::clamp(RectOf(room).Size().y / height, 1.0f, kGreatestZoom));

  // The platform's centre lies 50 above the lower edge of the nominal height: at 250 that is -75.
  const Vec2 pad{0, 50 - height / 2};
  AddGlow(stand, place::Centre(Vec2(height * 1.4f)), Color::Hex(0x3f7dff, 0.3f));
  AddGlow(stand, place::Centre({height * 1.2f, 130}, pad), theme::kCyan.WithAlpha(0.3f));
  AddImage(stand, "platform", place::Centre(Vec2(height, height / 3) * 0.84f, pad));
  stand.AddChild("Motes", pad).Add<ParticleSystem>(Motes(height * 0.7f));
  // Figures go on this child, so they take on the stand's scale.
  return stand.AddChild("Figure", {0, height * 0.07f});
}

Skeleton& AddFigure(Object& parent, const std::string& rig, float scale) {
  Object& figure = parent.AddChild(rig);
  figure.SetLocalScale(scale);
  // Hidden from the start because callers put several figures on one spot and show the one they
  // need.
  figure.SetActive(false);
  return figure.Add<Skeleton>(rig, "idle");
}

std::array<Ref<Skeleton>, kShipCount> AddShips(Object& parent, float scale) {
  std::array<Ref<Skeleton>, kShipCount> ships;
  for (int ship = 0; ship < kShipCount; ++ship) {
    // Index 0 is the rig ship1, so the array can be indexed by a ship's number counted from 0.
    ships[ship] = AddFigure(parent, fmt::format("ship{}", ship + 1), scale);
  }
  return ships;
}

void CelebrateOn(Event<>& cause, Object& showcase) {
  // Both effects are built once and stay silent, with playOnEnable off; the event then emits from
  // them directly, so quick repeats need no new objects.
  auto& ring = showcase.AddChild("Ring").Add<ParticleSystem>(
      ParticleSettings{.sprite = "fx_ring",
                       .look = Look::Additive,
                       .life = 0.45f,
                       .size = 440,
                       .sizeOverLife = {{0, 0.3f}, {0.4f, 0.8f}, {1, 1}},
                       .colorOverLife = theme::kCyan,
                       .alphaOverLife = {{0, 1}, {1, 0}},
                       .playOnEnable = false});
  auto& sparks = showcase.AddChild("Sparks").Add<ParticleSystem>(
      ParticleSettings{.sprite = "fx_star",
                       .look = Look::Additive,
                       .radius = {20, 70},
                       .life = {0.4f, 0.8f},
                       .speed = {160, 420},
                       .drag = 3,
                       .size = {18, 40},
                       .colorOverLife = theme::kGold,
                       .playOnEnable = false});
  cause.Add(showcase, [&showcase, &ring, &sparks] {
    PlaySound(&UISfxController::Sfx_Upgrade);
    ring.Emit(1);
    sparks.Emit(22);
    for (Skeleton* figure : showcase.GetAllInChildren<Skeleton>()) {
      // Every figure of the showcase is visited, but only the one on view should flash.
      if (figure->ActiveAndEnabled()) figure->Flash(kWhite, 0.25f);
    }
  });
}

void Pulse(Object& object, float amount) {
  constexpr float kBeat = 0.8f;
  auto& player = object.Add<ClipPlayer>();
  player.Add({.name = "pulse",
              .length = kBeat,
              .sample =
                  [&object, amount](float time) {
                    // Half a sine wave starts and ends at 0, so the loop joins without a jump.
                    // With an amount of 0.25 the scale is 1 at 0 s, 1.25 at 0.4 s and 1 again at
                    // 0.8 s. The scale is set outright, so an object's earlier scale is lost.
                    const float swell = std::sin(std::numbers::pi_v<float> * time / kBeat);
                    object.SetLocalScale(1 + amount * swell);
                  },
              .loop = true});
  player.playOnEnable = "pulse";
}

Text& AddFact(Object& parent, std::string label, const Placement& placement, float labelWidth) {
  // The label serves as the object's name first and is moved into the text only afterwards;
  // swapping these lines would leave the name empty.
  Object& fact = AddRect(parent, label, placement);
  AddText(fact, std::move(label), place::Fill(), kLabel);
  return AddText(fact, "", place::Fill({.left = labelWidth}), {.align = HAlign::Left});
}

StatRow AddStatRow(Object& panel, int index, std::string title, StatColumns columns) {
  constexpr float kValueWidth = 62;
  Object& row = AddRect(panel, "Stat", place::AcrossTop(12 + 36 * index, 36, 22));
  // The bar takes what the title and the figures leave. With a title of 130 and no extra, it runs
  // from 130 to 66 short of the right edge.
  const float figures = kValueWidth + columns.extra;
  return {row, AddText(row, std::move(title), place::Left(0, {columns.title, 30}), kLabel),
          AddBar(row, place::Across(0, 18).Inset({.left = columns.title, .right = figures + 4})),
          AddText(row, "", place::Right(columns.extra, {kValueWidth, 30}), kFigure),
          AddText(row, "", place::Right(0, {std::max(columns.extra - 8, 0.0f), 30}),
                  {.size = 18, .color = theme::kGood, .align = HAlign::Left})};
}

RosterEntry& MakeRosterEntry(const ButtonWidget& tile, float iconSize) {
  Object& face = *tile.face.object;
  // The entry sits on the tile's object while its pictures hang from the face. The highlight, the
  // tick and the hand are all created here, and the owner decides which of them to show.
  auto& entry = tile.object.Add<RosterEntry>();
  entry.background = tile.face;
  entry.iconImg = AddImage(face, "", place::Centre(Vec2(iconSize), {0, kCaptionHeight / 2 - 2}));
  entry.descTxt = AddText(face, "", place::AcrossBottom(5, kCaptionHeight, -2),
                          {.size = theme::kSmallText, .outlined = true});
  entry.iconSelected = AddImage(face, "frame_highlight", place::FillWithin(-5));
  entry.iconTick = AddImage(face, "tick", place::TopRight({-2, -2}, Vec2(30)));
  entry.tapHint = AddImage(face, "hand", place::Right(-6, {38, 46}, 0)).object;
  Pulse(*entry.tapHint, 0.25f);
  return entry;
}

PriceButton AddPriceButton(Object& parent, std::string name, std::string caption,
                           std::string_view currency, const Placement& placement, Accent accent) {
  // The name is separate from the caption because two buttons may both say "Level up". The
  // currency doubles as the name of the icon.
  const ButtonWidget widget = AddButton(
      parent, std::move(caption), placement,
      {.accent = accent, .icon = currency, .textSize = theme::kSmallText, .name = std::move(name)});
  constexpr float kIconRoom = 40;
  // AddButton places the caption for a button with one line. It is moved up here to make room for
  // the price, and both keep 40 clear for the icon.
  RectOf(*widget.caption->object).Place(place::AcrossTop(6, 20, kIconRoom));
  Text& price = AddText(*widget.face.object, "", place::AcrossTop(24, 32, kIconRoom),
                        {.size = theme::kHeadingText, .color = widget.caption->color});
  price.shadow = widget.caption->shadow;
  return {widget, price};
}

Text& AddHint(Object& panel) {
  return AddText(panel, "", kActionRow, {.size = 22, .color = theme::kGold, .outlined = true});
}

Text& AddLockedText(Object& panel) {
  Text& notice =
      AddText(panel, "", place::Fill({20, 56, 20, 12}), {.size = 22, .color = theme::kGold});
  // The lock hangs from the notice, so it shows and hides with it. It starts 40 above the text, 16
  // below the panel's top, which is why the text leaves 56 free.
  AddImage(*notice.object, "lock", place::Top(-40, Vec2(44)));
  return notice;
}

}  // namespace ember
