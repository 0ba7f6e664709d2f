/*
 * Moves the gift effect to the camera's height, then plays it.
 */
#include "data/shared/main_ui_data.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

namespace ember {

void MainUIData::OnGetGift() {
  giftEffect->SetPosition({0, cam->Position().y});
  giftEffect->Play();
}

}  // namespace ember
