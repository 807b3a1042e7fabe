#include "relay/common/Common.h"

#include "CustomPoint.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Relay::Common;
using RelayTest::CustomPoint;
using RelayTest::LogCapture;

namespace
{
std::wstring text(const Object& value, bool withTypes)
{
    const JString s = value.toString(withTypes);
    return std::wstring(s.cstr(), s.length());
}

const short SHORTS_2X2_ROW0[] = {1, 2};
const short SHORTS_2X2_ROW1[] = {3, 4};
const short* const SHORTS_2X2[] = {SHORTS_2X2_ROW0, SHORTS_2X2_ROW1};
const int SIZES_2X2[] = {2, 2};

Hashtable byteKeyedTable(unsigned char key, int value)
{
    Hashtable table;
    table.put(key, value);
    return table;
}
} // namespace

TEST(Object, NullAndInvalidValues)
{
    const Object null;
    EXPECT_FALSE(null == null);
    EXPECT_TRUE(null != null);
    EXPECT_FALSE(Object() == Object());
    EXPECT_EQ(text(null, false), L"NULL");
    EXPECT_EQ(text(null, true), L"(NULL)NULL");
    EXPECT_EQ(null.getData(), nullptr);

    // A non-null type without data and with elements to hold is no value.
    const Object invalid(nullptr, TypeCode::INTEGER, 0, 3, true);
    EXPECT_EQ(invalid.getType(), TypeCode::NULL_VALUE);
    EXPECT_EQ(invalid.getDimensions(), 0u);
    EXPECT_EQ(invalid.getSizes()[0], 0);
    const int negative[] = {2, -1};
    const int anything[] = {1, 2};
    const Object negativeSize(anything, TypeCode::INTEGER, 0, 2u, negative, true);
    EXPECT_EQ(negativeSize.getType(), TypeCode::NULL_VALUE);

    // An empty array needs no data.
    const Object empty(nullptr, TypeCode::INTEGER, 0, 0, true);
    EXPECT_EQ(empty.getType(), TypeCode::INTEGER);
    EXPECT_EQ(empty.getDimensions(), 1u);
    EXPECT_EQ(text(empty, false), L"[]");
    EXPECT_EQ(text(empty, true), L"(int)[]");
}

TEST(Object, TextTable)
{
    const unsigned char five = 5;
    const int ints[] = {1, 2};
    const float half = 1.5f;
    const bool yes = true;
    const long long big = -9000000000LL;
    const double quarter = 0.25;
    const JString ab(L"ab");
    const JString strings[] = {JString(L"x"), JString(L"y")};
    const ValueObject<int> innerInt(7);
    const Hashtable table = byteKeyedTable(1, 5);
    const unsigned char bytes[] = {1, 2};
    const struct
    {
        const char* what;
        Object value;
        const wchar_t* plain;
        const wchar_t* typed;
    } cases[] = {
        {"byte", Object(&five, TypeCode::BYTE, 0, true), L"5", L"(uchar)5"},
        {"int array", Object(ints, TypeCode::INTEGER, 0, 2, true), L"[1, 2]", L"(int)[1, 2]"},
        {"short 2x2", Object(SHORTS_2X2, TypeCode::SHORT, 0, 2u, SIZES_2X2, true), L"[[1, 2], [3, 4]]",
         L"(short)[[1, 2], [3, 4]]"},
        {"float", Object(&half, TypeCode::FLOAT, 0, true), L"1.500000", L"(float)1.500000"},
        {"bool", Object(&yes, TypeCode::BOOLEAN, 0, true), L"true", L"(bool)true"},
        {"long long", Object(&big, TypeCode::LONG, 0, true), L"-9000000000", L"(longlong)-9000000000"},
        {"double", Object(&quarter, TypeCode::DOUBLE, 0, true), L"0.250000", L"(double)0.250000"},
        {"string", Object(&ab, TypeCode::STRING, 0, true), L"\"ab\"", L"(JString)\"ab\""},
        {"string array", Object(strings, TypeCode::STRING, 0, 2, true), L"[\"x\", \"y\"]",
         L"(JString)[\"x\", \"y\"]"},
        {"nested object", Object(&innerInt, TypeCode::OBJECT, 0, true), L"7", L"(Object)(int)7"},
        {"hashtable", Object(&table, TypeCode::HASHTABLE, 0, true), L"{1=5}",
         L"(Hashtable){(uchar)1=(int)5}"},
        {"byte array", Object(bytes, 2, true), L"[1, 2]", L"(uchar)[1, 2]"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(text(c.value, false), c.plain) << c.what;
        EXPECT_EQ(text(c.value, true), c.typed) << c.what;
    }
}

TEST(Object, EqualityTable)
{
    const float nan = NAN, plusZero = 0.0f, minusZero = -0.0f;
    const unsigned char byteOne = 1;
    const int intOne = 1;
    const int sixInts[] = {1, 2, 3, 4, 5, 6};
    const int* rows2[] = {sixInts, sixInts + 3};
    const int* rows3[] = {sixInts, sixInts + 2, sixInts + 4};
    const int sizes2x3[] = {2, 3}, sizes3x2[] = {3, 2};
    const JString words[] = {JString(L"a"), JString(L"b"), JString(L"c"),
                             JString(L"d"), JString(L"e"), JString(L"f")};
    const JString* wordRows[] = {words, words + 3};
    const JString otherWords[] = {JString(L"a"), JString(L"b"), JString(L"c"),
                                  JString(L"d"), JString(L"e"), JString(L"g")};
    const JString* otherWordRows[] = {otherWords, otherWords + 3};
    const Hashtable t1 = byteKeyedTable(1, 5), t2 = byteKeyedTable(1, 5), t3 = byteKeyedTable(1, 6);
    const struct
    {
        const char* what;
        Object a, b;
        bool equal;
    } cases[] = {
        {"NaN", Object(&nan, TypeCode::FLOAT, 0, true), Object(&nan, TypeCode::FLOAT, 0, true), false},
        {"+0 and -0", Object(&plusZero, TypeCode::FLOAT, 0, true),
         Object(&minusZero, TypeCode::FLOAT, 0, true), true},
        {"byte 1 and int 1", Object(&byteOne, TypeCode::BYTE, 0, true),
         Object(&intOne, TypeCode::INTEGER, 0, true), false},
        {"2x3 and 3x2", Object(rows2, TypeCode::INTEGER, 0, 2u, sizes2x3, true),
         Object(rows3, TypeCode::INTEGER, 0, 2u, sizes3x2, true), false},
        {"2x3 ints", Object(rows2, TypeCode::INTEGER, 0, 2u, sizes2x3, true),
         Object(rows2, TypeCode::INTEGER, 0, 2u, sizes2x3, true), true},
        {"2x3 strings", Object(wordRows, TypeCode::STRING, 0, 2u, sizes2x3, true),
         Object(wordRows, TypeCode::STRING, 0, 2u, sizes2x3, true), true},
        {"2x3 strings, last differs", Object(wordRows, TypeCode::STRING, 0, 2u, sizes2x3, true),
         Object(otherWordRows, TypeCode::STRING, 0, 2u, sizes2x3, true), false},
        {"array and scalar", Object(sixInts, TypeCode::INTEGER, 0, 1, true),
         Object(&intOne, TypeCode::INTEGER, 0, true), false},
        {"tables", Object(&t1, TypeCode::HASHTABLE, 0, true), Object(&t2, TypeCode::HASHTABLE, 0, true),
         true},
        {"tables differ", Object(&t1, TypeCode::HASHTABLE, 0, true),
         Object(&t3, TypeCode::HASHTABLE, 0, true), false},
        {"empty arrays", Object(nullptr, TypeCode::INTEGER, 0, 0, true),
         Object(nullptr, TypeCode::INTEGER, 0, 0, true), false},
        {"custom type byte of a non-custom value", Object(&intOne, TypeCode::INTEGER, 9, true),
         Object(&intOne, TypeCode::INTEGER, 3, true), true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.what;
    }
}

TEST(Object, CopiesAreDeepAndAssignmentIsSafe)
{
    const JString names[] = {JString(L"one"), JString(L"two")};
    Object original(names, TypeCode::STRING, 0, 2, true);
    Object copy(original);
    const JString replacement[] = {JString(L"three")};
    original.set(replacement, TypeCode::STRING, 0, 1, true);
    EXPECT_EQ(text(copy, false), L"[\"one\", \"two\"]");
    EXPECT_NE(copy.getData(), original.getData());

    copy = copy;
    EXPECT_EQ(text(copy, false), L"[\"one\", \"two\"]");

    // Assigning a value that lives inside this value's own payload.
    const ValueObject<int> seven(7);
    const Object inner[] = {seven, Object()};
    Object outer(inner, TypeCode::OBJECT, 0, 2, true);
    outer = static_cast<const Object*>(outer.getData())[0];
    EXPECT_EQ(text(outer, true), L"(int)7");

    Object assigned;
    assigned = Object(SHORTS_2X2, TypeCode::SHORT, 0, 2u, SIZES_2X2, true);
    EXPECT_EQ(assigned.getDimensions(), 2u);
    EXPECT_EQ(assigned.getSizes()[1], 2);
    EXPECT_EQ(text(assigned, false), L"[[1, 2], [3, 4]]");
}

TEST(Object, OwnershipHandOverAndDetach)
{
    int* handed = MemoryManagement::newArray<int>(3);
    handed[0] = 4, handed[1] = 5, handed[2] = 6;
    {
        Object owner(handed, TypeCode::INTEGER, 0, 3, false);
        EXPECT_EQ(owner.getData(), handed);
        EXPECT_EQ(*static_cast<const void* const*>(owner.getDataPointer()), handed);
        EXPECT_EQ(text(owner, false), L"[4, 5, 6]");
    } // freed by the Object; the leak check sees it

    const short scalar = 3;
    Object inlineCopy(&scalar, TypeCode::SHORT, 0, false); // scalars are copied inline
    EXPECT_NE(inlineCopy.getData(), &scalar);
    EXPECT_EQ(inlineCopy.getDataPointer(), inlineCopy.getData());

    Object detached(SHORTS_2X2, TypeCode::SHORT, 0, 2u, SIZES_2X2, true);
    short** rows = static_cast<short**>(const_cast<void*>(detached.getData()));
    int* sizes = const_cast<int*>(detached.getSizes());
    detached.setToNULL();
    EXPECT_EQ(detached.getType(), TypeCode::NULL_VALUE);
    EXPECT_EQ(rows[1][0], 3);
    MemoryManagement::RL_FREE(reinterpret_cast<unsigned char*>(rows[0]) - 8);
    MemoryManagement::RL_FREE(reinterpret_cast<unsigned char*>(rows[1]) - 8);
    MemoryManagement::deleteArray(rows);
    MemoryManagement::deleteArray(sizes);

    // Raw setters of the protocol readers.
    Object raw;
    raw.setType(TypeCode::INTEGER);
    const int values[] = {7, 8, 9};
    const int three[] = {3};
    raw.setSizes(three, 1);
    raw.setData(values);
    EXPECT_EQ(text(raw, false), L"[7, 8, 9]");
    Object sized;
    sized.setSizes(SIZES_2X2, 2);
    EXPECT_EQ(sized.getSizes()[1], 2);
    sized.setSizes(nullptr, 0);
    EXPECT_EQ(sized.getDimensions(), 0u);
    EXPECT_EQ(sized.getSizes()[0], 0);
}

TEST(ValueObject, ConversionAndReadBack)
{
    const unsigned char byte = 9;
    const Object byteValue(&byte, TypeCode::BYTE, 0, true);
    const ValueObject<int> notAnInt(&byteValue);
    EXPECT_EQ(notAnInt.getType(), TypeCode::NULL_VALUE);
    EXPECT_EQ(notAnInt.getDataCopy(), 0);
    EXPECT_EQ(ValueObject<unsigned char>(&byteValue).getDataCopy(), 9);
    EXPECT_EQ(ValueObject<int>(static_cast<const Object*>(nullptr)).getType(), TypeCode::NULL_VALUE);

    const int sixInts[] = {1, 2, 3, 4, 5, 6};
    const int* rows[] = {sixInts, sixInts + 3};
    const int sizes[] = {2, 3};
    const Object twoDimensions(rows, TypeCode::INTEGER, 0, 2u, sizes, true);
    EXPECT_EQ(ValueObject<int*>(&twoDimensions).getType(), TypeCode::NULL_VALUE);
    ValueObject<int*> assigned(sixInts, 1);
    assigned = twoDimensions; // dimensions are not compared on assignment
    int** nested = reinterpret_cast<int**>(assigned.getDataCopy());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested[1][2], 6);
    EXPECT_EQ(MemoryManagement::getArrayCount(nested), 2u);
    MemoryManagement::deleteArray(nested[0]);
    MemoryManagement::deleteArray(nested[1]);
    MemoryManagement::deleteArray(nested);

    const ValueObject<int*> flat(sixInts, 4);
    int* copy = flat.getDataCopy();
    EXPECT_EQ(MemoryManagement::getArrayCount(copy), 4u);
    EXPECT_EQ(copy[3], 4);
    MemoryManagement::deleteArray(copy);
    EXPECT_EQ(ValueObject<int*>(sixInts, 0).getDataCopy(), nullptr);
    EXPECT_EQ(ValueObject<short*>(&byteValue).getDataCopy(), nullptr);

    // A mismatched assignment leaves the value as it was.
    ValueObject<int> kept(5);
    kept = byteValue;
    EXPECT_EQ(kept.getDataCopy(), 5);

    const Hashtable tables[] = {byteKeyedTable(1, 2), byteKeyedTable(3, 4)};
    const Object tableArray(tables, TypeCode::HASHTABLE, 0, 2, true);
    ValueObject<Hashtable> table(Hashtable{});
    table = tableArray;
    EXPECT_EQ(table.getDimensions(), 1u);
    EXPECT_EQ(table.getDataCopy().getSize(), 0u);

    const ValueObject<JString> name(JString(L"room"));
    EXPECT_EQ(name.getDataCopy(), JString(L"room"));
    const JString words[] = {JString(L"a"), JString(L"b")};
    const JString* wordCopy = ValueObject<const JString*>(words, 2).getDataCopy();
    EXPECT_EQ(wordCopy[1], JString(L"b"));
    MemoryManagement::deleteArray(wordCopy);
    EXPECT_TRUE(ValueObject<bool>(true).getDataCopy());
    EXPECT_EQ(KeyObject<JString>(JString(L"k")).getType(), TypeCode::STRING);
}

TEST(ValueObject, DictionariesKeepTheirClass)
{
    Dictionary<unsigned char, Object> parameters;
    parameters.getHashtable().put(static_cast<unsigned char>(1), 5);
    const ValueObject<Dictionary<unsigned char, Object>> value(parameters);
    const Object copy(value);
    EXPECT_EQ(copy.payloadTypeToString(), JString(L"(Dictionary<uchar,Object>)"));
    EXPECT_EQ(text(copy, true), L"(Dictionary<uchar,Object>){1=(int)5}");
    EXPECT_TRUE(copy == value);

    // A dictionary as the wire gives it passes the type-code test of any dictionary façade.
    const unsigned char keyTypes[] = {TypeCode::BYTE}, valueTypes[] = {TypeCode::OBJECT};
    const unsigned int dimensions[] = {0};
    DictionaryBase fromWire(keyTypes, valueTypes, dimensions, 0);
    fromWire.getHashtable().put(static_cast<unsigned char>(2), JString(L"v"));
    const Object wireValue(&fromWire, TypeCode::DICTIONARY, 0, true);
    const ValueObject<Dictionary<unsigned char, Object>> converted(&wireValue);
    EXPECT_EQ(converted.getDataCopy().getHashtable().getSize(), 1u);
    EXPECT_EQ(converted.payloadTypeToString(), JString(L"(Dictionary<uchar, Object>)"));

    const Object noDictionaries(nullptr, TypeCode::DICTIONARY, 0, 0, true);
    EXPECT_EQ(noDictionaries.payloadTypeToString(), JString(L"(Dictionary)"));
    EXPECT_EQ(text(noDictionaries, true), L"(Dictionary)[]");
}

TEST(Object, CustomValues)
{
    LogCapture capture(Base::mLogger);
    CustomPoint::registerType();
    const CustomPoint points[] = {CustomPoint(1, 2), CustomPoint(3, 4)};
    const Object value(points, TypeCode::CUSTOM, CustomPoint::CODE, 2, true);
    const Object copy(value);
    EXPECT_TRUE(copy == value);
    EXPECT_EQ(copy.getCustomType(), CustomPoint::CODE);
    EXPECT_EQ(text(copy, false), L"[(1,2), (3,4)]");
    EXPECT_EQ(text(copy, true), L"(CustomPoint)[P(1,2), P(3,4)]");
    const Object single(&points[1], TypeCode::CUSTOM, CustomPoint::CODE, true);
    EXPECT_EQ(text(single, false), L"(3,4)");
    EXPECT_TRUE(capture.lines.empty());
    CustomTypeBase::destructClass(CustomPoint::CODE);

    // Never registered: no instance anywhere, never the inline slot.
    const CustomPoint point(5, 6);
    const Object unregistered(&point, TypeCode::CUSTOM, 42, true);
    EXPECT_EQ(unregistered.getData(), nullptr);
    const Object unregisteredCopy(unregistered);
    EXPECT_EQ(unregisteredCopy.getData(), nullptr);
    EXPECT_FALSE(unregistered == unregisteredCopy);
    EXPECT_FALSE(unregistered == unregistered);
    EXPECT_EQ(text(unregistered, false), L"Error: unsupported type");
    EXPECT_EQ(unregistered.payloadTypeToString(), JString(L"Error: unsupported type"));
    EXPECT_TRUE(capture.contains(L"Custom type 42 is not registered!"));
}

TEST(Object, UnsupportedTypeCodeIsReported)
{
    LogCapture capture(Base::mLogger);
    const int data = 1;
    const Object strange(&data, 'x', 0, true);
    EXPECT_EQ(text(strange, true), L"Error: unsupported typeError: unsupported type");
    EXPECT_FALSE(strange == strange);
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_NE(capture.lines[0].find(L"payloadTypeToString()"), std::wstring::npos);
    EXPECT_NE(capture.lines[0].find(L" 511 "), std::wstring::npos);
    EXPECT_NE(capture.lines[1].find(L"toStringHelper()"), std::wstring::npos);
    EXPECT_NE(capture.lines[1].find(L"Object "), std::wstring::npos);
    EXPECT_EQ(capture.levels[1], DebugLevel::ERRORS);
}
