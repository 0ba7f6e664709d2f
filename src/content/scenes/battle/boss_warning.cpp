/*
 * Builds the hidden banner that announces a boss, and returns the BossUiShow that plays it. Two
 * clip players share the work: one on the glare loops the alarm for as long as the banner is
 * active, while the other, on the root, holds the clips that open and close the whole.
 */
#include "content/scenes/battle/boss_warning.h"

#include "content/widgets/kit.h"
#include "engine/motion/clip.h"

namespace ember {
namespace {

constexpr float kComingTime = 0.3f;
constexpr float kGoingTime = 0.25f;
constexpr float kAlarmPeriod = 0.8f;
constexpr float kStripePeriod = 44;
constexpr Vec2 kBannerSize{540, 170};
// The stripes stick out by (616 - 540) / 2 = 38 on each side and shift by at most 22, so their
// ends never slide inside the banner.
constexpr Vec2 kStripesSize{616, 22};

// Red light swells at the edges of the screen, and the stripes crawl.
void AddAlarm(Object& warning, Object& banner) {
  Image& glare = AddImage(warning, "vignette", place::Fill(), Color::Hex(0xff2a2a));
  glare.preserveAspect = false;
  Object& above = *AddImage(banner, "warning_stripes", place::Top(-22, kStripesSize)).object;
  Object& below = *AddImage(banner, "warning_stripes", place::Bottom(-22, kStripesSize)).object;

  auto& alarm = glare.object->Add<ClipPlayer>();
  alarm.Add({.name = "alarm",
             .length = kAlarmPeriod,
             .sample =
                 [&glare, &above, &below](float time) {
                   const float turn = time / kAlarmPeriod;
                   // Swings from 0.1 up to 0.6 and back, ending where it began, so the loop has no
                   // jump.
                   glare.color.a = 0.35f - 0.25f * std::cos(2 * kPi * turn);
                   // Runs from -22 to 22 twice in each alarm, then leaps back by one whole stripe
                   // period, which the eye takes for steady movement. The factor must stay a whole
                   // number, or the loop's end would show.
                   const float x = (glm::fract(2 * turn) - 0.5f) * kStripePeriod;
                   above.SetLocalPosition({x, above.LocalPosition().y});
                   below.SetLocalPosition({-x, below.LocalPosition().y});
                 },
             .loop = true});
  alarm.playOnEnable = "alarm";
}

}  // namespace

BossUiShow& AddBossWarning(Object& hud) {
  Object& warning = AddRect(hud, "BossWarning");
  warning.SetActive(false);
  auto& group = warning.Add<CanvasGroup>();

  // It keeps its shape on a wide screen, by growing.
  const float scale = RectOf(hud).Size().x / kBannerSize.x;
  Object& banner = *AddImage(warning, "boss_warning", place::Centre(kBannerSize, {0, 150})).object;
  AddAlarm(warning, banner);

  // Takes 0 for hidden and 1 for fully shown. Only the height unfolds, overshooting a little
  // before it settles; the width stays at the screen's scale, 1.5 for a HUD 810 wide.
  const auto pose = [&group, &banner, scale](float shown) {
    group.alpha = shown;
    banner.SetLocalScale(Vec2(1, Eased(Ease::OutBack, shown)) * scale);
  };
  warning.Add<ClipPlayer>()
      .Add({"show", kComingTime, [pose](float time) { pose(time / kComingTime); }})
      .Add({"hide", kGoingTime, [pose](float time) { pose(1 - time / kGoingTime); }});

  auto& show = warning.Add<BossUiShow>();
  // These must match the names of the clips added above.
  show.show = "show";
  show.hide = "hide";
  return show;
}

}  // namespace ember
