// A layout tool: it rolls a zig-zag column of level nodes, as a first draft of a map.
#pragma once

#include "engine/core/catalog.h"
#include "engine/core/component.h"

namespace ember {

class GenMap : public Component {
 public:
  const Template* levelNode = nullptr;
  Ref<Object> content;

  void Start() override;
};

}  // namespace ember
