/*
 * Checks the Protocol 18 writer and reader against exact bytes, given as upper-case hex pairs with
 * single spaces. A table of values is written, compared as text and read back, while further tests
 * go one way only: bytes fed to the reader alone, values the writer must refuse, and cut or
 * over-nested input. The local helpers build an Object and hand it to the shared templates, which
 * create a new writer or reader for each call. Tests of refused values drive a writer directly,
 * since the shared write helper expects success.
 */
#include "SerializationFixtures.h"

#include "relay/common/Protocol18.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace Relay::Common;
using Relay::Common::Helpers::DeserializerImplementationProtocol18;
using Relay::Common::Helpers::SerializerImplementationProtocol18;
using namespace RelayTest;

namespace
{
std::string written(const Object& value, bool setType = true)
{
    return writtenBy<SerializerImplementationProtocol18>(value, setType);
}

template <typename T> Object of(const T& value)
{
    return ValueObject<T>(value);
}

// The vector dies on return, so the result has to own its elements; the final true asks Object for
// that copy. It can't serve bool, because std::vector<bool> packs its flags and has no data(), so
// boolsOf covers that type.
template <typename T> Object arrayOf(std::initializer_list<T> values)
{
    const std::vector<T> elements(values);
    return Object(elements.data(), Helpers::TypeCodeOf<T>::code, 0, static_cast<int>(elements.size()), true);
}

Object boolsOf(int count, bool value)
{
    bool* flags = MemoryManagement::newArray<bool>(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        flags[i] = value;
    const Object array(flags, TypeCode::BOOLEAN, 0, count, true);
    MemoryManagement::deleteArray(flags);
    return array;
}

Object triple(unsigned char code)
{
    CustomTriple::registerAs(code);
    const CustomTriple instance;
    return Object(&instance, TypeCode::CUSTOM, code, true);
}

Object read(const std::string& hex, bool* ok = nullptr, uint32_t* position = nullptr)
{
    return readBy<DeserializerImplementationProtocol18>(hex, ok, position);
}

struct Golden
{
    const char* name;
    Object value;
    const char* hex;
};

// A nonzero int of magnitude up to 255 takes one byte and up to 65535 two, low byte first, with
// separate codes for each sign. Beyond that a zigzag varint follows code 09: 65536 becomes 131072,
// sent in groups of seven bits as 80 80 08, and -65536 becomes 131071, sent as FF FF 07.
std::vector<Golden> goldenValues()
{
    // These dictionaries and rows are locals, so the Objects below that point at them need the
    // copying flag; without it the returned table would refer to dead storage.
    Dictionary<unsigned char, int> byteToInt;
    byteToInt.getHashtable().put(static_cast<unsigned char>(1), 5);
    Dictionary<Object, Object> objects;
    // With Object as key and value type the header says 00 00 and each entry carries its own
    // codes, 03 01 and 0B 05. The typed table above declares 03 09 once and then sends bare
    // values, 01 and 0A.
    objects.getHashtable().putImplementation(ValueObject<unsigned char>(1), ValueObject<int>(5));
    const Dictionary<JString, Dictionary<unsigned char, int*>> nested;
    const int row0[] = {1}, row1[] = {2};
    const int* const rows[] = {row0, row1};
    const int sizes[] = {2, 1};
    return {
        {"int 0", of(0), "1E"},
        {"int 1", of(1), "0B 01"},
        {"int 255", of(255), "0B FF"},
        {"int 256", of(256), "0D 00 01"},
        {"int 65535", of(65535), "0D FF FF"},
        {"int 65536", of(65536), "09 80 80 08"},
        {"int -1", of(-1), "0C 01"},
        {"int -255", of(-255), "0C FF"},
        {"int -256", of(-256), "0E 00 01"},
        {"int -65535", of(-65535), "0E FF FF"},
        {"int -65536", of(-65536), "09 FF FF 07"},
        {"int max", of(INT_MAX), "09 FE FF FF FF 0F"},
        {"int min", of(INT_MIN), "09 FF FF FF FF 0F"},
        {"int64 0", of(0LL), "1F"},
        {"int64 -1", of(-1LL), "10 01"},
        {"int64 2^40", of(1LL << 40), "0A 80 80 80 80 80 40"},
        {"int64 min", of(LLONG_MIN), "0A FF FF FF FF FF FF FF FF FF 01"},
        {"bool true", of(true), "1C"},
        {"bool false", of(false), "1B"},
        {"byte 0", of(static_cast<unsigned char>(0)), "22"},
        {"byte 5", of(static_cast<unsigned char>(5)), "03 05"},
        {"short 0", of(static_cast<short>(0)), "1D"},
        {"short -2", of(static_cast<short>(-2)), "04 FE FF"},
        {"float 0", of(0.0f), "20"},
        {"float 1", of(1.0f), "05 00 00 80 3F"},
        {"double 0", of(0.0), "21"},
        {"empty string", of(JString()), "07 00"},
        {"string abc", of(JString(L"abc")), "07 03 61 62 63"},
        {"empty hashtable", of(Hashtable()), "15 00"},
        {"dictionary byte to int", Object(&byteToInt, TypeCode::DICTIONARY, 0, true), "14 03 09 01 01 0A"},
        {"dictionary object to object", Object(&objects, TypeCode::DICTIONARY, 0, true),
         "14 00 00 01 03 01 0B 05"},
        {"nested dictionary header", Object(&nested, TypeCode::DICTIONARY, 0, true), "14 07 14 03 49 00"},
        {"custom 5", triple(5), "85 03 A1 B2 C3"},
        {"custom 120", triple(120), "13 78 03 A1 B2 C3"},
        {"byte array", arrayOf<unsigned char>({1, 2}), "43 02 01 02"},
        {"int array", arrayOf<int>({1, -1}), "49 02 02 01"},
        {"nine true bools", boolsOf(9, true), "42 09 FF 01"},
        {"empty bool array", boolsOf(0, true), "42 00"},
        {"two-dimensional int array", Object(rows, TypeCode::INTEGER, 0, 2, sizes, true),
         "40 02 49 01 02 49 01 04"},
    };
}
} // namespace

TEST(Protocol18, GoldenValuesBothWays)
{
    for (const Golden& golden : goldenValues())
    {
        SCOPED_TRACE(golden.name);
        EXPECT_EQ(written(golden.value), golden.hex);
        bool ok = false;
        uint32_t position = 0;
        const Object back = read(golden.hex, &ok, &position);
        EXPECT_TRUE(ok);
        // Catches a reader that gets the right value but leaves bytes unread, which equality alone
        // would miss.
        EXPECT_EQ(position, bytesOf(golden.hex).size());
        EXPECT_TRUE(back == golden.value) << wide(back.toString(true));
    }
}

TEST(Protocol18, NullAndUntypedForms)
{
    EXPECT_EQ(written(Object(), true), "08");
    EXPECT_EQ(written(Object(), false), "08");
    // The short int forms are type codes themselves, so without a code 5 goes out as the zigzag
    // varint 0A instead of 0B 05.
    EXPECT_EQ(written(of(5), false), "0A");
    // Negative zero compares equal to 0 and takes the zero code, so its sign is lost; the next
    // lines confirm that it comes back positive.
    EXPECT_EQ(written(of(-0.0f)), "20");
    const Object zero = read("20");
    EXPECT_FALSE(std::signbit(*static_cast<const float*>(zero.getData())));
    // NaN is unequal to itself, so only the code and the length are checked: one code byte plus
    // four of float.
    const std::string nan = written(of(std::nanf("")));
    EXPECT_EQ(nan.substr(0, 2), "05");
    EXPECT_EQ(bytesOf(nan).size(), 5u);
    EXPECT_EQ(read("08").getType(), TypeCode::NULL_VALUE);

    // An empty nested array is a value of no type with one dimension of size 0, also in a copy.
    bool ok = false;
    const Object empty = read("40 00", &ok);
    EXPECT_TRUE(ok);
    for (const Object& value : {empty, Object(empty)})
    {
        EXPECT_EQ(value.getType(), TypeCode::NULL_VALUE);
        EXPECT_EQ(value.getDimensions(), 1u);
        EXPECT_EQ(value.getSizes()[0], 0);
        EXPECT_EQ(value.getData(), nullptr);
    }
    EXPECT_EQ(written(empty), "08");
}

TEST(Protocol18, ReaderOnlyForms)
{
    EXPECT_TRUE(read("00 03 07") == of(static_cast<unsigned char>(7)));
    EXPECT_TRUE(read("02 02") == of(true));
    EXPECT_TRUE(read("0F 02") == of(2LL));
    // The two bytes are a magnitude, low byte first, and the code carries the sign: 01 01 is 257,
    // read as -257.
    EXPECT_TRUE(read("12 01 01") == of(-257LL));
    CustomTriple::registerAs(100);
    const Object custom = read("E4 03 01 02 03");
    EXPECT_EQ(custom.getType(), TypeCode::CUSTOM);
    EXPECT_EQ(custom.getCustomType(), 100);
    EXPECT_EQ(static_cast<const CustomTriple*>(custom.getData())->bytes[2], 3);

    // A dictionary whose header names custom values of code 70 in the compact form.
    CustomTriple::registerAs(70);
    // C6 is hex 80 plus the custom code 70. It stands in the header, so the entry has no code:
    // count 01, key 02, payload length 03, then 09 08 07.
    const Object dictionary = read("14 03 C6 01 02 03 09 08 07");
    ASSERT_EQ(dictionary.getType(), TypeCode::DICTIONARY);
    const DictionaryBase& read70 = *static_cast<const DictionaryBase*>(dictionary.getData());
    EXPECT_EQ(read70.getValueTypes()[0], TypeCode::CUSTOM);
    EXPECT_EQ(read70.getValueDimensions()[0], 0u);
    EXPECT_EQ(read70.getValueCustomType(), 70);
    ASSERT_EQ(read70.getSize(), 1u);
    EXPECT_EQ(read70.getHashtable()[0u].getCustomType(), 70);
}

TEST(Protocol18, StringLengths)
{
    EXPECT_EQ(written(of(JString(std::wstring(200, L'a').c_str()))).substr(0, 8), "07 C8 01");
    const JString longest(std::wstring(32767, L'x').c_str());
    EXPECT_EQ(bytesOf(written(of(longest))).size(), 1u + 3u + 32767u);
    EXPECT_TRUE(read(written(of(longest))) == of(longest));

    LogCapture log(Base::mLogger);
    SerializerImplementationProtocol18 writer;
    EXPECT_FALSE(writer.push(of(JString(std::wstring(32768, L'x').c_str())), true));
    // The type code is already out when the length is refused, so a failed push can leave part of
    // a value in the buffer.
    EXPECT_EQ(hexOf(writer.getData(), writer.getDataOffset()), "07");
    EXPECT_TRUE(log.contains(L"Strings that exceed a UTF8-encoded size of 32767 (SHRT_MAX) are not "
                             L"supported. Yours is: 32768"));
}

TEST(Protocol18, FailuresAndWhatTheyLeave)
{
    LogCapture log(Base::mLogger);
    bool ok = true;
    uint32_t position = 9;
    const Object unsupported = read("01", &ok, &position);
    EXPECT_FALSE(ok);
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(unsupported.getType(), TypeCode::NULL_VALUE);
    EXPECT_TRUE(log.contains(L"unsupported type code 1"));

    // Inside a container an unsupported element stays null and reading goes on after its code.
    const Object array = read("17 03 01 0B 05 1C", &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(array.getSizes()[0], 3);
    const Object* elements = static_cast<const Object*>(array.getData());
    EXPECT_EQ(elements[0].getType(), TypeCode::NULL_VALUE);
    EXPECT_TRUE(elements[1] == of(5));
    EXPECT_TRUE(elements[2] == of(true));

    const std::vector<unsigned char> none;
    // A reader with no bytes must report failure without touching the target. The raw reads have
    // no failure result and give 0, which can't be told from a real 0.
    DeserializerImplementationProtocol18 empty(none.data(), 0);
    Object untouched = of(3);
    EXPECT_FALSE(empty.pop(untouched));
    EXPECT_TRUE(untouched == of(3));
    EXPECT_EQ(empty.readShort(), 0);
    EXPECT_EQ(empty.readByte(), 0);
    EXPECT_FALSE(empty.popByte(untouched));
    const std::vector<unsigned char> minusTwo = bytesOf("FE FF");
    DeserializerImplementationProtocol18 shortReader(minusTwo.data(), 2);
    EXPECT_EQ(shortReader.readShort(), -2);
}

TEST(Protocol18, MalformedInputFailsWithoutReadingPastTheEnd)
{
    LogCapture log(Base::mLogger);
    // In 42 11 FF, hex 11 counts 17 bools, which need three bytes, and only one is there. In 09 80
    // 80 both bytes carry the continuation bit, so the varint has no end. The count in the third
    // case is 2147483647 with a single byte left.
    const char* const cases[] = {
        "07 05 61 62",                // a string longer than the bytes
        "09 80 80",                   // a cut varint
        "43 FF FF FF FF 07 01",       // a count far above the remaining bytes
        "49 03 02",                   // fewer elements than counted
        "42 11 FF",                   // bool bits cut
        "15 02 03 01",                // a Hashtable missing its entries
        "17 02 1C",                   // an Object array missing an element
        "85 FF FF 01 00",             // a custom payload above 32767 bytes
        "05 00 00",                   // a cut float
        "40 02 49 01 02 43 01 04",    // rows of different types
        "40 02 49 01 02 49 02 04 06", // rows of different sizes
        "40 02 1C 1C",                // rows that are no arrays
        "14 13 09 00",                // custom keys
        "14 03 40 49 00",             // values of two dimensions
        "14 03 54 03 09 00",          // dictionary-array values
        "14 03 09 02 01 02",          // fewer entries than counted
        "54 03 09 05 00",             // fewer dictionaries than counted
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
}

TEST(Protocol18, DeepNestingFails)
{
    std::string hex;
    for (int i = 0; i < 200; ++i)
        hex += "17 01 ";
    // This innermost value completes the input, so it can fail for its depth alone; the same form
    // with 10 levels has to succeed.
    hex += "1C";
    bool ok = true;
    read(hex, &ok);
    EXPECT_FALSE(ok);
    std::string shallow;
    for (int i = 0; i < 10; ++i)
        shallow += "17 01 ";
    read(shallow + "1C", &ok);
    EXPECT_TRUE(ok);
}

TEST(Protocol18, DeepNestingStopsAtTheLimit)
{
    // Each unit opens one container and gives just enough to reach the next value, where the
    // following unit starts. For a Hashtable that is 15, a count of 01 and the null key 08; a
    // dictionary of Object arrays also needs the array length after the key.
    expectDeepNestingStopsAtTheLimit<DeserializerImplementationProtocol18>({
        {"Object arrays", "", "17 01"},
        {"Hashtables", "", "15 01 08"},
        {"dictionaries of Objects", "", "14 00 00 01 08"},
        {"dictionaries of Object arrays", "", "14 00 17 01 08 01"},
        {"dictionary arrays", "", "54 00 00 01 01 08"},
        {"nested arrays", "", "40 01"},
        {"Hashtable arrays", "", "55 01 01 08"},
    });
}

TEST(Protocol18, WriterRefusesFormsTheReaderWouldMisread)
{
    LogCapture log(Base::mLogger);
    // Values of two dimensions, dictionary-array values and custom keys.
    const unsigned char keys[] = {'b'};
    const unsigned char customKey[] = {'c'};
    const unsigned char ints[] = {'i'};
    // A dictionary as value type takes a second slot for its inner value type, so the key and
    // dimension arrays passed with it have two slots as well: one[0] is 1 for an array of
    // dictionaries and one[1] is 0 for the plain byte inside.
    const unsigned char dictionaries[] = {'D', 'b'};
    const unsigned char keyPair[] = {'b', 'b'};
    const unsigned int two[] = {2};
    const unsigned int one[] = {1, 0};
    const unsigned int none[] = {0};
    const DictionaryBase twoDimensions(keys, ints, two, 0);
    const DictionaryBase dictionaryArrays(keyPair, dictionaries, one, 0);
    const DictionaryBase customKeys(customKey, ints, none, 0);
    for (const DictionaryBase* refused : {&twoDimensions, &dictionaryArrays, &customKeys})
    {
        SerializerImplementationProtocol18 writer;
        EXPECT_FALSE(writer.push(Object(refused, TypeCode::DICTIONARY, 0, true), true));
        // These forms are refused before the first byte is written, unlike the overlong string,
        // which leaves its code behind.
        EXPECT_EQ(writer.getDataOffset(), 0);
    }
    EXPECT_TRUE(log.contains(L"dictionary form not supported"));

    // A typed dictionary whose entry is not of the declared type.
    DictionaryBase mismatched(keys, ints, none, 0);
    // putImplementation takes plain Objects, so a string gets in beside the declared int value
    // type. Entries of a typed dictionary carry no code, so a reader would take the string's bytes
    // for an int.
    mismatched.getHashtable().putImplementation(of(static_cast<unsigned char>(1)), of(JString(L"x")));
    SerializerImplementationProtocol18 writer;
    EXPECT_FALSE(writer.push(Object(&mismatched, TypeCode::DICTIONARY, 0, true), true));

    // An empty dictionary array has no element to take a header from.
    const Object emptyDictionaries(static_cast<const DictionaryBase*>(nullptr), TypeCode::DICTIONARY, 0, 0,
                                   true);
    EXPECT_EQ(written(emptyDictionaries), "54 00 00 00");
}

TEST(Protocol18, DictionaryArraysShareTheFirstHeader)
{
    Dictionary<unsigned char, int> rows[2];
    rows[0].getHashtable().put(static_cast<unsigned char>(1), 2);
    rows[1].getHashtable().put(static_cast<unsigned char>(3), 4);
    const Object array(rows, TypeCode::DICTIONARY, 0, 2, true);
    // Header 03 09 and count 02 come once, then each dictionary gives its own entry count and bare
    // entries: 01 01 04 is one entry, key 1 with 2 as zigzag 04, and 01 03 08 is key 3 with 4.
    EXPECT_EQ(written(array), "54 03 09 02 01 01 04 01 03 08");
    EXPECT_TRUE(read(written(array)) == array);
}

TEST(Protocol18, TypedPushOfCodesAndCounts)
{
    SerializerImplementationProtocol18 writer;
    // The casts choose the byte and short overloads. Without a type code the raw bytes go out, 2
    // as 02 00; with one, a zero byte shrinks to the single code 22.
    EXPECT_TRUE(writer.push(static_cast<unsigned char>(253), false));
    EXPECT_TRUE(writer.push(static_cast<short>(2), false));
    EXPECT_TRUE(writer.push(static_cast<unsigned char>(0), true));
    EXPECT_TRUE(writer.push(static_cast<short>(-2), true));
    EXPECT_EQ(hexOf(writer.getData(), writer.getDataOffset()), "FD 02 00 22 04 FE FF");
}

TEST(Protocol18, SeededValuesRoundTrip)
{
    // Passing false lifts the generator's protocol 16 limits, so Object arrays of several
    // dimensions and byte-array dictionary values take part.
    expectSeededRoundTrips<SerializerImplementationProtocol18, DeserializerImplementationProtocol18>(18,
                                                                                                     false);
}
