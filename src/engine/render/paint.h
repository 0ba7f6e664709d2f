// How a picture is laid over what is already there.
#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace ember {

enum class Look : uint8_t { Normal, Additive, Grey };

// How the device lays a batch of shapes over what is there: Normal and Additive mix with it, Solid
// hides it and costs least.
enum class Blend : uint8_t { Normal, Additive, Solid };

struct Paint {
  Color tint = kWhite;
  Look look = Look::Normal;
};

}  // namespace ember
