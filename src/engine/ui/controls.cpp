/*
 * Gives buttons, toggles, sliders and drop-down lists their response to pointer events. A finger's
 * change goes through the same setter that code calls, and the setter drops a value equal to the
 * current one, stores a new one, updates the looks and only then raises onValueChanged. Handlers
 * therefore see the finished state, and one that sets the same value again does not start a loop.
 * The interactable switch is checked in the pointer methods only, so code can still set a disabled
 * control.
 */
#include "engine/ui/controls.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

void Control::Awake() { RectOf(*object).takesTouches = true; }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick();
}

void Toggle::Awake() {
  Control::Awake();
  ShowState();
}

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  isOn_ = isOn;
  ShowState();
  onValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable) SetOn(!isOn_);
}

void Toggle::ShowState() {
  if (onLook) onLook->SetActive(isOn_);
  if (offLook) offLook->SetActive(!isOn_);
}

void Slider::Awake() {
  Control::Awake();
  ShowValue();
}

void Slider::SetValue(float value) {
  // Rounding comes before clamping, so the limits win: with whole numbers and a maximum of 2.5,
  // 2.7 rounds to 3 and ends as 2.5. The minimum must not exceed the maximum.
  value = std::clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = ScreenRect(*object);
  if (!interactable || track.Empty()) return;
  // On a track from 100 to 300 pixels, a finger at 150 is a quarter of the way, which is 2.5 in a
  // range of 0 to 10. A finger beyond either end is held to the range by SetValue.
  SetValue(Lerp(minValue, maxValue, (event.position.x - track.min.x) / track.Size().x));
}

void Slider::ShowValue() {
  // A range of no width shows as empty instead of dividing by zero.
  const float fraction = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->fillAmount = fraction;
  if (handle) handle->SetLocalPosition(RectOf(*object).LocalRect().At({fraction, 0.5f}));
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // An index past the end of the new list falls back to the first option, without raising
  // onValueChanged.
  if (value_ >= std::ssize(options_)) value_ = 0;
  if (caption) caption->text = Chosen();
}

void Dropdown::SetValue(int index) {
  // With no options the upper limit is 0 rather than -1, which keeps the clamp's range valid.
  index = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  if (index == value_) return;
  value_ = index;
  if (caption) caption->text = Chosen();
  onValueChanged(index);
}

std::string Dropdown::Chosen() const {
  return options_.empty() ? "" : options_[static_cast<size_t>(value_)];
}

void Dropdown::Choose(int index) {
  Close();
  SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  // A sheet that is still open blocks a second one.
  if (!interactable || options_.empty() || sheet_) return;
  sheet_ = AddRect(*object->GetInParents<Canvas>()->object, "Options");
  // Inactive until buildList has filled it. The dropdown needs a canvas above it and a buildList
  // that is set.
  sheet_->SetActive(false);
  sheet_->Add<Button>().onClick.Add(*this, &Dropdown::Close);
  buildList(*this, *sheet_);
  sheet_->SetActive(true);
}

void Dropdown::Close() {
  if (sheet_) sheet_->Destroy();
}

}  // namespace ember
