#include "relay/common/Serializer.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/Protocol16.h"
#include "relay/common/Protocol18.h"

namespace Relay::Common
{
using MemoryManagement::deleteObject;
using MemoryManagement::newObject;

namespace
{
Helpers::SerializerImplementation* makeWriter(unsigned char protocol)
{
    if (protocol == SerializationProtocol::Protocol18)
        return newObject<Helpers::SerializerImplementationProtocol18>();
    return newObject<Helpers::SerializerImplementationProtocol16>();
}

Helpers::DeserializerImplementation* makeReader(const unsigned char* data, uint32_t size,
                                                unsigned char protocol)
{
    if (protocol == SerializationProtocol::Protocol18)
        return newObject<Helpers::DeserializerImplementationProtocol18>(data, size);
    return newObject<Helpers::DeserializerImplementationProtocol16>(data, size);
}
} // namespace

Serializer::Serializer(unsigned char protocol) : mpImplementation(makeWriter(protocol)) {}

Serializer::~Serializer()
{
    deleteObject(mpImplementation);
}

bool Serializer::push(const Object& value)
{
    return mpImplementation->push(value, true);
}

const unsigned char* Serializer::getData() const
{
    return mpImplementation->getData();
}

int Serializer::getSize() const
{
    return mpImplementation->getDataOffset();
}

JString& Serializer::toString(JString& retStr, bool withTypes) const
{
    return mpImplementation->toString(retStr, withTypes);
}

Deserializer::Deserializer(const unsigned char* data, uint32_t size, unsigned char protocol)
    : mpImplementation(makeReader(data, size, protocol))
{
}

Deserializer::~Deserializer()
{
    deleteObject(mpImplementation);
}

bool Deserializer::pop(Object& value)
{
    return mpImplementation->pop(value);
}

JString& Deserializer::toString(JString& retStr, bool withTypes) const
{
    return mpImplementation->toString(retStr, withTypes);
}

} // namespace Relay::Common
