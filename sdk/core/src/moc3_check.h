// moc3_check.h - the consistency check behind vtrHasMocConsistency.
#pragma once

#include <cstdint>

namespace vtr
{

// Checks an image whose address and size the entry point has checked. Returns 1 when revive,
// model initialisation and every update stay inside the image and the instance, else reports one
// message and returns 0.
int CheckMocConsistency(void* address, uint32_t size);

} // namespace vtr
