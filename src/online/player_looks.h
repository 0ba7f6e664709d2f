// Shows a player's name and picture. Both come from strangers, so neither is trusted.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/protocol/messages.h"

namespace ember {

inline constexpr std::string_view kDefaultPortrait = "portrait";

// As plain text on one line, cut short if the label has no room for it.
void ShowPlayerName(Text& label, std::string name);

// Downloads the public picture of the player with these ids. `done` runs only for a sound one.
void FetchPortrait(Owner owner, const TextMap& externalIds,
                   std::function<void(const Sprite*)> done);

}  // namespace ember
