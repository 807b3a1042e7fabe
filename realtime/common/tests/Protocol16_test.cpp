#include "SerializationFixtures.h"

#include "relay/common/Protocol16.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

using namespace Relay::Common;
using Relay::Common::Helpers::DeserializerImplementationProtocol16;
using Relay::Common::Helpers::SerializerImplementationProtocol16;
using namespace RelayTest;

namespace
{
std::string written(const Object& value, bool setType = true)
{
    return writtenBy<SerializerImplementationProtocol16>(value, setType);
}

bool refused(const Object& value)
{
    SerializerImplementationProtocol16 writer;
    return !writer.push(value, true);
}

template <typename T> Object of(const T& value)
{
    return ValueObject<T>(value);
}

template <typename T> Object arrayOf(std::initializer_list<T> values)
{
    T* elements = MemoryManagement::newArray<T>(values.size());
    std::copy(values.begin(), values.end(), elements);
    const Object array(elements, Helpers::TypeCodeOf<T>::code, 0, static_cast<int>(values.size()), true);
    MemoryManagement::deleteArray(elements);
    return array;
}

Object read(const std::string& hex, bool* ok = nullptr, uint32_t* position = nullptr)
{
    return readBy<DeserializerImplementationProtocol16>(hex, ok, position);
}

Object dictionaryOf(unsigned char key, unsigned char value, unsigned int dimensions, unsigned char customType)
{
    const unsigned int dimension[] = {dimensions};
    const DictionaryBase dictionary(&key, &value, dimension, customType);
    return Object(&dictionary, TypeCode::DICTIONARY, 0, true);
}
} // namespace

TEST(Protocol16, GoldenValuesBothWays)
{
    Hashtable table;
    table.put(static_cast<unsigned char>(1), 5);
    Dictionary<unsigned char, JString> byteToString;
    byteToString.getHashtable().put(static_cast<unsigned char>(1), JString(L"a"));
    const short row0[] = {1}, row1[] = {2};
    const short* const rows[] = {row0, row1};
    const int sizes[] = {2, 1};
    const struct
    {
        const char* name;
        Object value;
        const char* hex;
    } cases[] = {
        {"int 5", of(5), "69 00 00 00 05"},
        {"string abc", of(JString(L"abc")), "73 00 03 61 62 63"},
        {"hashtable", of(table), "68 00 01 62 01 69 00 00 00 05"},
        {"byte array", arrayOf<unsigned char>({7, 8}), "78 00 00 00 02 07 08"},
        {"int array", arrayOf<int>({1, 2}), "79 00 02 69 00 00 00 01 00 00 00 02"},
        {"short array of two dimensions", Object(rows, TypeCode::SHORT, 0, 2, sizes, true),
         "79 00 02 79 00 01 6B 00 01 00 01 6B 00 02"},
        {"dictionary byte to string", Object(&byteToString, TypeCode::DICTIONARY, 0, true),
         "44 62 73 00 01 01 00 01 61"},
        {"bool", of(true), "6F 01"},
        {"double", of(-2.0), "64 C0 00 00 00 00 00 00 00"},
        {"int64", of(-2LL), "6C FF FF FF FF FF FF FF FE"},
        {"bool array", arrayOf<bool>({true, false}), "79 00 02 6F 01 00"},
    };
    for (const auto& golden : cases)
    {
        SCOPED_TRACE(golden.name);
        EXPECT_EQ(written(golden.value), golden.hex);
        bool ok = false;
        uint32_t position = 0;
        const Object back = read(golden.hex, &ok, &position);
        EXPECT_TRUE(ok);
        EXPECT_EQ(position, bytesOf(golden.hex).size());
        EXPECT_TRUE(back == golden.value) << wide(back.toString(true));
    }
}

TEST(Protocol16, FormsWithNulls)
{
    EXPECT_EQ(written(Object()), "2A");
    EXPECT_EQ(written(Object(), false), "2A");
    EXPECT_EQ(written(of(5), false), "00 00 00 05");
    Object pair[2];
    pair[1] = of(true);
    EXPECT_EQ(written(Object(pair, TypeCode::OBJECT, 0, 2, true)), "7A 00 02 2A 6F 01");
    Dictionary<Object, Object> objects;
    objects.getHashtable().putImplementation(of(1), Object());
    EXPECT_EQ(written(Object(&objects, TypeCode::DICTIONARY, 0, true)), "44 00 00 00 01 69 00 00 00 01 2A");

    const Object back = read("44 00 00 00 01 69 00 00 00 01 2A");
    ASSERT_EQ(back.getType(), TypeCode::DICTIONARY);
    const Hashtable& entries = static_cast<const DictionaryBase*>(back.getData())->getHashtable();
    ASSERT_EQ(entries.getSize(), 1u);
    EXPECT_TRUE(entries.getKeys()[0] == of(1));
    EXPECT_EQ(entries[0u].getType(), TypeCode::NULL_VALUE);
}

TEST(Protocol16, ReaderEdgeCases)
{
    EXPECT_TRUE(read("00 69 00 00 00 05") == of(5));
    EXPECT_TRUE(read("6F 02") == of(true));
    const Object empty = read("68 00 00");
    ASSERT_EQ(empty.getType(), TypeCode::HASHTABLE);
    EXPECT_EQ(static_cast<const Hashtable*>(empty.getData())->getSize(), 0u);
    // An empty array of arrays is a value of no type with one dimension of size 0, also in a copy.
    bool ok = false;
    const Object noRows = read("79 00 00 79", &ok);
    EXPECT_TRUE(ok);
    for (const Object& value : {noRows, Object(noRows)})
    {
        EXPECT_EQ(value.getType(), TypeCode::NULL_VALUE);
        EXPECT_EQ(value.getDimensions(), 1u);
        EXPECT_EQ(value.getSizes()[0], 0);
        EXPECT_EQ(value.getData(), nullptr);
    }

    // An unsupported element of an Object array stays null; the next is read after its code.
    const Object array = read("7A 00 02 61 69 00 00 00 05", &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(array.getSizes()[0], 2);
    EXPECT_EQ(static_cast<const Object*>(array.getData())[0].getType(), TypeCode::NULL_VALUE);
    EXPECT_TRUE(static_cast<const Object*>(array.getData())[1] == of(5));

    const std::vector<unsigned char> minusTwo = bytesOf("FF FE");
    DeserializerImplementationProtocol16 reader(minusTwo.data(), 2);
    EXPECT_EQ(reader.readShort(), -2);
    EXPECT_EQ(reader.readShort(), 0);
    EXPECT_EQ(reader.readByte(), 0);
    Object value;
    EXPECT_FALSE(reader.pop(value));
}

TEST(Protocol16, FailuresWithTheirMessages)
{
    LogCapture log(Base::mLogger);
    bool ok = true;
    uint32_t position = 0;
    read("61", &ok, &position);
    EXPECT_FALSE(ok);
    EXPECT_EQ(position, 1u);
    EXPECT_TRUE(log.contains(L"unsupported type code 97"));
    read("79 00 01 2A", &ok, &position);
    EXPECT_FALSE(ok);
    EXPECT_EQ(position, 4u);
    EXPECT_TRUE(log.contains(L"unsupported type"));

    SerializerImplementationProtocol16 writer;
    EXPECT_TRUE(writer.push(of(JString(std::wstring(32767, L'x').c_str())), true));
    EXPECT_EQ(writer.getDataOffset(), 3 + 32767);
    SerializerImplementationProtocol16 tooLong;
    EXPECT_FALSE(tooLong.push(of(JString(std::wstring(32768, L'x').c_str())), true));
    EXPECT_EQ(hexOf(tooLong.getData(), tooLong.getDataOffset()), "73");
    EXPECT_TRUE(log.contains(L"Yours is: 32768"));
}

TEST(Protocol16, CountsAboveTheFieldAreRefused)
{
    LogCapture log(Base::mLogger);
    std::vector<int> many(32768, 1);
    EXPECT_TRUE(refused(Object(many.data(), TypeCode::INTEGER, 0, 32768, true)));
    EXPECT_FALSE(refused(Object(many.data(), TypeCode::INTEGER, 0, 32767, true)));
    const std::vector<JString> texts(32768);
    EXPECT_TRUE(refused(Object(texts.data(), TypeCode::STRING, 0, 32768, true)));
    EXPECT_TRUE(log.contains(L"count above 32767"));
}

TEST(Protocol16, MalformedInputFails)
{
    LogCapture log(Base::mLogger);
    const char* const cases[] = {
        "73 00 05 61",                                     // a string longer than the bytes
        "73 FF FF",                                        // a negative length
        "7A FF FF",                                        // a negative count
        "78 7F FF FF FF 00",                               // a byte array far longer than the bytes
        "78 FF FF FF FF",                                  // a negative byte-array length
        "79 00 03 69 00 00 00 01",                         // fewer elements than counted
        "68 00 02 62 01 62",                               // a Hashtable missing entries
        "63 07 FF FF",                                     // a negative custom payload length
        "69 00 00",                                        // a cut int
        "79 00 02 79 00 01 6B 00 01 00 01 69 00 00 00 02", // rows of different types
        "79 00 01 78 00 00 00 00",                         // byte arrays as array elements
        "79 00 01 7A 00 00",                               // Object arrays as array elements
        "44 62 79 62 00 00",                               // byte-array dictionary values
        "44 63 69 00 00",                                  // custom keys
        "44 62 63 00 00 00",                               // custom values of code 0
        "44 62 79 7A 00 00",                               // Object values of two dimensions
        "44 62 69 00 02 01 00 00 00 05",                   // fewer entries than counted
    };
    for (const char* hex : cases)
    {
        SCOPED_TRACE(hex);
        bool ok = true;
        uint32_t position = 0;
        read(hex, &ok, &position);
        EXPECT_FALSE(ok);
        EXPECT_LE(position, bytesOf(hex).size());
    }
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "7A 00 01 ";
    bool ok = true;
    read(deep + "6F 01", &ok);
    EXPECT_FALSE(ok);
}

TEST(Protocol16, DeepNestingStopsAtTheLimit)
{
    expectDeepNestingStopsAtTheLimit<DeserializerImplementationProtocol16>({
        {"Object arrays", "", "7A 00 01"},
        {"Hashtables", "", "68 00 01 2A"},
        {"dictionaries of Objects", "", "44 00 00 00 01 2A"},
        {"dictionaries of Object arrays", "", "44 00 7A 00 01 2A 00 01"},
        {"dictionaries of arrays", "", "44 00 79 68 00 01 2A 00 01 68 00 01 2A"},
        {"arrays of dictionaries", "", "79 00 01 44 00 00 00 01 2A"},
        {"nested arrays", "79", "00 01 79"},
        {"arrays of Hashtables", "", "79 00 01 68 00 01 2A"},
    });
}

TEST(Protocol16, WriterRefusesWhatTheReaderRefuses)
{
    LogCapture log(Base::mLogger);
    CustomPoint::registerType();
    EXPECT_TRUE(refused(dictionaryOf('b', 'b', 1, 0)));
    EXPECT_TRUE(refused(dictionaryOf('c', 'i', 0, 0)));
    EXPECT_TRUE(refused(dictionaryOf('b', 'c', 0, 0)));
    EXPECT_TRUE(refused(dictionaryOf('b', 'z', 2, 0)));
    EXPECT_FALSE(refused(dictionaryOf('b', 'c', 0, CustomPoint::CODE)));
    EXPECT_FALSE(refused(dictionaryOf('b', 'z', 1, 0)));
    const Object cells[] = {of(1), of(2)};
    const Object* const rows[] = {cells, cells};
    const int sizes[] = {2, 2};
    EXPECT_TRUE(refused(Object(rows, TypeCode::OBJECT, 0, 2, sizes, true)));
    EXPECT_TRUE(log.contains(L"dictionary form not supported"));

    // An empty dictionary array has no element to take a header from.
    const Object emptyDictionaries(static_cast<const DictionaryBase*>(nullptr), TypeCode::DICTIONARY, 0, 0,
                                   true);
    EXPECT_EQ(written(emptyDictionaries), "79 00 00 44 00 00");
    bool ok = false;
    const Object back = read("79 00 00 44 00 00", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.getType(), TypeCode::DICTIONARY);
    EXPECT_EQ(back.getSizes()[0], 0);
}

TEST(Protocol16, DictionaryArraysCarryOneHeader)
{
    Dictionary<unsigned char, int> rows[2];
    rows[0].getHashtable().put(static_cast<unsigned char>(1), 2);
    rows[1].getHashtable().put(static_cast<unsigned char>(3), 4);
    const Object array(rows, TypeCode::DICTIONARY, 0, 2, true);
    EXPECT_EQ(written(array), "79 00 02 44 62 69 00 01 01 00 00 00 02 00 01 03 00 00 00 04");
    EXPECT_TRUE(read(written(array)) == array);
}

TEST(Protocol16, TypedPushOfCodesAndCounts)
{
    SerializerImplementationProtocol16 writer;
    EXPECT_TRUE(writer.push(static_cast<unsigned char>(253), false));
    EXPECT_TRUE(writer.push(static_cast<short>(2), false));
    EXPECT_TRUE(writer.push(static_cast<unsigned char>(7), true));
    EXPECT_TRUE(writer.push(static_cast<short>(-2), true));
    EXPECT_EQ(hexOf(writer.getData(), writer.getDataOffset()), "FD 00 02 62 07 6B FF FE");
}

TEST(Protocol16, SeededValuesRoundTrip)
{
    expectSeededRoundTrips<SerializerImplementationProtocol16, DeserializerImplementationProtocol16>(16,
                                                                                                     true);
}
