// Sprites made from picture files that arrive while the game runs, such as players' portraits.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace ember {

// A 128 x 128 sprite that lasts as long as the program. Null for anything but a sound PNG or JPEG
// file of modest size.
const Sprite* SpriteFromPicture(std::string_view file);

}  // namespace ember
