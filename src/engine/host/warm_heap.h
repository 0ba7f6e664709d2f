// The first touch of fresh memory costs more than filling it, and is most of what loading a picture
// takes. This has another core make those touches while the graphics driver starts, and has the
// allocator keep the memory, so that one scene's textures make room for the next one's.
#pragma once

#include <thread>

namespace ember {

// Call it early, on the main thread. The work stops when the result is destroyed.
[[nodiscard]] std::jthread WarmHeap();

}  // namespace ember
