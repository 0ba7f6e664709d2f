#include "engine/render/renderer.h"

#include "engine/render/stage.h"

namespace ember {

// Both kinds are on the stage for their whole life, so pooled objects come and go at no cost.

Renderer::Renderer() { Stage::Get().renderers.Join(*this, seat_); }

Renderer::~Renderer() { Stage::Get().renderers.Leave(seat_); }

Overlay::Overlay() { Stage::Get().overlays.Join(*this, seat_); }

Overlay::~Overlay() { Stage::Get().overlays.Leave(seat_); }

}  // namespace ember
