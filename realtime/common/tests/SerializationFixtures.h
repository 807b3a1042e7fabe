/*
 * Turns values into wire bytes and back for the tests of a protocol, whose writer and reader come
 * in as template parameters. Generated values start in any(), which picks a type and a shape and
 * recurses through arrays, hashtables and dictionaries with a rising depth that makes the nesting
 * end. Each value goes to a new writer, a new reader takes that writer's bytes, and the result is
 * compared with the original. The choices come from one random engine held by the generator, so
 * adding, removing or reordering a draw changes the values that follow for the same seed.
 */
#pragma once
// What the wire-form tests share: hex text of byte buffers, a three-byte custom type registered
// under several codes, and a seeded generator of typed values of every shape the writers take.

#include "relay/common/Common.h"
#include "relay/common/Serializer.h"

#include "CustomPoint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace RelayTest
{

// Expects two hex digits per byte with spaces only between bytes, so "07 C8" gives 0x07 and 0xC8.
// Text that is not hex makes std::stoi throw, and an empty string gives no bytes.
inline std::vector<unsigned char> bytesOf(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i < hex.size();)
    {
        if (hex[i] == ' ')
        {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

inline std::string hexOf(const unsigned char* data, int size)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (int i = 0; i < size; ++i)
    {
        if (i)
            hex += ' ';
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 15];
    }
    return hex;
}

inline std::wstring wide(const Relay::Common::JString& text)
{
    return std::wstring(text.cstr(), text.length());
}

// Three bytes on the wire, registered under any code a test needs.
class CustomTriple : public Relay::Common::CustomTypeBase
{
public:
    using ToString::toString;
    Relay::Common::JString& toString(Relay::Common::JString& text, bool) const override
    {
        text += L"T(";
        text += static_cast<int>(bytes[0]);
        return text += L")";
    }
    // The cast is unchecked, so other must be a CustomTriple.
    bool compare(const CustomTypeBase& other) const override
    {
        const CustomTriple& triple = static_cast<const CustomTriple&>(other);
        return bytes[0] == triple.bytes[0] && bytes[1] == triple.bytes[1] && bytes[2] == triple.bytes[2];
    }
    void duplicate(CustomTypeBase* target) const override
    {
        for (int i = 0; i < 3; ++i)
            static_cast<CustomTriple*>(target)->bytes[i] = bytes[i];
    }
    // A payload shorter than three bytes leaves the remaining bytes as they were, and bytes beyond
    // the third are ignored.
    void deserialize(const unsigned char* data, short length) override
    {
        for (int i = 0; i < 3 && i < length; ++i)
            bytes[i] = data[i];
    }
    // With a null target nothing is written and the return value alone tells the size needed.
    short serialize(unsigned char* target) const override
    {
        if (target)
            for (int i = 0; i < 3; ++i)
                target[i] = bytes[i];
        return 3;
    }
    static void* alloc(int count, unsigned char)
    {
        return Relay::Common::MemoryManagement::newArray<CustomTriple>(static_cast<size_t>(count));
    }
    // Takes only blocks that came from alloc, since newArray and deleteArray belong together.
    static void free(const void* block, unsigned char)
    {
        Relay::Common::MemoryManagement::deleteArray(static_cast<const CustomTriple*>(block));
    }
    static unsigned int size(unsigned char) { return sizeof(CustomTriple); }
    static void registerAs(unsigned char code) { constructClass(code, alloc, free, size); }

    // These defaults appear in the golden hex of tests that write an unchanged triple, so altering
    // them breaks those strings.
    unsigned char bytes[3] = {0xA1, 0xB2, 0xC3};
};

// Random values through which a writer and its reader must agree. Only forms both sides of the
// protocol meet are made, and only values equal to themselves: no nulls, no NaN and no empty
// arrays (a null or an array without data is unequal to everything).
class ValueGenerator
{
public:
    explicit ValueGenerator(unsigned int seed, bool protocol16) : mRandom(seed), mProtocol16(protocol16)
    {
        // Has to come before the first generated value, as scalar() and row() build Objects with
        // this type's code.
        CustomPoint::registerType();
    }

    // At depth 0 and 1 four draws of five give an array; deeper calls give a scalar. Each size is
    // 1 to 3 and not 0, because array() needs at least one row and empty arrays would fail the
    // equality check. Under protocol 16 an Object array keeps to one dimension.
    Relay::Common::Object any(int depth = 0)
    {
        const unsigned char type = pickType(depth);
        const int dimensions = depth < 2 ? pick(0, 4) : 0;
        if (dimensions == 0)
            return scalar(type, depth);
        const unsigned int count = static_cast<unsigned int>(
            (mProtocol16 && type == Relay::Common::TypeCode::OBJECT) ? 1 : pick(1, 3));
        std::vector<int> sizes(count);
        for (unsigned int i = 0; i < count; ++i)
            sizes[i] = pick(1, 3);
        return array(type, sizes, 0, depth);
    }

    // Both ends are included, so an index pick must stop at the array length minus one. A seed
    // repeats its run within one standard library; another may map the engine's output to
    // different numbers.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(mRandom); }

private:
    // From depth 3 on only the nine leaf types come up, which ends the recursion through h, D and
    // z. The bounds 8 and 11 must follow the array lengths.
    unsigned char pickType(int depth)
    {
        static const unsigned char leaves[] = {'b', 'k', 'i', 'l', 'f', 'd', 'o', 's', 'c'};
        static const unsigned char all[] = {'b', 'k', 'i', 'l', 'f', 'd', 'o', 's', 'c', 'h', 'D', 'z'};
        return depth >= 3 ? leaves[pick(0, 8)] : all[pick(0, 11)];
    }

    Relay::Common::Object scalar(unsigned char type, int depth)
    {
        using namespace Relay::Common;
        switch (type)
        {
        case 'b':
            return ValueObject<unsigned char>(static_cast<unsigned char>(pick(0, 255)));
        case 'k':
            return ValueObject<short>(static_cast<short>(pick(-32768, 32767)));
        case 'i':
            return ValueObject<int>(number32());
        case 'l':
            // The product can pass 32 bits, up to about 1.5e14, yet stays well inside 64.
            return ValueObject<long long>(static_cast<long long>(number32()) * pick(-70000, 70000));
        case 'f':
            return ValueObject<float>(static_cast<float>(pick(-1000, 1000)) / 8);
        case 'd':
            return ValueObject<double>(static_cast<double>(number32()) / 3);
        case 'o':
            return ValueObject<bool>(pick(0, 1) == 1);
        case 's':
            return ValueObject<JString>(text());
        case 'c':
        {
            const CustomPoint point(static_cast<short>(pick(-99, 99)), static_cast<short>(pick(-99, 99)));
            return Object(&point, TypeCode::CUSTOM, CustomPoint::CODE, true);
        }
        case 'h':
        {
            Hashtable table;
            fill(table, depth);
            return ValueObject<Hashtable>(table);
        }
        case 'D':
        {
            DictionaryBase dictionary = makeDictionary(depth);
            return Object(&dictionary, TypeCode::DICTIONARY, 0, true);
        }
        // Reached for z, which names an element type but no single value of its own here, so an
        // int takes its place.
        default:
            return ValueObject<int>(number32());
        }
    }

    // Element i of the last level, as a one-dimensional array of `count` of the type.
    Relay::Common::Object row(unsigned char type, int count, int depth)
    {
        using namespace Relay::Common;
        std::vector<Object> elements;
        for (int i = 0; i < count; ++i)
            elements.push_back(type == 'z' ? any(depth + 1) : scalar(type, depth + 1));
        if (type == 'z')
            return Object(elements.data(), TypeCode::OBJECT, 0, count, true);
        if (type == 'D')
        {
            // The elements of a dictionary array share one declaration.
            const DictionaryBase declaration = makeDictionary(depth, mRowKey, mRowValue);
            std::vector<DictionaryBase> dictionaries(static_cast<size_t>(count), declaration);
            for (int i = 0; i < count; ++i)
                fillDictionary(dictionaries[size_t(i)], mRowKey, mRowValue, depth);
            return Object(dictionaries.data(), TypeCode::DICTIONARY, 0, count, true);
        }
        const unsigned char customType = type == 'c' ? CustomPoint::CODE : 0;
        std::vector<unsigned char> bytes;
        std::vector<JString> texts;
        std::vector<Hashtable> tables;
        std::vector<CustomPoint> points;
        std::vector<bool> flags;
        // Will point into one of the vectors above, where the elements lie side by side. They must
        // live until the return statement has built its copy, so none of them can move into the
        // loop.
        const void* data = nullptr;
        for (const Object& element : elements)
        {
            const unsigned char* raw = static_cast<const unsigned char*>(element.getData());
            switch (type)
            {
            case 's':
                texts.push_back(*static_cast<const JString*>(element.getData()));
                break;
            case 'h':
                tables.push_back(*static_cast<const Hashtable*>(element.getData()));
                break;
            case 'c':
                points.push_back(*static_cast<const CustomPoint*>(element.getData()));
                break;
            default:
                // Bytes, bools and the other plain numbers are gathered as raw memory.
                // elementWidth says how much each takes, so a new plain type needs its width there
                // or its elements would be cut to one byte.
                bytes.insert(bytes.end(), raw, raw + elementWidth(type));
            }
        }
        data = type == 's'   ? static_cast<const void*>(texts.data())
               : type == 'h' ? static_cast<const void*>(tables.data())
               : type == 'c' ? static_cast<const void*>(points.data())
                             : static_cast<const void*>(bytes.data());
        return Object(count ? data : nullptr, type, customType, count, true);
    }

    // For sizes {2, 3}, level 0 makes two rows of three, collects their two data pointers and
    // describes the result with {2} followed by the rows' own {3}. The rows must stay alive until
    // the outer Object has copied through the pointers. Each size must be at least 1, because
    // rows.back() supplies the inner sizes and the custom type.
    Relay::Common::Object array(unsigned char type, const std::vector<int>& sizes, size_t level, int depth)
    {
        using namespace Relay::Common;
        if (type == 'D' && level == 0)
            pickDeclaration(mRowKey, mRowValue);
        if (level + 1 == sizes.size())
            return row(type, sizes[level], depth);
        std::vector<Object> rows;
        std::vector<const void*> pointers;
        for (int i = 0; i < sizes[level]; ++i)
            rows.push_back(array(type, sizes, level + 1, depth));
        for (const Object& r : rows)
            pointers.push_back(r.getData());
        const Object& last = rows.back();
        std::vector<int> all{sizes[level]};
        all.insert(all.end(), last.getSizes(), last.getSizes() + last.getDimensions());
        return Object(pointers.data(), type, last.getCustomType(), static_cast<unsigned int>(all.size()),
                      all.data(), true);
    }

    static size_t elementWidth(unsigned char type)
    {
        switch (type)
        {
        case 'k':
            return 2;
        case 'i':
        case 'f':
            return 4;
        case 'l':
        case 'd':
            return 8;
        default:
            return 1;
        }
    }

    void fill(Relay::Common::Hashtable& table, int depth)
    {
        // Counts puts, not entries: two draws may give the same key, such as the empty string.
        const int count = pick(0, 4);
        for (int i = 0; i < count; ++i)
            table.putImplementation(scalar(pick(0, 1) ? 'b' : 's', depth + 1), any(depth + 1));
    }

    void pickDeclaration(unsigned char& key, unsigned char& value)
    {
        static const unsigned char keys[] = {'b', 'i', 's', 'z'};
        // Leaves out c and D, so custom values and dictionaries get into a typed dictionary only
        // inside its Object or Hashtable values.
        static const unsigned char values[] = {'b', 'k', 'i', 'l', 'f', 'd', 'o', 's', 'h', 'z'};
        key = keys[pick(0, 3)];
        value = values[pick(0, 9)];
        // One-dimensional byte-array values are a form the older protocol does not read back.
        mArrayValues = pick(0, 2) == 0;
    }

    Relay::Common::DictionaryBase makeDictionary(int depth)
    {
        unsigned char key = 0, value = 0;
        pickDeclaration(key, value);
        Relay::Common::DictionaryBase dictionary = makeDictionary(depth, key, value);
        fillDictionary(dictionary, key, value, depth);
        return dictionary;
    }

    Relay::Common::DictionaryBase makeDictionary(int, unsigned char key, unsigned char value)
    {
        // Object values get no dimension here, since any() brings their own shape with each entry.
        const bool array = mArrayValues && value != 'z' && !(mProtocol16 && value == 'b');
        const unsigned int dimensions[] = {array ? 1u : 0u};
        return Relay::Common::DictionaryBase(&key, &value, dimensions, 0);
    }

    void fillDictionary(Relay::Common::DictionaryBase& dictionary, unsigned char key, unsigned char value,
                        int depth)
    {
        const int count = pick(0, 3);
        // Taken from the dictionary rather than drawn again, so that each entry has the shape its
        // declaration names.
        const unsigned int dimensions = dictionary.getValueDimensions()[0];
        for (int i = 0; i < count; ++i)
        {
            const Relay::Common::Object k = key == 'z' ? scalar('i', depth + 1) : scalar(key, depth + 1);
            const Relay::Common::Object v = value == 'z' ? any(depth + 1)
                                            : dimensions ? array(value, {pick(1, 2)}, 0, depth + 1)
                                                         : scalar(value, depth + 1);
            dictionary.getHashtable().putImplementation(k, v);
        }
    }

    // A quarter of the draws lie within 300 of zero and a quarter within 70000, so the limits
    // where Protocol 18 changes its int form, 255 and 65535, are crossed often. The other half
    // spans the full int range, where nearly all values need the varint form.
    int number32()
    {
        switch (pick(0, 3))
        {
        case 0:
            return pick(-300, 300);
        case 1:
            return pick(-70000, 70000);
        default:
            return pick(INT32_MIN, INT32_MAX);
        }
    }

    Relay::Common::JString text()
    {
        // The characters take one, two, three and four bytes in UTF-8, so a length counted in
        // characters would differ from the encoded one. Drawing no words, or only the empty one,
        // gives an empty string.
        static const wchar_t* const words[] = {L"", L"a", L"z\u00e9", L"\u4e16\u754c", L"\U0001F600x"};
        Relay::Common::JString result;
        for (int i = pick(0, 3); i > 0; --i)
            result += words[pick(0, 4)];
        return result;
    }

    std::mt19937 mRandom;
    bool mProtocol16;
    bool mArrayValues = false;
    unsigned char mRowKey = 'b', mRowValue = 'i';
};

// A refused value marks the test as failed but still returns the bytes written so far, so tests of
// refusals call push() on their own writer.
template <typename Writer> std::string writtenBy(const Relay::Common::Object& value, bool setType)
{
    Writer writer;
    EXPECT_TRUE(writer.push(value, setType));
    return hexOf(writer.getData(), writer.getDataOffset());
}

// The first value of the bytes; whether it was read and where the reader stopped.
template <typename Reader>
Relay::Common::Object readBy(const std::string& hex, bool* ok = nullptr, uint32_t* position = nullptr)
{
    // The buffer is a local that the reader is given by pointer, so it has to outlive the reading
    // below.
    const std::vector<unsigned char> bytes = bytesOf(hex);
    Reader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    Relay::Common::Object value;
    const bool popped = reader.pop(value);
    if (ok)
        *ok = popped;
    if (position)
        *position = reader.getReadPosition();
    return value;
}

// One kind of container nested in itself: `head` once, then `unit` once per level.
struct Nesting
{
    const char* kind;
    const char* head;
    const char* unit;
};

// Each kind 10,000 and 1,000,000 levels deep: the read fails, and it stops within the nesting
// limit instead of following the bytes down (which ran the stack out long before the end).
template <typename Reader> void expectDeepNestingStopsAtTheLimit(std::initializer_list<Nesting> kinds)
{
    for (const Nesting& nesting : kinds)
        for (const size_t levels : {size_t(10000), size_t(1000000)})
        {
            SCOPED_TRACE(std::string(nesting.kind) + ", " + std::to_string(levels) + " levels");
            const std::vector<unsigned char> head = bytesOf(nesting.head);
            const std::vector<unsigned char> unit = bytesOf(nesting.unit);
            const size_t headSize = head.size();
            // Filled as bytes rather than through hex text, because a million units of six bytes
            // already make 6,000,000 bytes.
            std::vector<unsigned char> bytes(headSize + levels * unit.size());
            std::copy(head.begin(), head.end(), bytes.begin());
            for (size_t i = 0; i < levels; ++i)
                std::memcpy(bytes.data() + headSize + i * unit.size(), unit.data(), unit.size());
            Reader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
            Relay::Common::Object value;
            EXPECT_FALSE(reader.pop(value));
            EXPECT_EQ(value.getType(), Relay::Common::TypeCode::NULL_VALUE);
            EXPECT_FALSE(reader.passedOver());
            const size_t limit = Relay::Common::Helpers::DeserializerImplementation::MAX_NESTING + 1;
            // The innermost container lacks its content, so pop() would fail at the end of the
            // bytes even without a limit; only this early stop shows that the limit worked. The
            // bound leaves room for one unit beyond MAX_NESTING, the one that crosses it.
            EXPECT_LE(reader.getReadPosition(), headSize + limit * unit.size());
        }
}

// Values from the generator through a writer and its reader: each reads back whole and equal.
template <typename Writer, typename Reader> void expectSeededRoundTrips(unsigned int seed, bool protocol16)
{
    ValueGenerator generator(seed, protocol16);
    for (int i = 0; i < 400; ++i)
    {
        const Relay::Common::Object value = generator.any();
        Writer writer;
        // A failed push or pop leaves the function at once, since the later checks need its
        // result; a mismatch below is only recorded and the next value is tried.
        ASSERT_TRUE(writer.push(value, true)) << wide(value.toString(true));
        // Gets a pointer to the writer's buffer, so the writer must stay alive and unchanged until
        // the read is done.
        Reader reader(writer.getData(), static_cast<uint32_t>(writer.getDataOffset()));
        Relay::Common::Object back;
        ASSERT_TRUE(reader.pop(back)) << wide(value.toString(true));
        EXPECT_EQ(reader.getReadPosition(), static_cast<uint32_t>(writer.getDataOffset()));
        EXPECT_TRUE(back == value) << wide(value.toString(true)) << "\n" << wide(back.toString(true));
    }
}

} // namespace RelayTest
