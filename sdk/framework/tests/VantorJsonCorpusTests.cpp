// JSON arrives from model files and is not trusted. Broken, truncated, deeply nested and
// huge texts must end in a document or an error value, without a crash or a leak (the
// fixture's allocator checks). How long they take is measured in bench/json_bench.cpp.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "JsonCollidingKeys.h"
#include "Utils/VantorJson.hpp"

using namespace Vantor::Framework;
using namespace Vantor::Framework::Utils;

namespace
{

// Well-formed sample that the truncation and mutation tests start from. It mixes nested objects
// and arrays, escapes, literals, negative numbers and fractions, so that a cut or an edit can land
// in any of these. "UserData" is null inside "Meta" and an array at the root, which are separate
// entries because they belong to different objects.
const char* const MotionLike =
    "{\n"
    "\t\"Version\": 3,\n"
    "\t\"Meta\": {\n"
    "\t\t\"Duration\": 2.5,\n"
    "\t\t\"Fps\": 30.0,\n"
    "\t\t\"Loop\": true,\n"
    "\t\t\"AreBeziersRestricted\": false,\n"
    "\t\t\"UserData\": null,\n"
    "\t\t\"Name\": \"idle \\\"01\\\"\\n\"\n"
    "\t},\n"
    "\t\"Curves\": [\n"
    "\t\t{\n"
    "\t\t\t\"Target\": \"Parameter\",\n"
    "\t\t\t\"Id\": \"ParamAngleX\",\n"
    "\t\t\t\"Segments\": [\n"
    "\t\t\t\t0,\n\t\t\t\t-1.5,\n\t\t\t\t1,\n\t\t\t\t0.333,\n\t\t\t\t2.25,\n"
    "\t\t\t\t0.667,\n\t\t\t\t-30,\n\t\t\t\t2,\n\t\t\t\t2.5,\n\t\t\t\t0\n"
    "\t\t\t]\n"
    "\t\t},\n"
    "\t\t{\n"
    "\t\t\t\"Target\": \"PartOpacity\",\n"
    "\t\t\t\"Id\": \"PartArmA\",\n"
    "\t\t\t\"Segments\": [\n\t\t\t\t0,\n\t\t\t\t1,\n\t\t\t\t3,\n\t\t\t\t2.5,\n\t\t\t\t0\n\t\t\t]\n"
    "\t\t}\n"
    "\t],\n"
    "\t\"UserData\": [\n\t\t{\n\t\t\t\"Time\": 1.25,\n\t\t\t\"Value\": \"wave\"\n\t\t}\n\t]\n"
    "}\n";

// Parses and, when it parsed, walks the whole document the way readers do. Returns
// whether it parsed.
bool ParseAndWalk(const std::string& text)
{
    VantorJson* json = VantorJson::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                          static_cast<vtrUint32>(text.size()));
    if (json == nullptr)
    {
        // A refused text leaves no document behind, so there is nothing to delete on this path.
        return false;
    }
    Value& root = json->GetRoot();
    // Rendering the root as text visits the nested values too.
    root.GetRawString();
    // After a mutation, "Curves" may be missing or have another type. The chain needs no checks,
    // because a failed look-up gives a shared null or error value that can be indexed again.
    root["Curves"][0]["Segments"][3].ToFloat();
    // Uses the string form of the key look-up, which adds an entry to the map when the key is
    // missing, unlike the C string form above. Walking both forms covers that extra entry as well
    // when the document is deleted.
    root[vtrString("Meta")]["Name"].GetRawString();
    // A root such as a number has an empty key list, so the loop is then skipped.
    for (vtrInt32 i = 0; i < root.GetKeys().GetSize(); ++i)
    {
        root[root.GetKeys()[i].GetRawString()].GetSize();
    }
    VantorJson::Delete(json);
    return true;
}

// Small deterministic generator, so that a failing mutation can be reproduced.
class Random
{
public:
    // The seed must not be zero: shifts and exclusive-ors of zero give zero again, and the
    // sequence would never leave it.
    explicit Random(uint32_t seed) : _state(seed) {}
    uint32_t Next()
    {
        // A 32-bit xorshift step, where each line works on the result of the one before, so their
        // order matters. From a state of 1 the first line gives 8193, the second leaves it, since
        // 8193 >> 17 is 0, and the third gives 8193 ^ 262176 = 270369.
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }

private:
    uint32_t _state;
};

} // namespace

using JsonCorpusTest = FrameworkFixture;

TEST_F(JsonCorpusTest, TheSampleParses)
{
    VantorJson* json = VantorJson::Create(reinterpret_cast<const vtrByte*>(MotionLike),
                                          static_cast<vtrUint32>(std::char_traits<char>::length(MotionLike)));
    ASSERT_NE(json, nullptr);
    Value& root = json->GetRoot();
    EXPECT_EQ(root["Curves"].GetSize(), 2);
    // Index 6 of the first curve is -30, after 0, -1.5, 1, 0.333, 2.25 and 0.667.
    EXPECT_EQ(root["Curves"][0]["Segments"][6].ToFloat(), -30.0f);
    // The escaped quotes and the escaped line feed arrive as the plain characters.
    EXPECT_STREQ(root["Meta"]["Name"].GetRawString(), "idle \"01\"\n");
    EXPECT_TRUE(root["Meta"]["UserData"].IsNull());
    VantorJson::Delete(json);
}

TEST_F(JsonCorpusTest, EveryTruncationBeforeTheEndIsRefused)
{
    // The root object is complete with its closing brace; only the final line feed may go.
    const std::string full(MotionLike);
    // The last closing brace belongs to the root object, so this is the length of the shortest
    // prefix that is still a whole document. The loop tries the lengths from 0, the empty text, up
    // to one byte less.
    const size_t complete = full.rfind('}') + 1;
    for (size_t length = 0; length < complete; ++length)
    {
        EXPECT_FALSE(ParseAndWalk(full.substr(0, length))) << "cut after " << length << " bytes";
    }
    EXPECT_TRUE(ParseAndWalk(full.substr(0, complete)));
}

TEST_F(JsonCorpusTest, MutatedSamplesFailOrParseCleanly)
{
    const std::string full(MotionLike);
    // Bytes that mean something to the parser: brackets, separators, quotes, the escape mark,
    // parts of numbers, first letters of literals and blanks, plus two bytes outside ASCII. Edits
    // with these get deeper into the parser than arbitrary bytes would.
    const char tokens[] = "{}[]\",:\\-.0123456789tfnu\n\r \x80\xff";
    Random random(12345);
    for (int round = 0; round < 3000; ++round)
    {
        std::string text = full;
        // Gives 1 to 8 edits per round, applied one after the other to the same text.
        const uint32_t edits = 1 + random.Next() % 8;
        for (uint32_t e = 0; e < edits; ++e)
        {
            const size_t at = random.Next() % text.size();
            switch (random.Next() % 3)
            {
            case 0:
                // The -1 keeps the array's terminating NUL out of the choice.
                text[at] = tokens[random.Next() % (sizeof(tokens) - 1)];
                break;
            case 1:
                // Removes 1 to 4 bytes. A count that reaches past the end is cut to what is left,
                // so this can empty a short text.
                text.erase(at, 1 + random.Next() % 4);
                break;
            default:
                text.insert(at, 1, tokens[random.Next() % (sizeof(tokens) - 1)]);
                break;
            }
            if (text.empty())
            {
                // The next edit takes a remainder by the text's size, which must therefore not be
                // zero.
                text = "[";
            }
        }
        // The result is ignored, since an edited text may still be valid. The round fails through
        // a crash or through blocks the allocator finds at the end.
        ParseAndWalk(text);
    }
}

TEST_F(JsonCorpusTest, RandomBytesFailCleanly)
{
    Random random(777);
    for (int round = 0; round < 500; ++round)
    {
        std::string text(1 + random.Next() % 512, '\0');
        for (char& c : text)
        {
            // Keeps the low byte of the number, so NUL and bytes above 127 occur too.
            c = static_cast<char>(random.Next());
        }
        ParseAndWalk(text);
    }
}

TEST_F(JsonCorpusTest, DeepNestingIsRefused)
{
    const std::string shapes[] = {"[", "{\"a\":", "[{\"k\":", "{\"\":["};
    for (const std::string& shape : shapes)
    {
        std::string text;
        // Keeps the texts near 200,000 bytes whatever the shape's length: "[" is repeated 200,000
        // times, the five-byte shapes 40,000 times and the six-byte one 33,333 times.
        for (int i = 0; i < 200000 / static_cast<int>(shape.size()); ++i)
        {
            text += shape;
        }
        VantorJson* json = VantorJson::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                              static_cast<vtrUint32>(text.size()));
        // These texts are never closed, so null is due at any depth. What matters here is that the
        // parser returns at all, where unlimited recursion would use up the stack.
        EXPECT_EQ(json, nullptr) << shape;
    }
}

TEST_F(JsonCorpusTest, KeysBuiltToCollideKeepEveryEntry)
{
    // 65,536 keys with one hash under the index the parser once used.
    const std::vector<std::string> keys = JsonCollidingKeys::Build(16);
    // Spot checks that the keys still do their job: if they stopped colliding, the rest would pass
    // without testing anything.
    ASSERT_EQ(keys.size(), 65536u);
    EXPECT_EQ(JsonCollidingKeys::FormerHash(keys[1]), JsonCollidingKeys::FormerHash(keys[0]));
    EXPECT_EQ(JsonCollidingKeys::FormerHash(keys[65535]), JsonCollidingKeys::FormerHash(keys[0]));

    // Every key once, then the first and the last again: later values win in place.
    std::string text = JsonCollidingKeys::ObjectText(keys);
    // Goes in front of the text's last byte, the closing brace. The comma it leaves before the
    // brace is accepted by the parser.
    text.insert(text.size() - 1, "\"" + keys[0] + "\": \"again\",\n\"" + keys[65535] + "\": [\"last\"],\n");
    VantorJson* json = VantorJson::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                          static_cast<vtrUint32>(text.size()));
    ASSERT_NE(json, nullptr);
    Value& root = json->GetRoot();
    // The two repeated keys replace values and add no entries, so the size stays 65,536.
    ASSERT_EQ(root.GetSize(), 65536);
    EXPECT_STREQ(root.GetKeys()[0].GetRawString(), keys[0].c_str());
    EXPECT_STREQ(root.GetKeys()[40000].GetRawString(), keys[40000].c_str());
    EXPECT_TRUE(root[keys[0].c_str()].Equals("again"));
    EXPECT_EQ(root[keys[40000].c_str()].ToInt(), 40000);
    EXPECT_TRUE(root[keys[65535].c_str()][0].Equals("last"));
    VantorJson::Delete(json);
}

TEST_F(JsonCorpusTest, HugeTextsParseWholeOrFail)
{
    // Many elements.
    std::string numbers = "[\n";
    for (int i = 0; i < 200000; ++i)
    {
        numbers += std::to_string(i % 1000) + ".5,\n";
    }
    numbers += "]";
    VantorJson* json = VantorJson::Create(reinterpret_cast<const vtrByte*>(numbers.data()),
                                          static_cast<vtrUint32>(numbers.size()));
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->GetRoot().GetSize(), 200000);
    // The last element is 199999 % 1000 = 999 with ".5" behind it. The comma before the closing
    // bracket adds no element.
    EXPECT_EQ(json->GetRoot()[199999].ToFloat(), 999.5f);
    VantorJson::Delete(json);

    // Many keys in one object: the parser must not compare every key with every other.
    std::string keys = "{\n";
    for (int i = 0; i < 100000; ++i)
    {
        keys += "\"key" + std::to_string(i) + "\": \"v\",\n";
    }
    // Repeats a key from near the start, so the parser has to find it among 100,000 others. Its
    // value becomes 1, and the size and the key order stay as they were.
    keys += "\"key5\": 1\n}";
    json = VantorJson::Create(reinterpret_cast<const vtrByte*>(keys.data()),
                              static_cast<vtrUint32>(keys.size()));
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->GetRoot().GetSize(), 100000);
    EXPECT_EQ(json->GetRoot()["key5"].ToFloat(), 1.0f);
    EXPECT_STREQ(json->GetRoot().GetKeys()[99999].GetRawString(), "key99999");
    VantorJson::Delete(json);

    // One key repeated: every replaced value is freed.
    std::string repeated = "{";
    for (int i = 0; i < 100000; ++i)
    {
        // The replaced value is an array that owns a string, so freeing has to reach the inner
        // value as well.
        repeated += "\"same\": [\"" + std::string(70, 'x') + "\"],";
    }
    repeated += "}";
    json = VantorJson::Create(reinterpret_cast<const vtrByte*>(repeated.data()),
                              static_cast<vtrUint32>(repeated.size()));
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->GetRoot().GetSize(), 1);
    VantorJson::Delete(json);

    // Long strings, with and without escapes.
    std::string escaped = "\"";
    for (int i = 0; i < 1000000; ++i)
    {
        escaped += "\\n";
    }
    escaped += "\"";
    json = VantorJson::Create(reinterpret_cast<const vtrByte*>(escaped.data()),
                              static_cast<vtrUint32>(escaped.size()));
    ASSERT_NE(json, nullptr);
    // Two bytes of text become one line feed, so 2,000,000 bytes between the quotes give a length
    // of 1,000,000.
    EXPECT_EQ(json->GetRoot().GetString().GetLength(), 1000000);
    VantorJson::Delete(json);

    const std::string plain = "\"" + std::string(4000000, 'p'); // never closed
    EXPECT_EQ(VantorJson::Create(reinterpret_cast<const vtrByte*>(plain.data()),
                                 static_cast<vtrUint32>(plain.size())),
              nullptr);

    // Numbers of millions of digits, in the mantissa and in the exponent.
    const std::string digits = "[1" + std::string(4000000, '0') + "e-4000000,\n1e" +
                               std::string(4000000, '0') + "1,\n" + std::string(4000000, '7') + "\n]";
    json = VantorJson::Create(reinterpret_cast<const vtrByte*>(digits.data()),
                              static_cast<vtrUint32>(digits.size()));
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->GetRoot()[0].ToFloat(), 1.0f);
    EXPECT_EQ(json->GetRoot()[1].ToFloat(), 10.0f);
    EXPECT_TRUE(std::isinf(json->GetRoot()[2].ToFloat()));
    VantorJson::Delete(json);

    // Skipped bytes only.
    const std::string blanks(4000000, ' ');
    EXPECT_EQ(VantorJson::Create(reinterpret_cast<const vtrByte*>(blanks.data()),
                                 static_cast<vtrUint32>(blanks.size())),
              nullptr);
}
