/*
 * Supplies a custom type that CustomTypeBase can look up under code 7: registerType() hands over
 * the static callbacks for allocation, release and size, while text, comparison, copying and wire
 * conversion run through the overridden virtual methods. Registration has to come before any
 * operation that looks the code up.
 */
#pragma once
// A small registered custom type for the tests: a point of two shorts, four bytes on the wire.

#include "relay/common/CustomTypeBase.h"
#include "relay/common/MemoryManagement.h"

namespace RelayTest
{

class CustomPoint : public Relay::Common::CustomTypeBase
{
public:
    static constexpr unsigned char CODE = 7;

    CustomPoint() = default;
    CustomPoint(short px, short py) : x(px), y(py) {}

    using ToString::toString;
    // Appends to the given text without clearing it: (3,-4) plain, P(3,-4) with types.
    Relay::Common::JString& toString(Relay::Common::JString& text, bool withTypes) const override
    {
        text += withTypes ? L"P(" : L"(";
        text += x;
        text += L",";
        text += y;
        return text += L")";
    }
    bool compare(const CustomTypeBase& other) const override
    {
        // The cast is unchecked, so both objects must be CustomPoints.
        const CustomPoint& point = static_cast<const CustomPoint&>(other);
        return x == point.x && y == point.y;
    }
    void duplicate(CustomTypeBase* target) const override
    {
        static_cast<CustomPoint*>(target)->x = x;
        static_cast<CustomPoint*>(target)->y = y;
    }
    void deserialize(const unsigned char* bytes, short length) override
    {
        // Shorter input leaves both coordinates as they were.
        if (length < 4)
            return;
        // Low byte first: the bytes FC FF give -4.
        x = static_cast<short>(bytes[0] | bytes[1] << 8);
        y = static_cast<short>(bytes[2] | bytes[3] << 8);
    }
    short serialize(unsigned char* target) const override
    {
        // A null target only asks for the length.
        if (target)
        {
            target[0] = static_cast<unsigned char>(x), target[1] = static_cast<unsigned char>(x >> 8);
            target[2] = static_cast<unsigned char>(y), target[3] = static_cast<unsigned char>(y >> 8);
        }
        return 4;
    }

    static void* alloc(int count, unsigned char)
    {
        // Pairs with deleteArray() in free().
        return Relay::Common::MemoryManagement::newArray<CustomPoint>(static_cast<size_t>(count));
    }
    static void free(const void* block, unsigned char)
    {
        Relay::Common::MemoryManagement::deleteArray(static_cast<const CustomPoint*>(block));
    }
    static unsigned int size(unsigned char) { return sizeof(CustomPoint); }
    static void registerType() { constructClass(CODE, alloc, free, size); }

    short x = 0, y = 0;
};

} // namespace RelayTest
