#pragma once

// The SDK's small fixed-width types. They live in the global namespace, beside the
// core's plain records (vtrVector2, vtrMoc), so that signatures read the same in the
// core and in the framework.

#include <cstddef>
#include <cstdint>

typedef char vtrChar;
typedef uint8_t vtrByte;
typedef int16_t vtrInt16;
typedef uint16_t vtrUint16;
typedef int32_t vtrInt32;
typedef uint32_t vtrUint32;
typedef int64_t vtrInt64;
typedef uint64_t vtrUint64;
typedef float vtrFloat32;
typedef double vtrFloat64;
typedef bool vtrBool;
typedef uint64_t vtrSizeInt;   // allocation sizes, as the allocator interface takes them
typedef uintptr_t vtrSizeType; // addresses held as numbers
