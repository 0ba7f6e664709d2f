// The living space behind every menu: a nebula, drifting stars, twinkles and a rare shooting star.
#pragma once

#include "engine/render/camera.h"

namespace ember {

// Also gives the scene its camera, in which an art unit is as large as a unit of the interface.
Camera& AddSpaceBackdrop(Object& scene);

}  // namespace ember
