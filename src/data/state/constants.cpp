#include "data/state/constants.h"

#include "engine/core/engine.h"

namespace ember::Constants {
namespace {

// Kept by the engine, so that it starts afresh with each one.
struct ReferenceResolution {
  Vec2 pixels{1280, 1920};
};

}  // namespace

Vec2& ScreenResolution() { return Engine::Get().Service<ReferenceResolution>().pixels; }

}  // namespace ember::Constants
