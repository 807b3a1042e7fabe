#include "relay/loadbalancing/Utils.h"

#include "relay/common/TypeCodes.h"

namespace Relay::LoadBalancing::Internal::Utils
{

using Common::Hashtable;

Hashtable stripToCustomProperties(const Hashtable& properties)
{
    Hashtable custom;
    for (unsigned int i = 0; i < properties.getSize(); ++i)
        if (properties.getKeys()[i].getType() == Common::TypeCode::STRING)
            custom.putImplementation(properties.getKeys()[i], properties[i]);
    return custom;
}

// Null compares unequal even to null, so the type code tells a null value.
Hashtable stripKeysWithNullValues(const Hashtable& properties)
{
    Hashtable kept;
    for (unsigned int i = 0; i < properties.getSize(); ++i)
        if (properties[i].getType() != Common::TypeCode::NULL_VALUE)
            kept.putImplementation(properties.getKeys()[i], properties[i]);
    return kept;
}

} // namespace Relay::LoadBalancing::Internal::Utils
