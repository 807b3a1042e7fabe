/*
 * Registers three identifier types with Qt's meta-type system; calling it again does no harm.
 */
#include "framework/base/id.hpp"

namespace Tavrin::Selvo::Framework
{

void registerIdMetaTypes()
{
    qRegisterMetaType<SceneId>();
    qRegisterMetaType<ModelId>();
    qRegisterMetaType<SceneObjectId>();
}

} // namespace Tavrin::Selvo::Framework
