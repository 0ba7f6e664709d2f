// The adverts, which are all for the game's own ships, and their manager.
#pragma once

namespace ember {

class Object;

// For the persistent root, after the data managers.
void AddAdverts(Object& root);

}  // namespace ember
