// One line of text that the player edits. A tap gives it the keyboard; Enter, or a tap elsewhere,
// takes that away.
#pragma once

#include <string>

#include "engine/ui/controls.h"

namespace ember {

class InputField : public Control {
 public:
  Ref<ember::Text> label;
  Ref<Object> placeholder;  // Shown while the field is empty.
  Ref<Object> caret;        // A child of the label.
  bool secret = false;
  size_t maxBytes = 64;

  // After each edit, and when code sets another value.
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  bool IsEditing() const { return editing_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override { EndEdit(); }
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void ReadKeys();
  void Replace(size_t from, size_t to, const std::string& with);
  void EndEdit();
  void ShowValue();
  void ShowCaret();

  std::string value_;
  size_t cursor_ = 0;
  bool editing_ = false;
};

}  // namespace ember
