// How a picture is laid over what is already there.
#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace ember {

enum class Look : uint8_t { Normal, Additive, Grey };

struct Paint {
  Color tint = kWhite;
  Look look = Look::Normal;
};

}  // namespace ember
