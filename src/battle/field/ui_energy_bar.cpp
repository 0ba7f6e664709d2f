/*
 * Replaces any running glide with a new one, so quick successive updates do not pull the fill two
 * ways.
 */
#include "battle/field/ui_energy_bar.h"

#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "engine/ui/rect_transform.h"

namespace ember {

void UIEnergyBar::UpdateValue(float amount, std::function<void()> onUpdate) {
  if (amount < 0) return;

  KillTweens(*fill);
  onUpdate_ = std::move(onUpdate);
  TweenFill(*fill, amount, animDuration).OnUpdate(*this, [this] {
    if (onUpdate_) onUpdate_();
  });
  // The label jumps to the target at once while the fill glides, and the fraction is cut off:
  // 0.559 reads 55%.
  if (txtLabel) txtLabel->text = fmt::format("{}%", static_cast<int>(amount * 100));
  if (showPrefill) {
    KillTweens(*prefill);
    TweenFill(*prefill, amount, animDuration).Ease(Ease::Linear);
  }
}

float UIEnergyBar::GetFillWidth() const { return RectOf(*fill->object).Size().x; }

}  // namespace ember
