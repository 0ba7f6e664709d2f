// Buttons, toggles, sliders and drop-down lists. They have behaviour only: a builder gives them
// their looks. Setting a value from code runs the change handlers just as a finger would, but only
// when the value really changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace ember {

class Image;
class Text;
struct Sprite;

// What every control has: a rectangle that takes touches, and a switch that makes it ignore them.
class Control : public Component, public PressHandler {
 public:
  bool interactable = true;

  void Awake() override;
};

class Button : public Control {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Control {
 public:
  // Shown only in that state; either may be empty.
  Ref<Object> onLook;
  Ref<Object> offLook;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetOn(bool isOn);

  void Awake() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ShowState();

  bool isOn_ = false;
};

// Runs from left to right across its own rectangle.
class Slider : public Control, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  Ref<Object> handle;  // A direct child.
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

  void Awake() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void ShowValue();

  float value_ = 0;
};

class Dropdown : public Control {
 public:
  Ref<Text> caption;
  std::vector<const Sprite*> pictures;  // One for each option, or none at all.
  // Fills `sheet`, which covers the canvas and closes when it is tapped, with one control for each
  // option. Each of those calls `Choose`.
  std::function<void(Dropdown& dropdown, Object& sheet)> buildList;
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  void SetValue(int index);
  // Empty when there are no options.
  std::string Chosen() const;

  // Closes the list and takes that option.
  void Choose(int index);

  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override { Close(); }

 private:
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Object> sheet_;
};

}  // namespace ember
