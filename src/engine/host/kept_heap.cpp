/*
 * Turns off the trimming that would hand freed heap memory back to the system.
 */
#include "engine/host/kept_heap.h"

#include <malloc.h>

namespace ember {

void KeepFreedHeap() { mallopt(M_TRIM_THRESHOLD, -1); }

}  // namespace ember
