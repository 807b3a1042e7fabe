#pragma once
// One whole framed message waiting in a stream transport's queue: a counted copy of its bytes.

#include "relay/common/ToString.h"

#include <cstdint>

namespace Relay::Beam::Internal
{

class Operation : public Common::ToString
{
public:
    Operation() = default;
    Operation(const Operation& other);
    Operation& operator=(const Operation& other);
    ~Operation() override;

    // Keeps a fresh copy of the bytes; what was held before is released.
    void setData(const unsigned char* data, uint32_t size);
    const unsigned char* getData() const { return mpData; }
    uint32_t getSize() const { return mSize; }

    using ToString::toString;
    Common::JString& toString(Common::JString& text, bool withTypes = false) const override;

private:
    unsigned char* mpData = nullptr;
    uint32_t mSize = 0;
};

} // namespace Relay::Beam::Internal
