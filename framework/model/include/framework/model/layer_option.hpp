#pragma once

// Where a scene object is drawn among the layers of a model: between the layers of the target
// (an interlayer option), or around the target, which then goes between the object's own layers
// (a wrap option). The order is the position in that drawing sequence; an invalid target means
// the option is not in use.

#include "framework/base/id.hpp"

namespace Tavrin::Selvo::Framework
{

struct LayerOption
{
    ModelId targetModelId;
    int order = 0;
};

} // namespace Tavrin::Selvo::Framework
