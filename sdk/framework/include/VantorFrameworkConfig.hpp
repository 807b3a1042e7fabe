#pragma once

// Build-time limits of the SDK framework.

#include "Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

// Log lines are formatted into a buffer of this size; longer output is cut to size - 1.
constexpr vtrInt32 VantorLogBufferSize = 256;

// Deepest nesting of arrays and objects the JSON parser accepts. Model files nest a
// handful of levels; the limit keeps a hostile file from exhausting the stack of the
// recursive scanner (and of the recursive destruction and rendering of its values).
constexpr vtrInt32 VantorJsonMaxNestingDepth = 256;

} // namespace Framework
} // namespace Vantor
