// moc3_revive.h - revive, and the pieces of it the consistency check repeats.
#pragma once

#include <cstdint>

#include "vtrCore.h"

namespace vtr
{

// Revives an image whose address and size the entry point has checked. Writes the version banner,
// refuses a bad magic, a version above the latest or a short image, then converts, fills and flips
// the image in place. Returns the image as a moc, or null.
vtrMoc* ReviveMoc(void* address, uint32_t size);

// Stores the run-time table address at offset 8 and the table's first three slots (image, offset
// table, the table itself).
void WriteRuntimeHead(uint8_t* image, uint32_t version);

// Reverses the bytes of every offset table entry (all 160 or 480, used or not).
void ReverseOffsetTable(uint8_t* image, uint32_t version);

// Turns every data section of a big-endian image into host order, reading the (already host-order)
// offset table: the count table first, then the canvas floats, then each int32/float32/uint16
// section with its count from the converted count table. Ids, bytes and slots stay as they are.
// Leaves the byte-order byte alone.
void ConvertSectionsToHostOrder(uint8_t* image, uint32_t version);

} // namespace vtr
