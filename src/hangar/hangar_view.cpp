/*
 * Gives the hangar's lists, controls and bars their common look. The functions hold no state: each
 * sets what it governs from its arguments, so callers call again after a change. A mark is looked
 * up in one table, which decides frame, tick, caption and colour together.
 */
#include "hangar/hangar_view.h"

#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "screens/dialogs/message_popup.h"

namespace ember {
namespace {

constexpr float kBarSlideTime = 0.25f;
constexpr float kIdleAlpha = 0.55f;

// An empty caption gives way to the caller's resting caption.
struct MarkLook {
  bool framed;
  bool ticked;
  std::string_view caption;
  Color color;
};

// By Mark.
constexpr MarkLook kMarkLooks[] = {
    {false, false, "", Color::Hex(0x93a7d4)},
    {true, false, "", Color::Hex(0xf2f6ff)},
    {true, false, "Tap again", Color::Hex(0xffd166)},
    {false, true, "In use", Color::Hex(0x7df09a)},
    {false, true, "Tap to remove", Color::Hex(0xff6b6b)},
    {false, true, "Other slot", Color::Hex(0x93a7d4)},
};

}  // namespace

void ShowMark(RosterEntry& entry, Mark mark, const std::string& restingCaption) {
  const MarkLook& look = kMarkLooks[static_cast<int>(mark)];
  entry.iconSelected->object->SetActive(look.framed);
  entry.iconTick->object->SetActive(look.ticked);
  entry.descTxt->text = look.caption.empty() ? restingCaption : look.caption;
  entry.descTxt->color = look.color;
  // Only these two marks promise that the next tap changes the choice.
  entry.tapHint->SetActive(mark == Mark::Offered || mark == Mark::Releasing);
  for (Image* image : {entry.background, entry.iconImg, entry.iconTick}) {
    SetGrey(*image, mark == Mark::Taken);
  }
}

void SetGrey(Image& image, bool grey) { image.look = grey ? Look::Grey : Look::Normal; }

void ShowIdle(UIButtonSimple& control, bool idle) {
  SetGrey(*control.avatar, idle);
  // This changes the look alone; the control's handler must still refuse the tap itself.
  control.object->GetOrAdd<CanvasGroup>().alpha = idle ? kIdleAlpha : 1;
}

void ShowStat(Image& bar, float value, float best) {
  // Stops a slide still under way, so that two do not drive the same bar.
  KillTweens(bar);
  // The root keeps a beginner's bars, and their first steps, visible.
  TweenFill(bar, std::sqrt(Clamp01(value / best)), kBarSlideTime);
}

std::string FloatText(float value) { return fmt::format("{:.7g}", value); }

void ShowRefusal(const std::string& message) {
  // The page is set before the message goes up on it.
  MessagePopup::instance->ShowCurrentPage();
  MessagePopup::instance->ShowUp(message, false, false);
}

}  // namespace ember
