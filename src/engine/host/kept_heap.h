// The allocator keeps what is freed at the top of the heap, so that one scene's textures make room
// for the next one's without asking the system again. Nothing is touched ahead of need: memory
// touched in advance stays resident whether or not any scene fills it.
#pragma once

namespace ember {

// Call it early, on the main thread.
void KeepFreedHeap();

}  // namespace ember
