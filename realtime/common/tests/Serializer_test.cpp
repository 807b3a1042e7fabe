#include "SerializationFixtures.h"

#include "relay/common/Protocol18.h"

#include <gtest/gtest.h>

using namespace Relay::Common;
using namespace RelayTest;

TEST(Serializer, ProtocolByteChoosesTheWireForm)
{
    for (const unsigned char protocol : {0, 1, 2, 255})
    {
        Serializer serializer(protocol);
        EXPECT_EQ(serializer.getSize(), 0);
        EXPECT_EQ(serializer.getData(), nullptr);
        EXPECT_TRUE(serializer.push(ValueObject<int>(5)));
        EXPECT_EQ(hexOf(serializer.getData(), serializer.getSize()),
                  protocol == 1 ? "0B 05" : "69 00 00 00 05");
        Deserializer deserializer(serializer.getData(), static_cast<uint32_t>(serializer.getSize()),
                                  protocol);
        Object value;
        EXPECT_TRUE(deserializer.pop(value));
        EXPECT_TRUE(value == ValueObject<int>(5));
        EXPECT_FALSE(deserializer.pop(value));
    }
}

TEST(Serializer, ReaderListingKeepsThePosition)
{
    for (const unsigned char protocol : {0, 1})
    {
        Serializer serializer(protocol);
        serializer.push(ValueObject<int>(1));
        serializer.push(ValueObject<JString>(JString(L"two")));
        serializer.push(ValueObject<bool>(true));
        Deserializer deserializer(serializer.getData(), static_cast<uint32_t>(serializer.getSize()),
                                  protocol);
        Object value;
        ASSERT_TRUE(deserializer.pop(value));
        ASSERT_TRUE(deserializer.pop(value));
        EXPECT_EQ(wide(deserializer.toString()), L"1, \"two\", true");
        ASSERT_TRUE(deserializer.pop(value));
        EXPECT_TRUE(value == ValueObject<bool>(true));

        Deserializer empty(nullptr, 0, protocol);
        EXPECT_FALSE(empty.pop(value));
        EXPECT_EQ(wide(empty.toString()), L"");
    }
}

TEST(Serializer, BufferGrowsByTheRequestAndIsReleased)
{
    Helpers::SerializerImplementationProtocol18 writer;
    writer.extendInternalBuffer(0);
    EXPECT_EQ(writer.getCapacity(), 0);
    writer.extendInternalBuffer(5);
    EXPECT_EQ(writer.getCapacity(), 8);
    for (int i = 0; i < 5; ++i)
        writer.push(static_cast<unsigned char>(i), false);
    writer.extendInternalBuffer(3); // exactly the free room
    EXPECT_EQ(writer.getCapacity(), 8);
    writer.extendInternalBuffer(10);
    EXPECT_EQ(writer.getCapacity(), 24);
    writer.extendInternalBuffer(19);
    EXPECT_EQ(writer.getCapacity(), 24);
    writer.extendInternalBuffer(20);
    EXPECT_EQ(writer.getCapacity(), 56);

    const Helpers::Data released = writer.release();
    EXPECT_EQ(writer.getDataOffset(), 0);
    EXPECT_EQ(writer.getData(), nullptr);
    EXPECT_EQ(writer.getCapacity(), 0);
    EXPECT_EQ(hexOf(released.getBuffer(), released.getSize()), "00 01 02 03 04");
}

TEST(Serializer, WriterPrintsItsBytes)
{
    Serializer serializer(1);
    serializer.push(ValueObject<int>(1));
    EXPECT_EQ(wide(serializer.toString()), L"[11, 1]");
}
