/*
 * Drives the growable vector, the hashtable and the dictionary types through their public calls
 * and compares sizes, capacities, positions and rendered texts with fixed expectations. The helper
 * text() renders a container as a wide string and filled() builds int vectors with a chosen
 * starting capacity, so most checks fit on one line. Dictionaries are built both from the class
 * template and from arrays of type codes, and the two forms are compared with each other. The test
 * on bad positions also listens on the shared logger, since such accesses are reported there and
 * not thrown.
 */
#include "relay/common/Common.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Relay::Common;
using RelayTest::LogCapture;

namespace
{
// The string is kept in a local so that cstr() and length() refer to the same object, which lives
// until the copy is done.
std::wstring text(const ToString& value, bool withTypes = false)
{
    const JString s = value.toString(withTypes);
    return std::wstring(s.cstr(), s.length());
}

// The capacity is only the starting room: with capacity 0 and increment 1, the vector grows by one
// slot for each added value.
JVector<int> filled(std::initializer_list<int> values, unsigned int capacity, unsigned int increment = 1)
{
    JVector<int> vector(capacity, increment);
    for (int v : values)
        vector.addElement(v);
    return vector;
}
} // namespace

TEST(JVector, CapacityRules)
{
    JVector<int> vector(3, 1);
    // Three values fill the starting capacity of 3; the fourth makes it grow by the increment, 1,
    // to 4.
    for (int i = 1; i <= 4; ++i)
        vector.addElement(i);
    EXPECT_EQ(vector.getCapacity(), 4u);
    // Asking for less room than is there changes nothing: the block does not shrink from 4 to 2.
    vector.ensureCapacity(2);
    EXPECT_EQ(vector.getCapacity(), 4u);

    JVector<int> three = filled({10, 11, 12}, 3);
    // Removal moves the later elements forward and keeps the block: 11 and 12 land on positions 0
    // and 1 while the capacity stays 3.
    three.removeElementAt(0);
    EXPECT_EQ(three.getSize(), 2u);
    EXPECT_EQ(three.getCapacity(), 3u);
    EXPECT_EQ(three[0], 11);
    EXPECT_EQ(three[1], 12);

    const JVector<int> source = filled({1, 2}, 8, 2);
    JVector<int> roomy(16, 1);
    roomy = source;
    EXPECT_EQ(roomy.getCapacity(), 16u); // empty with enough room keeps its block
    // The increment comes from the source even when the target keeps its own block.
    EXPECT_EQ(roomy.getCapacityIncrement(), 2u);
    JVector<int> holding = filled({9}, 16);
    // A target that holds elements takes over the source's capacity, so 16 drops to 8 here, unlike
    // the empty target above.
    holding = source;
    EXPECT_EQ(holding.getCapacity(), 8u);
    EXPECT_EQ(holding.getSize(), 2u);
    // Self-assignment must keep the elements; releasing the target's content before reading the
    // source would lose both.
    holding = holding;
    EXPECT_EQ(holding.getSize(), 2u);

    const JVector<int> copied(source);
    EXPECT_EQ(copied.getCapacity(), 8u);
    EXPECT_EQ(copied.getCapacityIncrement(), 2u);
    EXPECT_EQ(copied.indexOf(2), 1);
    EXPECT_EQ(copied.indexOf(7), -1);
    EXPECT_TRUE(copied.contains(1));

    const unsigned char bytes[] = {1, 2, 3};
    // The block must have room for the copied elements: three bytes give a capacity of 3, although
    // the number after the count is 2.
    JVector<unsigned char> byteVector(bytes, 3, 2, 1);
    EXPECT_EQ(byteVector.getCapacity(), 3u);
    // Two more bytes need 5 slots, and growing in steps of 1 reaches exactly 5.
    byteVector.addElements(bytes, 2);
    EXPECT_EQ(byteVector.getSize(), 5u);
    EXPECT_EQ(byteVector.getCapacity(), 5u);

    // Adding an element of the vector itself while the block moves.
    JVector<JString> strings(1, 1);
    strings.addElement(JString(L"first"));
    // The argument refers into the block that growing from 1 to 2 slots replaces, so the element
    // must be copied before the old block is released.
    strings.addElement(strings[0]);
    EXPECT_EQ(strings[1], JString(L"first"));
    // Clearing drops the elements but keeps the two slots for reuse.
    strings.removeAllElements();
    EXPECT_EQ(strings.getSize(), 0u);
    EXPECT_EQ(strings.getCapacity(), 2u);
}

TEST(JVector, Texts)
{
    EXPECT_EQ(text(filled({1, 2}, 0)), L"[1, 2]");
    EXPECT_EQ(text(JVector<int>()), L"[]");
    JVector<JString> names;
    names.addElement(JString(L"a"));
    names.addElement(JString(L"b"));
    // Strings are quoted, and asking for types adds no type prefix to the elements here.
    EXPECT_EQ(text(names, true), L"[\"a\", \"b\"]");
    JString pointee(L"p");
    JVector<JString*> pointers;
    pointers.addElement(&pointee);
    pointers.addElement(nullptr);
    // Pointer elements are rendered through what they point to; a null one prints NULL and is not
    // followed.
    EXPECT_EQ(text(pointers), L"[\"p\", NULL]");
    EXPECT_EQ(text(JVector<unsigned char>(JVector<unsigned char>())), L"[]");
    EXPECT_EQ(JVector<unsigned char>().typeToString(), JString(L"(JVector<uchar>)"));
    // With a count of 0 the null pointer must not be read.
    EXPECT_EQ(Helpers::StringifierImplementation<unsigned int>::toString(nullptr, 0), JString(L"[]"));
}

TEST(JVector, PositionsPastTheSizeAreReportedAndTouchNothing)
{
    LogCapture capture(Base::mLogger);
    JVector<int> vector = filled({1, 2}, 2);
    // A read past the size yields the element type's empty value, 0 for int.
    EXPECT_EQ(vector.getElementAt(2), 0);
    vector[5] = 99; // dropped
    // The 99 written past the end must not turn up in a later read past the end, so such writes
    // leave no trace.
    EXPECT_EQ(vector[3], 0);
    vector.removeElementAt(7);
    EXPECT_EQ(vector.getSize(), 2u);
    EXPECT_EQ(vector[0], 1);
    EXPECT_EQ(vector[1], 2);
    EXPECT_FALSE(vector.verifyIndex(2));
    EXPECT_TRUE(vector.verifyIndex(1));
    // Five accesses were out of range: getElementAt(2), [5], [3], removeElementAt(7) and
    // verifyIndex(2). The valid ones in between log nothing, so the first line belongs to
    // getElementAt(2).
    ASSERT_EQ(capture.lines.size(), 5u);
    EXPECT_NE(capture.lines[0].find(L"Index Out Of Bounds"), std::wstring::npos);
    EXPECT_NE(capture.lines[0].find(L"SequenceContainer"), std::wstring::npos);
    EXPECT_NE(capture.lines[0].find(L"verifyIndex()"), std::wstring::npos);
    EXPECT_NE(capture.lines[0].find(L" 630 "), std::wstring::npos);

    JVector<JString> strings;
    // In an empty vector position 0 is already past the size, so the string is lost and the next
    // read gives an empty one.
    strings[0] = JString(L"lost");
    EXPECT_EQ(strings[0].length(), 0u);
    JVector<Object> objects;
    EXPECT_EQ(objects[4].getType(), TypeCode::NULL_VALUE);
}

TEST(Hashtable, KeysKeepTheirFirstPosition)
{
    Hashtable table;
    table.put(static_cast<unsigned char>(1), 10);
    table.put("name", JString(L"x"));
    // Putting an existing key replaces its value where it stands: the size stays 2 and position 0
    // now reads 20.
    table.put(static_cast<unsigned char>(1), 20);
    ASSERT_EQ(table.getSize(), 2u);
    EXPECT_EQ(ValueObject<int>(table.getValue(static_cast<unsigned char>(1))).getDataCopy(), 20);
    EXPECT_EQ(ValueObject<int>(&table[0]).getDataCopy(), 20);
    EXPECT_EQ(table.getKeys()[1].getType(), TypeCode::STRING);

    const int intOne = 1;
    table.putImplementation(Object(&intOne, TypeCode::INTEGER, 0, true), ValueObject<bool>(true));
    EXPECT_EQ(table.getSize(), 3u); // the int 1 is another key than the byte 1
    // An empty Object is not accepted as a key, so the size stays 3.
    table.putImplementation(Object(), ValueObject<int>(5));
    EXPECT_EQ(table.getSize(), 3u);

    EXPECT_EQ(table.getValue("missing"), nullptr);
    EXPECT_EQ(table.getValue(Object()), nullptr);
    // Removing an absent key, or the position equal to the size (3), changes nothing.
    table.remove(KeyObject<JString>(JString(L"missing")));
    table.removeAt(3);
    EXPECT_EQ(table.getSize(), 3u);
    EXPECT_TRUE(table.contains(KeyObject<JString>(JString(L"name"))));
    table.remove(KeyObject<JString>(JString(L"name")));
    EXPECT_EQ(table.getSize(), 2u);
    EXPECT_EQ(table.getKeys()[1].getType(), TypeCode::INTEGER); // later entries move forward
    // getValue() hands out a pointer to the stored value itself, so assigning through it changes
    // the table.
    Object* modifiable = table.getValue(static_cast<unsigned char>(1));
    ASSERT_NE(modifiable, nullptr);
    *modifiable = ValueObject<int>(30);
    EXPECT_EQ(ValueObject<int>(table.getValue(static_cast<unsigned char>(1))).getDataCopy(), 30);
    table.removeAllElements();
    EXPECT_EQ(table.getSize(), 0u);
}

TEST(Hashtable, EqualityAndTexts)
{
    Hashtable a, b;
    a.put(static_cast<unsigned char>(1), 5);
    a.put(static_cast<unsigned char>(2), JString(L"s"));
    // The same pairs go in in the opposite order: equality looks at keys and values, not at
    // positions.
    b.put(static_cast<unsigned char>(2), JString(L"s"));
    b.put(static_cast<unsigned char>(1), 5);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(Hashtable() == Hashtable());
    b.put(static_cast<unsigned char>(1), 6);
    EXPECT_TRUE(a != b);

    Hashtable withNull1, withNull2;
    withNull1.putImplementation(KeyObject<unsigned char>(1), Object());
    withNull2.putImplementation(KeyObject<unsigned char>(1), Object());
    // Two empty values do not count as equal, so tables with the same key and an empty value
    // differ.
    EXPECT_FALSE(withNull1 == withNull2);

    Hashtable bytes;
    const unsigned char oneTwo[] = {1, 2};
    bytes.put(static_cast<unsigned char>(1), oneTwo, 2);
    EXPECT_EQ(text(bytes), L"{1=[1, 2]}");
    Hashtable typed;
    typed.put(static_cast<unsigned char>(1), 5);
    EXPECT_EQ(text(typed, true), L"{(uchar)1=(int)5}");
    EXPECT_EQ(text(typed), L"{1=5}");
    EXPECT_EQ(typed.typeToString(), JString(L"(Hashtable)"));

    // Merging: present keys are replaced in place, new ones appended in the other's order.
    Hashtable merged;
    // Starts as {2=0}. Merging a, {1=5, 2="s"}, replaces the value of key 2 at position 0 and
    // appends key 1.
    merged.put(static_cast<unsigned char>(2), 0);
    merged.put(a);
    // Merging a table into itself must end and add nothing, though source and target are the same
    // entries.
    merged.put(merged);
    ASSERT_EQ(merged.getSize(), 2u);
    EXPECT_EQ(text(merged), L"{2=\"s\", 1=5}");

    const Hashtable copy(merged);
    EXPECT_TRUE(copy == merged);
    Hashtable assigned;
    assigned = copy;
    EXPECT_EQ(text(assigned), L"{2=\"s\", 1=5}");
}

TEST(Dictionary, TypeInformationAndTexts)
{
    Dictionary<unsigned char, Object> made;
    // The name taken from the class template has no blank after the comma; the one built from type
    // codes below has one.
    EXPECT_EQ(made.typeToString(), JString(L"(Dictionary<uchar,Object>)"));
    EXPECT_EQ(made.getKeyTypes()[0], TypeCode::BYTE);
    EXPECT_EQ(made.getValueTypes()[0], TypeCode::OBJECT);
    EXPECT_EQ(made.getValueDimensions()[0], 0u);
    made.getHashtable().put(static_cast<unsigned char>(1), 5);
    // The declared key type is not repeated in front of the key, but an Object value still shows
    // its own type. A plain Hashtable would print (uchar)1 here.
    EXPECT_EQ(text(made, true), L"{1=(int)5}");
    EXPECT_EQ(text(made), L"{1=5}");

    const unsigned char keyTypes[] = {TypeCode::BYTE}, valueTypes[] = {TypeCode::OBJECT};
    const unsigned int dimensions[] = {0};
    DictionaryBase fromWire(keyTypes, valueTypes, dimensions, 0);
    EXPECT_EQ(fromWire.typeToString(), JString(L"(Dictionary<uchar, Object>)"));
    fromWire.put(made);
    EXPECT_TRUE(fromWire == made);
    EXPECT_EQ(text(fromWire, true), L"{1=(int)5}");
    EXPECT_EQ(DictionaryBase().typeToString(), JString(L"(Dictionary)"));

    // The arrays run in parallel, one entry for each nesting level: byte to dictionary on level 0,
    // string to int with dimension 1 on level 1, which is spelled int*.
    const unsigned char nestedKeys[] = {TypeCode::BYTE, TypeCode::STRING};
    const unsigned char nestedValues[] = {TypeCode::DICTIONARY, TypeCode::INTEGER};
    const unsigned int nestedDimensions[] = {0, 1};
    const DictionaryBase::TypeInfo nested(nestedKeys, nestedValues, nestedDimensions, 0);
    EXPECT_EQ(nested.getLevels(), 2u);
    EXPECT_EQ(nested.toString(), JString(L"uchar, Dictionary<JString, int*>"));
    const unsigned char flatValues[] = {TypeCode::INTEGER, TypeCode::DICTIONARY};
    // A further level counts only below a DICTIONARY value. Here level 0 holds INTEGER, so
    // counting stops at 1 and the second entries are ignored.
    EXPECT_EQ(DictionaryBase::TypeInfo(nestedKeys, flatValues, nestedDimensions, 0).getLevels(), 1u);
    DictionaryBase::TypeInfo assigned(keyTypes, valueTypes, dimensions, 3);
    // Assignment replaces the level count (1 becomes 2) and the custom type (3 becomes 0)
    // together.
    assigned = nested;
    EXPECT_EQ(assigned.getLevels(), 2u);
    EXPECT_EQ(assigned.getValueCustomType(), 0);

    // The class declares nested levels too.
    Dictionary<unsigned char, Dictionary<JString, int*>> classNested;
    EXPECT_EQ(classNested.getValueTypes()[1], TypeCode::INTEGER);
    EXPECT_EQ(classNested.getValueDimensions()[1], 1u);
    EXPECT_EQ(classNested.getKeyTypes()[1], TypeCode::STRING);

    const struct
    {
        unsigned char code;
        const wchar_t* name;
    } names[] = {{'*', L"NULL"},   {'D', L"Dictionary"},  {'b', L"uchar"},     {'c', L"CustomType"},
                 {'d', L"double"}, {'f', L"float"},       {'h', L"Hashtable"}, {'i', L"int"},
                 {'k', L"short"},  {'l', L"longlong"},    {'o', L"bool"},      {'s', L"JString"},
                 {'z', L"Object"}, {'q', L"unknown type"}};
    // The last entry, 'q', is no known code and must give the fallback name.
    for (const auto& n : names)
        EXPECT_EQ(DictionaryBase::TypeInfo::typeToString(n.code), JString(n.name)) << n.code;
}

TEST(Dictionary, CopiesAssignmentAndArrays)
{
    Dictionary<JString, Object> first, second;
    first.getHashtable().put("a", 1);
    second.getHashtable().put("b", 2);
    const Dictionary<JString, Object> pair[] = {first, second};
    const Object array(pair, TypeCode::DICTIONARY, 0, 2, true);
    EXPECT_EQ(array.payloadTypeToString(), JString(L"(Dictionary<JString,Object>)"));
    EXPECT_EQ(text(array), L"[{\"a\"=1}, {\"b\"=2}]");
    const Object copy(array);
    EXPECT_TRUE(copy == array);
    // Indexing through the base class steps by the size of DictionaryBase, so this works only
    // while Dictionary adds no data of its own. The copied array must also keep each element's
    // type information.
    EXPECT_EQ(static_cast<const DictionaryBase*>(copy.getData())[1].typeToString(),
              JString(L"(Dictionary<JString,Object>)"));

    Dictionary<JString, Object> assigned;
    assigned = second;
    EXPECT_TRUE(assigned == second);
    assigned = assigned;
    EXPECT_EQ(assigned.getSize(), 1u);
    assigned.removeAt(0);
    EXPECT_EQ(assigned.getSize(), 0u);
    EXPECT_EQ(first.copy(0), nullptr);

    const unsigned char keyTypes[] = {TypeCode::STRING}, valueTypes[] = {TypeCode::OBJECT};
    const unsigned int dimensions[] = {0};
    DictionaryBase declared(keyTypes, valueTypes, dimensions, 0);
    declared.put(first);
    DictionaryBase plain;
    // A base object without type information takes over the declared types along with the entries.
    plain = declared;
    EXPECT_EQ(plain.typeToString(), JString(L"(Dictionary<JString, Object>)"));
    const DictionaryBase plainCopy(plain);
    EXPECT_TRUE(plainCopy == declared);
    plain.removeAllElements();
    EXPECT_EQ(plain.getSize(), 0u);
}
