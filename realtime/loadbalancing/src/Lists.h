#pragma once
// The lists of the load-balancing records as wire values, and their owned copies.

#include "relay/common/JString.h"
#include "relay/common/JVector.h"
#include "relay/common/ObjectConversion.h"

#include <memory>

namespace Relay::LoadBalancing::Internal::Lists
{

// A one-dimensional array of the list's elements; an empty list gives an empty array.
template <typename T> Common::Object toArray(const Common::JVector<T>& list)
{
    return Common::ValueObject<const T*>(list.getSize() ? &list[0] : nullptr,
                                         static_cast<int>(list.getSize()));
}

// A copy of the list, or none for none.
inline std::unique_ptr<Common::JVector<Common::JString>> copyOf(const Common::JVector<Common::JString>* list)
{
    return list ? std::make_unique<Common::JVector<Common::JString>>(*list) : nullptr;
}

} // namespace Relay::LoadBalancing::Internal::Lists
