// One entry of the wave editor's palette: a kind of enemy, and the values that units placed from it
// start with.
#pragma once

#include "data/records/base_unit_data.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace ember {

class EditorCollectionUnit : public Component, public PressHandler {
 public:
  static constexpr std::string_view kTemplate = "EditorCollectionUnit";

  Ref<Image> Avatar;
  Ref<Text> TxtName;
  Ref<Object> selected;
  BaseUnitData Data;

  void SetUp(const Sprite* picture, const std::string& spawnName);
  void OnSelected();
  void OnDeselected() { selected->SetActive(false); }

  void OnPointerClick(const PointerEvent&) override { OnSelected(); }
};

}  // namespace ember
