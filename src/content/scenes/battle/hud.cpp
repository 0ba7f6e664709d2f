#include "content/scenes/battle/hud.h"

#include <fmt/format.h>

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "battle/ship/player_skill.h"
#include "content/scenes/battle/boss_warning.h"
#include "content/scenes/battle/result_pages.h"
#include "content/scenes/rating_page.h"
#include "content/scenes/reveal_overlay.h"
#include "content/scenes/shared_pages.h"
#include "content/widgets/dialog.h"
#include "content/widgets/kit.h"
#include "data/state/global.h"
#include "engine/audio/mixer.h"
#include "engine/motion/clip.h"
#include "engine/motion/tween.h"
#include "screens/hud/digital_clock.h"
#include "screens/hud/game_ui.h"
#include "screens/hud/touch_hint.h"
#include "screens/pages/page_names.h"
#include "screens/results/result_multi_ui.h"
#include "screens/results/result_ui.h"

namespace ember {
namespace {

constexpr float kEdge = 14;
constexpr float kHullBarWidth = 150;
constexpr float kLowHull = 0.3f;
constexpr int kPowerUpSlots = 5;

// Runs `sample` for as long as the object is shown, over and over.
void Animate(Object& object, float period, std::function<void(float time)> sample) {
  auto& player = object.Add<ClipPlayer>();
  player.Add({.name = "loop", .length = period, .sample = std::move(sample), .loop = true});
  player.playOnEnable = "loop";
}

// From 0 up to 1 and back, once in each period.
float Pulse(float time, float period) {
  return Eased(Ease::InOutSine, 1 - std::abs(2 * time / period - 1));
}

Image& AddHullBar(Object& hud, float top, std::string_view icon, std::string_view fill) {
  Object& gauge = AddRect(hud, "Hull", place::TopLeft({kEdge, top}, {kHullBarWidth + 32, 28}));
  AddImage(gauge, icon, place::Left(0, Vec2(28)));
  return AddBar(gauge, place::Right(0, {kHullBarWidth, 22}), fill);
}

// With the hull low, its bar turns red and the edges of the screen throb.
void AddDangerSigns(Image& vignette, Image& hull) {
  constexpr float kHeartbeat = 1.1f;
  const Sprite* sound = hull.sprite;
  const Sprite* failing = GetSprite("bar_red");
  Animate(*hull.object, kHeartbeat, [&vignette, &hull, sound, failing](float time) {
    const bool isLow = hull.fillAmount > 0 && hull.fillAmount < kLowHull;
    hull.sprite = isLow ? failing : sound;
    vignette.SetEnabled(isLow);
    vignette.color.a = Lerp(0.25f, 0.55f, Pulse(time, kHeartbeat));
  });
}

void AddTopBar(Object& canvas, GameUI& hud, UIServer& pages) {
  Image& vignette = AddImage(canvas, "vignette", place::Fill(), Color::Hex(0xe01818));
  vignette.preserveAspect = false;
  hud.HealthBars = AddHullBar(canvas, 18, "icon_health", "bar_green");
  AddDangerSigns(vignette, *hud.HealthBars);

  const bool isDuel = Global::Instance->isMultiPlayer;
  hud.HealthBarsPartner = AddHullBar(canvas, 52, "icon_arena", "bar_ember");
  hud.HealthBarsPartner->object->Parent()->Parent()->SetActive(isDuel);
  for (int slot = 0; slot < kPowerUpSlots; ++slot) {
    Image& icon =
        AddImage(canvas, "", place::TopLeft({kEdge + slot * 36, isDuel ? 86 : 52}, Vec2(34)));
    icon.object->SetActive(false);
    hud.lives.emplace_back(icon);
  }

  hud.txtScore = AddText(canvas, "0", place::Top(10, {140, 42}), {.size = 34, .outlined = true});
  AddText(canvas, "00:00", place::Top(50, {80, 22}),
          {.size = theme::kSmallText, .color = theme::kMuted, .outlined = true})
      .object->Add<DigitalClock>()
      .isAutoStart = true;
  AddIconButton(canvas, "Pause", "icon_pause", place::TopRight({kEdge, 12}, Vec2(54)))
      .OnPress(pages, &UIServer::OnPauseButton);
}

void AddCombo(Object& canvas, GameUI& hud) {
  for (size_t word = 0; word < hud.emotions.size(); ++word) {
    hud.emotions[word] = GetSprite(fmt::format("combo_{}", word));
  }
  // Below the enemies' half of the field, and above the ship's.
  Object& corner = AddRect(canvas, "Combo", place::Right(124, Vec2(0), -50));
  corner.SetLocalScale(0.72f);
  hud.comboImage = AddImage(corner, "", place::Centre(Vec2(0)), kClear);
  hud.comboCountText =
      AddText(corner, "", place::Centre({130, 44}, {88, -12}), {.size = 38, .outlined = true});
  hud.comboText = AddImage(canvas, "", place::Centre(Vec2(0), {0, 40}), kClear);
}

struct SkillButton {
  ButtonWidget widget;
  Image& charge;
  Image& icon;
};

// Its picture is dim while the ring fills, and it glows once that is full.
SkillButton AddSkillButton(Object& canvas, std::string name, const Placement& placement) {
  constexpr float kBreath = 1.6f;
  const ButtonWidget widget = AddTile(canvas, std::move(name), "disc", placement);
  Object& face = *widget.face.object;
  const float side = RectOf(face).Size().x;
  Image& glow = AddGlow(widget.object, place::FillWithin(-side * 0.4f), theme::kCyan);
  glow.object->SetSiblingIndex(0);
  Image& icon = AddImage(face, "", place::FillWithin(side * 0.15f));
  AddImage(face, "ring_track", place::Fill());
  Image& charge = AddImage(face, "ring", place::Fill());
  charge.fillMethod = FillMethod::Clockwise;

  Animate(face, kBreath, [&glow, &icon, &charge](float time) {
    const bool isReady = charge.fillAmount == 1;
    // Not Look::Grey, which would read a file in the middle of the battle.
    icon.color = isReady ? kWhite : Color::Hex(0x8892b0);
    glow.color.a = isReady ? Lerp(0.3f, 0.7f, Pulse(time, kBreath)) : 0;
  });
  return {widget, charge, icon};
}

void AddSkills(Object& canvas) {
  auto& skills = canvas.Add<PlayerSkill>();
  const SkillButton own = AddSkillButton(canvas, "Skill", place::BottomRight({18, 24}, Vec2(88)));
  own.widget.OnPress(skills, &PlayerSkill::OnButtonPlayerSkill_Onclick);
  skills.playerImg = own.charge;
  skills.playerIcon = own.icon;

  // Whichever items were brought stack up above it.
  Object& items = AddRect(canvas, "Items", place::BottomRight({27, 124}, {70, 160}));
  auto& stack = items.Add<StackLayout>();
  stack.spacing = 12;
  stack.align = 1;
  const SkillButton shield = AddSkillButton(items, "Shield", place::Centre(Vec2(70)));
  skills.shieldSkill = shield.widget.OnPress(skills, &PlayerSkill::OnButtonShield_Onclick).object;
  skills.shieldImg = shield.charge;
  skills.shieldIcon = shield.icon;
  const SkillButton rocket = AddSkillButton(items, "Rocket", place::Centre(Vec2(70)));
  skills.rocketSkill = rocket.widget.OnPress(skills, &PlayerSkill::OnButtonRocket_Onclick).object;
  skills.rocketImg = rocket.charge;
  skills.rocketIcon = rocket.icon;
}

Object& AddReadySign(Object& canvas) {
  constexpr float kUnfoldTime = 0.3f;
  Object& sign = *AddImage(canvas, "ready_sign", place::Centre({420, 110}, {0, 90})).object;
  sign.SetActive(false);
  const Curve<Vec2> unfold{{0, {1.6f, 0}}, {kUnfoldTime, Vec2(1), Ease::OutBack}};
  auto& player = sign.Add<ClipPlayer>();
  player.Add({"unfold", kUnfoldTime,
              [&sign, unfold](float time) { sign.SetLocalScale(unfold.At(time)); }});
  player.playOnEnable = "unfold";
  return sign;
}

CanvasGroup& AddClearGroup(Object& canvas, std::string name, const Placement& placement) {
  auto& group = AddRect(canvas, std::move(name), placement).Add<CanvasGroup>();
  group.alpha = 0;
  return group;
}

void AddWaveBanner(Object& canvas, GameUI& hud) {
  hud.waveBanner = AddClearGroup(canvas, "Wave", place::Centre({340, 56}, {0, 230}));
  Object& banner = *hud.waveBanner->object;
  AddGlow(banner, place::Fill({-90, -30, -90, -30}), theme::kCyan.WithAlpha(0.4f));
  AddImage(banner, "divider", place::AcrossTop(0, 4));
  AddImage(banner, "divider", place::AcrossBottom(0, 4));
  hud.txtWave = AddText(banner, "", place::Fill(), {.size = theme::kTitleText, .outlined = true});
}

void AddTouchHint(Object& canvas) {
  constexpr float kSweepTime = 2.2f;
  static constexpr float kReach = 90;
  CanvasGroup& hint = AddClearGroup(canvas, "Touch hint", place::Bottom(24, {300, 130}));
  hint.object->SetActive(false);
  canvas.Add<TouchHint>().hint = hint;

  AddText(*hint.object, "Drag to fly", place::AcrossBottom(0, 32), {.size = 24, .outlined = true});
  AddImage(*hint.object, "icon_back", place::TopLeft({0, 6}, Vec2(32)), theme::kCyan);
  AddImage(*hint.object, "icon_next", place::TopRight({0, 6}, Vec2(32)), theme::kCyan);
  Object& hand = *AddImage(*hint.object, "hand", place::Top(0, {80, 96})).object;
  Animate(hand, kSweepTime, [&hand](float time) {
    hand.SetLocalPosition({Lerp(-kReach, kReach, Pulse(time, kSweepTime)), hand.LocalPosition().y});
  });
}

void AddWayBackToEditor(Object& canvas, UIController& playfield) {
  AddButton(canvas, "Back to editor", place::BottomLeft({kEdge, 24}, {150, 50}),
            {.accent = Accent::Quiet, .textSize = 18})
      .OnPress(playfield, &UIController::OnBackToWaveEditor);
}

// The result has the screen to itself, and nothing can pause its coming.
void LeaveWhenDecided(Object& canvas, GameController& controller) {
  constexpr float kFadeTime = 0.5f;
  auto& group = canvas.Add<CanvasGroup>();
  controller.onDecided.Add(group, [&group] {
    group.blocksTouches = false;
    TweenFade(group, 0, kFadeTime);
  });
}

}  // namespace

void AddBattleInterface(Object& scene, GameController& controller) {
  Preload("banners");
  // Its shared pages, the message box among them, are drawn only over a held fight, as the
  // pages below are.
  UIServer* server = nullptr;
  HoldBackPreloads([&] { server = &AddPageServer(scene); });
  UIServer& pages = *server;
  Object& canvas = *AddCanvas(scene, "HUD", canvas_order::kScreen).object;
  auto& hud = canvas.Add<GameUI>();
  AddTopBar(canvas, hud, pages);
  AddCombo(canvas, hud);
  AddSkills(canvas);
  AddWaveBanner(canvas, hud);
  AddTouchHint(canvas);
  if (Global::Instance->isEditorMode) {
    AddWayBackToEditor(canvas, *scene.GetInChildren<UIController>());
  }
  hud.txtReady = AddReadySign(canvas);
  hud.BossStartUI = AddBossWarning(canvas);
  LeaveWhenDecided(canvas, controller);
  controller.gameUI = hud;

  // The page of a boss fight shows nothing: its banner is the HUD's, as endless stages need it too.
  AddPage(pages, kBossPage, {.motion = PageMotion::None, .shaded = false});
  // The offer that comes when the ship is lost draws from the HUD's atlas, as the fight goes on
  // behind it. The pause and its settings open on a tap, with the fight held, and draw from the
  // whole of the interface's atlas, which the HUD does not: they load it when they are first
  // drawn, a frame late, rather than hold it through every battle.
  AddOfferPage(pages, hud);
  HoldBackPreloads([&] { AddBattleSettingsAndQuit(pages); });
  // The result's pictures, its prizes' among them, are loaded once the battle is decided and not
  // held while it is fought.
  const std::vector<const AtlasPage*> forTheResult = HoldBackPreloads([&] {
    for (const std::string_view atlas : {"items", "boxes", "equipment"}) Preload(atlas);
    AddRatingPage(pages);
    controller.resultMultiUI = AddDuelResultPage(pages);
    controller.resultUI = AddResultPage(pages, controller);
    controller.resultUI->reveal = AddRevealOverlay(scene);
  });
  controller.onDecided.Add(hud, [forTheResult] {
    Preload(forTheResult);
    PreloadSounds({"Sfx_Win", "Sfx_Lose", "Sfx_Correct"});
  });
}

}  // namespace ember
