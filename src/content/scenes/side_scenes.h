// Two small scenes beside the menu, each with a way back to it.
#pragma once

namespace ember {

class Object;

// "RewardScene": everything that the player has won and not yet spent.
void BuildRewardScene(Object& scene);
// "ShopScene": the player's purse, and where to fill it.
void BuildShopScene(Object& scene);

}  // namespace ember
