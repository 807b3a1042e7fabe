#pragma once
// Property-table filters of the load-balancing layer. Both leave their input untouched and keep
// its key order.

#include "relay/common/Hashtable.h"

namespace Relay::LoadBalancing::Internal::Utils
{

// Exactly the entries whose key is a string: the custom properties.
Common::Hashtable stripToCustomProperties(const Common::Hashtable& properties);
// Exactly the entries whose value is not null.
Common::Hashtable stripKeysWithNullValues(const Common::Hashtable& properties);

} // namespace Relay::LoadBalancing::Internal::Utils
