#pragma once
// The public serialiser and deserialiser: protocol byte 1 chooses the 1.8 wire form, any other
// the 1.6 form.

#include "relay/common/Serialization.h"

namespace Relay::Common
{

class Serializer : public Base
{
public:
    explicit Serializer(unsigned char protocol = SerializationProtocol::DEFAULT);
    ~Serializer() override;
    Serializer(const Serializer&) = delete;
    Serializer& operator=(const Serializer&) = delete;

    // Appends the value with its type; false when it cannot be written.
    bool push(const Object& value);
    const unsigned char* getData() const;
    int getSize() const;

    using ToString::toString;
    JString& toString(JString& retStr, bool withTypes = false) const override;

private:
    Helpers::SerializerImplementation* mpImplementation;
};

class Deserializer : public Base
{
public:
    // The bytes are not copied: they must outlive the deserialiser.
    Deserializer(const unsigned char* data, uint32_t size,
                 unsigned char protocol = SerializationProtocol::DEFAULT);
    ~Deserializer() override;
    Deserializer(const Deserializer&) = delete;
    Deserializer& operator=(const Deserializer&) = delete;

    bool pop(Object& value);

    using ToString::toString;
    JString& toString(JString& retStr, bool withTypes = false) const override;

private:
    Helpers::DeserializerImplementation* mpImplementation;
};

} // namespace Relay::Common
