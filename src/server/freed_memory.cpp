/*
 * Calls glibc's malloc_trim with a pad too large for the main heap's top to shrink.
 */
#include "server/freed_memory.h"

#include <malloc.h>

#include <limits>

namespace ember::server {

void GiveBackFreedMemory() { malloc_trim(std::numeric_limits<int>::max()); }

}  // namespace ember::server
