/*
 * Sorts the overlays, then the renderers outside them, and paints each queue from back to front.
 * The overlays are queued first because the world pass leaves out whatever hangs beneath one. Both
 * queues are built anew for each frame in which they are drawn.
 */
#include "engine/render/stage.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace ember {

Stage& Stage::Get() { return Engine::Get().Service<Stage>(); }

void Stage::Draw(Painter& painter) {
  QueueOverlays();
  if (const Camera* camera = Camera::Main()) DrawWorld(painter, *camera);
  for (const auto& turn : overlayQueue_) {
    if (turn.drawn->ActiveAndEnabled()) turn.drawn->Draw(painter);
  }
}

void Stage::QueueOverlays() {
  overlayQueue_.clear();
  overlayObjects_.clear();
  overlays.ForEach([this](Overlay& overlay) {
    // A disabled overlay on an active object is still queued. `Draw` skips it, but the world pass
    // still leaves out what is beneath it.
    if (overlay.IsDestroyed() || !overlay.object->ActiveInHierarchy()) return;
    overlayQueue_.push_back({overlay.sortingOrder, 0, overlayQueue_.size(), &overlay});
    overlayObjects_.push_back(overlay.object);
  });
  std::ranges::sort(overlayQueue_);
}

void Stage::DrawWorld(Painter& painter, const Camera& camera) {
  rendererQueue_.clear();
  renderers.ForEach([this](Renderer& renderer) {
    if (!renderer.ActiveAndEnabled() || UnderOverlay(*renderer.object)) return;
    const Sprite* sprite = renderer.MainSprite();
    const int texture = sprite != nullptr ? sprite->page->index : -1;
    // The age differs for each entry, so renderers equal in order and page stay as they were
    // queued, though the sort is not stable.
    rendererQueue_.push_back({renderer.sortingOrder, texture, rendererQueue_.size(), &renderer});
  });
  std::ranges::sort(rendererQueue_);

  // Nothing under the last layer that covers the screen would show.
  const auto covering =
      std::ranges::find_if(rendererQueue_.rbegin(), rendererQueue_.rend(),
                           [](const Turn<Renderer>& turn) { return turn.drawn->CoversScreen(); });
  auto first = rendererQueue_.begin();
  if (covering != rendererQueue_.rend()) {
    // `base()` is one past the match: with five queued and the third covering, it is at index 3,
    // and the step back starts the drawing at index 2.
    first = std::prev(covering.base());
    painter.LeaveUncleared();
  } else {
    painter.Clear(camera.background);
  }
  const Affine worldToScreen = camera.ToScreen() * Affine::From(camera.shakeOffset);
  for (const auto& turn : std::ranges::subrange(first, rendererQueue_.end())) {
    turn.drawn->Draw(painter, worldToScreen * turn.drawn->object->ToWorld(), kWhite);
  }
}

bool Stage::UnderOverlay(const Object& object) const {
  for (const Object* above = &object; above != nullptr; above = above->Parent()) {
    if (std::ranges::find(overlayObjects_, above) != overlayObjects_.end()) return true;
  }
  return false;
}

}  // namespace ember
