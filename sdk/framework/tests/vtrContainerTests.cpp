/*
 * Checks containers, strings and small math types with GoogleTest, pinning exact capacities, block
 * sizes and hash values as well as contents. Three suite names alias one fixture, through which
 * Held() reports how many allocator blocks are still live; zero after a scope closes shows that
 * elements, keys and texts gave their blocks back. The limit of 62 characters for texts kept
 * without a block matters throughout, since the vector and map tests pick longer ones to bring
 * heap blocks into play. The rectangle and two-float vector tests need no block counting and use
 * plain TEST.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "FrameworkFixture.h"
#include "Type/vtrMap.hpp"
#include "Type/vtrRectF.hpp"
#include "Type/vtrString.hpp"
#include "Type/vtrVector.hpp"
#include "Type/vtrVector2.hpp"

using namespace Vantor::Framework;

using VectorTest = FrameworkFixture;
using MapTest = FrameworkFixture;
using StringTest = FrameworkFixture;

// ---- vtrVector -------------------------------------------------------------------------

TEST_F(VectorTest, PushBackGrowsToTenThenDoubles)
{
    vtrVector<int> v;
    EXPECT_EQ(v.GetPtr(), nullptr);
    // Read the two arrays in pairs: size 1 gives capacity 10, size 10 still fits, 11 forces 20, 20
    // still fits and 21 forces 40. Growing one element too early would fail at sizes 10 and 20.
    const int expected[] = {10, 10, 20, 20, 40};
    const int sizes[] = {1, 10, 11, 20, 21};
    int pushed = 0;
    for (int step = 0; step < 5; ++step)
    {
        while (pushed < sizes[step])
        {
            v.PushBack(pushed++);
        }
        EXPECT_EQ(v.GetCapacity(), expected[step]) << "after " << pushed;
    }
    // Storage has been replaced twice by now, from 10 to 20 and from 20 to 40, and the values 0 to
    // 20 must still sit at their own index.
    for (int i = 0; i < pushed; ++i)
    {
        EXPECT_EQ(v[i], i);
    }
}

// PrepareCapacity can raise the capacity but not lower it. The 25 is taken as asked instead of
// being doubled up from 10, and the later 5 is ignored because 25 already covers it.
TEST_F(VectorTest, PrepareCapacitySetsExactlyTheAskedCapacity)
{
    vtrVector<float> v;
    v.PushBack(1.0f);
    v.PrepareCapacity(25);
    EXPECT_EQ(v.GetCapacity(), 25);
    EXPECT_EQ(v.GetSize(), 1);
    EXPECT_EQ(v[0], 1.0f);
    v.PrepareCapacity(5);
    EXPECT_EQ(v.GetCapacity(), 25);
}

// Resize allocates just the asked size, 3 here, without PushBack's first step to 10. When
// shrinking, the fill value plays no part: v[0] stays 1.5 although 0.0 is passed.
TEST_F(VectorTest, ResizeFillsAndShrinkKeepsStorage)
{
    vtrVector<float> v;
    v.Resize(3, 1.5f);
    EXPECT_EQ(v.GetSize(), 3);
    EXPECT_EQ(v.GetCapacity(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(v[i], 1.5f);
    }
    v.Resize(1, 0.0f);
    EXPECT_EQ(v.GetSize(), 1);
    EXPECT_EQ(v.GetCapacity(), 3);
    EXPECT_EQ(v[0], 1.5f);
    v.UpdateSize(-1, 0.0f, true); // a negative size empties without touching storage
    EXPECT_EQ(v.GetSize(), 0);
}

TEST_F(VectorTest, RemoveAndEraseOutsideTheRangeChangeNothing)
{
    vtrVector<int> v;
    for (int i = 0; i < 4; ++i)
    {
        v.PushBack(i);
    }
    EXPECT_FALSE(v.Remove(-1));
    EXPECT_FALSE(v.Remove(4));
    EXPECT_EQ(v.GetSize(), 4);

    EXPECT_TRUE(v.Remove(3)); // the last one: only the size drops
    EXPECT_EQ(v.GetSize(), 3);
    EXPECT_TRUE(v.Remove(0));
    EXPECT_EQ(v.GetSize(), 2);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);

    // Erase returns an iterator to the element that moved into the gap: [1, 2] becomes [2], so *it
    // reads 2. Erasing End() removes nothing and gives End() back.
    auto it = v.Erase(v.Begin());
    EXPECT_EQ(*it, 2);
    EXPECT_EQ(v.GetSize(), 1);
    auto past = v.Erase(v.End());
    EXPECT_TRUE(past == v.End());
    EXPECT_EQ(v.GetSize(), 1);
}

TEST_F(VectorTest, StringElementsAreMovedAndDestroyedProperly)
{
    // Long texts own heap blocks: a byte-wise move or a skipped destructor shows up as a
    // leak or a double free in the allocator.
    const std::string longText(80, 'k');
    {
        // The inner scope ends the life of all the vectors before Held() is read, so blocks of
        // living elements cannot blur the count.
        vtrVector<vtrString> v;
        for (int i = 0; i < 25; ++i)
        {
            v.PushBack(vtrString((longText + std::to_string(i)).c_str()));
        }
        // The texts end in 0 to 24. Remove(3) drops 3 and Erase drops 0, which leaves 1, 2, 4, 5
        // and so on up to 24: 23 elements, with 4 at index 2.
        v.Remove(3);
        v.Erase(v.Begin());
        EXPECT_EQ(v.GetSize(), 23);
        EXPECT_EQ(v[0], vtrString((longText + "1").c_str()));
        EXPECT_EQ(v[2], vtrString((longText + "4").c_str()));

        vtrVector<vtrString> copy(v);
        vtrVector<vtrString> assigned;
        assigned = copy;
        // The cast to an rvalue reference selects the move constructor, which takes over the
        // elements and leaves the source with size 0.
        vtrVector<vtrString> moved(static_cast<vtrVector<vtrString>&&>(copy));
        EXPECT_EQ(copy.GetSize(), 0);
        EXPECT_EQ(moved.GetSize(), 23);
        // Capacity is carried along by copy construction and by assignment: 25 pushes took v to
        // 40, and assigned must report the same rather than 23.
        EXPECT_EQ(assigned.GetCapacity(), v.GetCapacity());
        EXPECT_EQ(assigned[22], v[22]);

        // Going from 23 to 30 fits the existing capacity of 40, so seven elements are added in
        // place. Shrinking to 2 must then destroy 28 elements along with their heap texts.
        v.Resize(30, vtrString("fill"));
        v.Resize(2);
        EXPECT_EQ(v.GetSize(), 2);
    }
    EXPECT_EQ(Held(), 0u);
}

// The argument is a reference into the vector's own storage. Growth must copy it before the old
// storage is destroyed, or the new element would be built from a dead one.
TEST_F(VectorTest, PushBackOfAnOwnElementSurvivesGrowth)
{
    vtrVector<vtrString> v;
    v.PushBack(vtrString(std::string(70, 'a').c_str()));
    for (int i = 1; i < 10; ++i)
    {
        v.PushBack(v[0]);
    }
    ASSERT_EQ(v.GetCapacity(), 10);
    v.PushBack(v[0]); // grows while the argument lives in the old storage
    EXPECT_EQ(v.GetSize(), 11);
    EXPECT_EQ(v[10], v[0]);
    // 25 exceeds the capacity of 20, so this Resize also replaces the storage while its fill value
    // still lives in the old one.
    v.Resize(25, v[1]);
    EXPECT_EQ(v[24], v[0]);
}

TEST_F(VectorTest, IteratorsWalkAllElements)
{
    vtrVector<int> v;
    for (int i = 1; i <= 5; ++i)
    {
        v.PushBack(i);
    }
    int sum = 0;
    for (int x : v)
    {
        sum += x;
    }
    EXPECT_EQ(sum, 15);
    // The const reference selects the const iterators, and this loop uses the postfix increment,
    // which the range loop above does not touch.
    const vtrVector<int>& cv = v;
    int count = 0;
    for (auto it = cv.Begin(); it != cv.End(); it++)
    {
        ++count;
    }
    EXPECT_EQ(count, 5);
    vtrVector<int> other(v);
    EXPECT_TRUE(v.Begin() != other.Begin()); // same index, different vector
}

// ---- vtrMap ----------------------------------------------------------------------------

TEST_F(MapTest, GrowsToTenThenDoublesAndKeepsInsertionOrder)
{
    vtrMap<vtrString, float> m;
    m[vtrString("k0")] = 0.0f;
    EXPECT_EQ(m.GetCapacity(), 10);
    for (int i = 1; i < 11; ++i)
    {
        m[vtrString(("k" + std::to_string(i)).c_str())] = static_cast<float>(i);
    }
    EXPECT_EQ(m.GetCapacity(), 20);
    EXPECT_EQ(m.GetSize(), 11);
    int i = 0;
    // Sorted keys would place k10 between k1 and k2; insertion order keeps it last, at index 10.
    for (auto it = m.Begin(); it != m.End(); ++it, ++i)
    {
        EXPECT_EQ(it->First, vtrString(("k" + std::to_string(i)).c_str()));
        EXPECT_EQ(it->Second, static_cast<float>(i));
    }
}

// AppendKey on a present key logs a warning and keeps the stored value, while operator[] adds a
// missing key with a default value. Reading through operator[] can therefore change the size.
TEST_F(MapTest, PresentKeysAreNeverAppendedAgain)
{
    vtrMap<vtrString, float> m;
    m.AppendKey("a");
    m["a"] = 2.0f;
    // Emptied first, so that the comparison below sees just the message of the second AppendKey.
    LogCapture::Lines().clear();
    m.AppendKey("a");
    EXPECT_EQ(LogCapture::Lines(), std::vector<std::string>{"[VTR][W]The key is already append.\n"});
    EXPECT_EQ(m.GetSize(), 1);
    EXPECT_EQ(m["a"], 2.0f);
    EXPECT_EQ(m.GetSize(), 1);
    EXPECT_EQ(m["b"], 0.0f); // a missing key appears with the default value
    EXPECT_EQ(m.GetSize(), 2);
    EXPECT_TRUE(m.IsExist("b"));
    EXPECT_EQ(m.FindIndex("b"), 1);
    EXPECT_EQ(m.FindIndex("c"), -1);
}

TEST_F(MapTest, LongKeysSurviveGrowthEraseAndCopy)
{
    const std::string prefix(70, 'p');
    {
        vtrMap<vtrString, int> m;
        for (int i = 0; i < 30; ++i)
        {
            m[vtrString((prefix + std::to_string(i)).c_str())] = i;
        }
        auto it = m.Erase(m.Begin());
        EXPECT_EQ(it->Second, 1);
        EXPECT_EQ(m.GetSize(), 29);
        auto past = m.Erase(m.End());
        EXPECT_TRUE(past == m.End());

        vtrMap<vtrString, int> copy(m);
        EXPECT_EQ(copy.GetSize(), 29);
        // The key is built anew in its own block, so the lookup has to compare text, not
        // addresses. The unchanged size afterwards shows that entry 29 was found and not appended.
        EXPECT_EQ(copy[vtrString((prefix + "29").c_str())], 29);
        EXPECT_EQ(copy.GetSize(), 29);
        // Unlike shrinking a vector, clearing the map also gives up its storage, hence capacity 0.
        m.Clear();
        EXPECT_EQ(m.GetSize(), 0);
        EXPECT_EQ(m.GetCapacity(), 0);
    }
    EXPECT_EQ(Held(), 0u);
}

// With true the capacity is exactly what was asked. With false it is the larger of the doubled
// capacity and the request: 4 on top of 3 gives 6, then 20 wins over 12.
TEST_F(MapTest, PrepareCapacityFitToSize)
{
    vtrMap<int, int> m;
    m.PrepareCapacity(3, true);
    EXPECT_EQ(m.GetCapacity(), 3);
    m.PrepareCapacity(4, false);
    EXPECT_EQ(m.GetCapacity(), 6);
    m.PrepareCapacity(20, false);
    EXPECT_EQ(m.GetCapacity(), 20);
}

// ---- vtrString -------------------------------------------------------------------------

TEST_F(StringTest, ShortTextsStayInsideLongOnesTakeAHeapBlock)
{
    // 62 characters are the longest text kept inside the object. One more needs a heap block of 64
    // bytes, 63 for the text and one for the terminator.
    const std::string t62(62, 'x');
    const std::string t63(63, 'y');
    vtrString small(t62.c_str());
    EXPECT_EQ(Held(), 0u);
    EXPECT_EQ(small.GetLength(), 62);
    vtrString large(t63.c_str());
    ASSERT_EQ(Held(), 1u);
    EXPECT_EQ(_allocator.SizeOf(large.GetRawString()), 64u);
    EXPECT_STREQ(large.GetRawString(), t63.c_str());
}

// The sum of the lengths decides: 31 + 31 = 62 stays inside, while 31 + 32 = 63 takes a block
// although neither operand owns one.
TEST_F(StringTest, ConcatenationPicksTheStorageByCombinedLength)
{
    const vtrString a31(std::string(31, 'a').c_str());
    const vtrString b31(std::string(31, 'b').c_str());
    const vtrString b32(std::string(32, 'b').c_str());

    vtrString small = a31 + b31;
    EXPECT_EQ(small.GetLength(), 62);
    EXPECT_EQ(Held(), 0u);

    vtrString large = a31 + b32;
    EXPECT_EQ(large.GetLength(), 63);
    EXPECT_EQ(_allocator.SizeOf(large.GetRawString()), 64u);
    EXPECT_EQ(large, vtrString((std::string(31, 'a') + std::string(32, 'b')).c_str()));

    EXPECT_TRUE((vtrString() + vtrString()).IsEmpty());

    vtrString grown("ab");
    grown += "cd";
    // With a text first, the number limits how many characters are taken, so "ef" is added; with a
    // number first, it repeats the character. The hash check below would catch a value left over
    // from before an append.
    grown.Append("efgh", 2);
    grown.Append(3, 'z');
    EXPECT_STREQ(grown.GetRawString(), "abcdefzzz");
    EXPECT_EQ(grown.GetHashcode(), vtrString("abcdefzzz").GetHashcode());
}

TEST_F(StringTest, AppendingGrowsTheBlockGeometrically)
{
    // The counter is cumulative, so the starting value is subtracted later to count this test's
    // allocations alone.
    const size_t allocations = _allocator.Allocations();
    vtrString grown;
    std::string expected;
    for (int i = 0; i < 100000; ++i)
    {
        const char c = static_cast<char>('a' + i % 26);
        grown.Append(&c, 1);
        expected += c;
        if (i % 7 == 0)
        {
            grown.Append(2, '-');
            expected += "--";
        }
    }
    EXPECT_EQ(std::string(grown.GetRawString()), expected);
    EXPECT_EQ(grown.GetLength(), static_cast<vtrInt32>(expected.size()));
    // A block that doubles: a dozen blocks for 128 KB, not one per append.
    EXPECT_LE(_allocator.Allocations() - allocations, 16u);
    EXPECT_EQ(Held(), 1u);
    EXPECT_EQ(grown.GetHashcode(),
              vtrString::CalcHashcode(expected.data(), static_cast<vtrInt32>(expected.size())));
    EXPECT_EQ(grown, vtrString(expected.c_str()));

    // A copy takes just the text's size.
    const vtrString copy(grown);
    EXPECT_EQ(_allocator.SizeOf(copy.GetRawString()), expected.size() + 1);

    // Appending a short text to itself across the heap limit, and a grown text to itself.
    vtrString twice(std::string(40, 's').c_str());
    twice += twice;
    EXPECT_STREQ(twice.GetRawString(), std::string(80, 's').c_str());
    // The source points into the string's own block, at the last 10 of its 80 characters. That
    // makes 90, and appending the string to itself gives 180.
    twice.Append(twice.GetRawString() + 70, 10);
    twice += twice;
    EXPECT_STREQ(twice.GetRawString(), std::string(180, 's').c_str());
}

// Byte i is weighted by 31 to the power i: "abc" gives 97 + 98 * 31 + 99 * 961 = 98274. The same
// value must come from the object and from the static function.
TEST_F(StringTest, HashWeighsTheFirstByteOne)
{
    struct Case
    {
        const char* text;
        vtrInt32 hash;
    };
    const Case cases[] = {{"", 0}, {"a", 97}, {"abc", 98274}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(vtrString(c.text).GetHashcode(), c.hash) << c.text;
        EXPECT_EQ(vtrString::CalcHashcode(c.text, static_cast<vtrInt32>(std::strlen(c.text))), c.hash);
    }
    // 0xE3 is 227 unsigned but 227 - 256 = -29 as a signed char, and as the first byte it has
    // weight one.
    const char high[] = {static_cast<char>(0xE3), 0}; // bytes count as signed
    EXPECT_EQ(vtrString(high).GetHashcode(), -29);
}

// Equality depends on the content and not on how a text was built. In ordering, a prefix comes
// before the longer text, and a text is not less than itself.
TEST_F(StringTest, EqualityAndOrder)
{
    const char bytes[] = "abcdef";
    EXPECT_EQ(vtrString("abc"), vtrString("abc"));
    EXPECT_EQ(vtrString(bytes, 3), vtrString("abc"));
    vtrString built("a");
    built += "bc";
    EXPECT_EQ(built, vtrString("abc"));
    EXPECT_TRUE(built == "abc");
    EXPECT_FALSE(built == "abcd");
    EXPECT_FALSE(vtrString("abd") == vtrString("abc"));
    EXPECT_TRUE(vtrString("ab") < vtrString("abc"));
    EXPECT_TRUE(vtrString("abc") > "ab");
    EXPECT_FALSE(vtrString("abc") < "abc");
}

TEST_F(StringTest, EmptyForms)
{
    EXPECT_TRUE(vtrString().IsEmpty());
    EXPECT_TRUE(vtrString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(vtrString("").IsEmpty());
    EXPECT_TRUE(vtrString("abc", 0).IsEmpty());
    vtrString s(std::string(90, 'q').c_str());
    s.Clear();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.GetHashcode(), 0);
    // s is still alive here, so zero shows that Clear() itself released the block of the 90
    // characters, without waiting for the destructor.
    EXPECT_EQ(Held(), 0u);
}

// Each source below overlaps the target's own storage, so its characters must be read before that
// storage is overwritten or freed. The lengths run 100, 90 after dropping ten, 180 after doubling
// and 185 after five more.
TEST_F(StringTest, AssignmentsFromItselfKeepTheText)
{
    const std::string text(100, 'r');
    vtrString s(text.c_str());
    const vtrInt32 hash = s.GetHashcode();
    s = s;
    EXPECT_STREQ(s.GetRawString(), text.c_str());
    EXPECT_EQ(s.GetHashcode(), hash);

    s = s.GetRawString() + 10; // a tail of its own heap text
    EXPECT_STREQ(s.GetRawString(), text.c_str() + 10);

    s += s;
    EXPECT_EQ(s.GetLength(), 180);
    s.Append(s.GetRawString(), 5);
    EXPECT_EQ(s.GetLength(), 185);

    vtrString moved(static_cast<vtrString&&>(s));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(moved.GetLength(), 185);
}

TEST_F(StringTest, TakeOwnershipAdoptsTheBlock)
{
    auto* block = static_cast<char*>(VantorFramework::Allocate(71));
    // All 71 bytes are filled, the terminator's place included, so the '\0' found at index 70 must
    // come from the constructor. A handed-over block therefore needs room for the length plus one.
    std::memset(block, 'w', 71);
    vtrString adopted(block, 70, true);
    EXPECT_EQ(adopted.GetRawString(), block);
    EXPECT_EQ(adopted.GetLength(), 70);
    EXPECT_EQ(adopted.GetRawString()[70], '\0');
    EXPECT_EQ(adopted, vtrString(std::string(70, 'w').c_str()));

    // A short text goes to the inner buffer; the handed-over block is still freed.
    auto* shortBlock = static_cast<char*>(VantorFramework::Allocate(8));
    std::memcpy(shortBlock, "short", 5);
    vtrString copied(shortBlock, 5, true);
    EXPECT_STREQ(copied.GetRawString(), "short");
    // The one remaining block is the one adopted still owns.
    EXPECT_EQ(Held(), 1u);
}

// ---- vtrRectF and vtrVector2 -------------------------------------------------------------

TEST(RectTest, ExpandGrowsOnEverySide)
{
    vtrRectF r(10.0f, 10.0f, 4.0f, 4.0f);
    // The amounts apply to both sides: X goes from 10 to 9 and Width from 4 to 4 + 2 * 1 = 6, Y
    // from 10 to 8 and Height from 4 to 4 + 2 * 2 = 8.
    r.Expand(1.0f, 2.0f);
    EXPECT_EQ(r.X, 9.0f);
    EXPECT_EQ(r.Y, 8.0f);
    EXPECT_EQ(r.Width, 6.0f);
    EXPECT_EQ(r.Height, 8.0f);
    vtrRectF copy;
    copy.SetRect(&r);
    EXPECT_EQ(copy.GetRight(), 15.0f);
    EXPECT_EQ(copy.GetBottom(), 16.0f);
}

// Comparing raw bytes would get two of these cases wrong: 0.0 and -0.0 differ in bits but are
// equal, and a NaN is unequal even to itself. The extra parentheses keep the commas inside the
// braces from splitting the macro argument.
TEST(Vector2Test, EqualityComparesFloats)
{
    EXPECT_TRUE((vtrVector2{1.0f, 2.0f} == vtrVector2{1.0f, 2.0f}));
    EXPECT_TRUE((vtrVector2{0.0f, 2.0f} == vtrVector2{-0.0f, 2.0f}));
    EXPECT_FALSE((vtrVector2{1.0f, 2.0f} == vtrVector2{1.0f, 3.0f}));
    EXPECT_FALSE((vtrVector2{NAN, 2.0f} == vtrVector2{NAN, 2.0f}));
}
