/*
 * Pins down what the JSON parser accepts, which reason it gives for a refusal and how the parsed
 * values behave. Most tests parse through the Document helper, which keeps the parser object after
 * a failure so that its reason and error root can be read, while Create gives back just a null
 * pointer. The tests fix two number rules: without an exponent a number is rounded step by step in
 * single precision, with one it is rounded correctly. Look-ups that fail answer with shared null
 * and error values, whose texts can change from one look-up to the next. The captured log is
 * shared as well, so tests clear it before they compare later lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "Utils/VantorJson.hpp"
#include "Utils/VantorJsonHolder.hpp"

using namespace Vantor::Framework;
using namespace Vantor::Framework::Utils;

namespace
{

// Parses text with a document of its own, so that a failed parse's reason and root can be read.
class Document
{
public:
    // Callers pass temporaries such as c.text + end and read the values afterwards, so parsed
    // strings must not point into text once the constructor is done.
    explicit Document(const std::string& text)
    {
        _json = VTR_NEW VantorJson();
        _ok = _json->ParseBytes(reinterpret_cast<const vtrByte*>(text.data()),
                                static_cast<vtrInt32>(text.size()));
    }
    ~Document() { VantorJson::Delete(_json); }

    bool Ok() const { return _ok; }
    // A missing reason becomes an empty text, so that the result can be streamed and compared
    // without a null check.
    const char* Error() const { return _json->GetParseError() != nullptr ? _json->GetParseError() : ""; }
    Value& Root() const { return _json->GetRoot(); }

private:
    VantorJson* _json;
    bool _ok;
};

// The caller owns the result and passes it to VantorJson::Delete. Null means the text was refused.
VantorJson* Create(const std::string& text)
{
    return VantorJson::Create(reinterpret_cast<const vtrByte*>(text.data()),
                              static_cast<vtrUint32>(text.size()));
}

} // namespace

using JsonTest = FrameworkFixture;

TEST_F(JsonTest, ParseFailuresGiveTheirReason)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // Reasons are compared byte for byte, including their spelling. A number must be followed by a
    // byte that ends it, so "12" fails at the end of the text. "1e5\r" fails in the same way,
    // because a carriage return is passed over and does not end a number.
    const Case cases[] = {
        {"{\"a\": 1x}", "non-numeric charactor found"},
        {"[1;2]", "non-numeric charactor found"},
        {"[\"\\u0041\"]", "parse string/unicode escape not supported"},
        // The first error is kept: not the escape at the end that follows the \u.
        {"\"\\u00\\", "parse string/unicode escape not supported"},
        {"\"\\u00", "parse string/unicode escape not supported"},
        {"\"abc\\", "parse string/escape error"},
        {"\"abc", "parse string/illegal end"},
        {"t", "parse true"},
        {"fal", "parse false"},
        {"nu", "parse null"},
        {"1.2.3\n", "multiple decimal points found"},
        {"12", "parse numeric/illegal end"},
        {"   ", "illegal end of value"},
        {"", "illegal end of value"},
        {",", "illegal ',' position"},
        {"[1,", "illegal end of parseObject"},
        // An exponent takes the standard form only: a digit before the mark, one sign at most,
        // at least one digit after it and nothing else.
        {"[1e,\n]", "non-numeric charactor found"},
        {"[1e+]", "non-numeric charactor found"},
        {"[1e5.5\n]", "non-numeric charactor found"},
        {"[1e5e5\n]", "non-numeric charactor found"},
        {"[1e+-5\n]", "non-numeric charactor found"},
        {"[1-2e3\n]", "non-numeric charactor found"},
        {"[-e5\n]", "non-numeric charactor found"},
        {"[1e5x]", "non-numeric charactor found"},
        {"1e5", "parse numeric/illegal end"},
        {"1e5\r", "parse numeric/illegal end"},
        {"{\"a\":\n", "illegal end of value"},
        {"{\"a\"", "':' not found"},
        {"{\"a\" } : 1\n}", "illegal '}' position"},
        {"{ : \"a\" : 1\n}", "illegal ':' position"},
        {"{ ", "key not found"},
        {"{\"a\": 1\n", "illegal end of parseObject"},
        {"[", "illegal end of parseObject"},
    };
    for (const Case& c : cases)
    {
        Document doc(c.text);
        EXPECT_FALSE(doc.Ok()) << c.text;
        EXPECT_STREQ(doc.Error(), c.error) << c.text;
        // After a failed parse the root is a string value that holds the error line, so it can
        // still be read like any other value.
        EXPECT_TRUE(doc.Root().IsString()) << c.text;
    }
}

TEST_F(JsonTest, NumbersEndAtACommaALineFeedAClosingBracketABlankOrATab)
{
    Document object("{\n\"a\": 1\n}");
    ASSERT_TRUE(object.Ok()) << object.Error();
    EXPECT_EQ(object.Root()["a"].ToFloat(), 1.0f);

    Document array("[1,2\n]");
    ASSERT_TRUE(array.Ok()) << array.Error();
    ASSERT_EQ(array.Root().GetSize(), 2);
    EXPECT_EQ(array.Root()[1].ToFloat(), 2.0f);

    Document crlf("[3.25\r\n]");
    // The carriage return after 3.25 is skipped and the line feed ends the number.
    ASSERT_TRUE(crlf.Ok());
    EXPECT_EQ(crlf.Root()[0].ToFloat(), 3.25f);

    struct Case
    {
        const char* text;
        float value;
    };
    // A minus sign counts wherever it stands among the digits and applies to the whole number:
    // "1-2" collects 12 and gives -12. With an exponent the same form is refused, as "1-2e3" in
    // the failure cases shows. "7}" and "8]" parse because the bracket ends the number and nothing
    // after the first value is required.
    const Case numbers[] = {{"-1.5\n", -1.5f}, {"1-2\n", -12.0f}, {"0.5,", 0.5f}, {"-0\n", -0.0f},
                            {"123\n", 123.0f}, {"7}", 7.0f},      {"8]", 8.0f},   {"9 ", 9.0f},
                            {"10\t", 10.0f},   {"2.5\r}", 2.5f}};
    for (const Case& c : numbers)
    {
        Document doc(c.text);
        ASSERT_TRUE(doc.Ok()) << c.text;
        EXPECT_TRUE(doc.Root().IsFloat());
        EXPECT_EQ(doc.Root().ToFloat(), c.value) << c.text;
    }

    // Documents written on one line, as most writers write them.
    Document oneLine(R"({"Version":3,"Meta":{"Fps":30.5,"Loop":true},"Curves":[1,2.5, -3 ,	4],"E":[]})");
    ASSERT_TRUE(oneLine.Ok()) << oneLine.Error();
    EXPECT_EQ(oneLine.Root()["Version"].ToInt(), 3);
    EXPECT_EQ(oneLine.Root()["Meta"]["Fps"].ToFloat(), 30.5f);
    EXPECT_TRUE(oneLine.Root()["Meta"]["Loop"].ToBoolean());
    // The blank in "-3 ," ends the number and the comma after it only separates, so there are four
    // elements and not five. The tab in front of the 4 is skipped.
    Value& curves = oneLine.Root()["Curves"];
    ASSERT_EQ(curves.GetSize(), 4);
    EXPECT_EQ(curves[2].ToFloat(), -3.0f);
    EXPECT_EQ(curves[3].ToFloat(), 4.0f);
    EXPECT_EQ(oneLine.Root()["E"].GetSize(), 0);
}

TEST_F(JsonTest, NumbersWithAnExponentAreRoundedCorrectly)
{
    struct Case
    {
        std::string text;
        float value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Mantissa and exponent must be combined before the value is narrowed to float. 1 with 40
    // zeros is already beyond the float range, but with e-10 it is 1e30 and finite. 1 with 50
    // zeros and e-5 is 1e45 and gives infinity, while 60 zeros after the point, a 1 and e5 make
    // 1e-56, which gives zero. Exponents of twenty digits must not overflow the integer that
    // counts them.
    const Case numbers[] = {
        {"1e-5", 1e-5f},
        {"2.5E+3", 2500.0f},
        {"-3e0", -3.0f},
        {"1E2", 100.0f},
        {"0.5e1", 5.0f},
        {"-0e0", -0.0f},
        {"12e-1", 1.2f},
        // What the toolkit's writer makes of the floats 1e-5, 1e-7 and 1e30.
        {"9.999999747378752e-06", 1e-5f},
        {"1.0000000116860974e-07", 1e-7f},
        {"1.0000000150474662e+30", 1e30f},
        {"1.4e-45", std::numeric_limits<float>::denorm_min()},
        // Beyond the float range: infinity above it, zero below it, whichever way the exponent
        // points.
        {"1e39", inf},
        {"-1e39", -inf},
        {"1e-50", 0.0f},
        {"-1e-50", -0.0f},
        {"1" + std::string(50, '0') + "e-5", inf},
        {"0." + std::string(60, '0') + "1e5", 0.0f},
        {"1" + std::string(40, '0') + "e-10", 1e30f},
        {"1e99999999999999999999", inf},
        {"1e-99999999999999999999", 0.0f},
    };
    for (const Case& c : numbers)
    {
        // Repeats each case with every way a number can end, including a carriage return before
        // the line feed.
        for (const char* end : {"\n", ",", "}", "]", " ", "\t", "\r\n"})
        {
            Document doc(c.text + end);
            ASSERT_TRUE(doc.Ok()) << c.text << " " << doc.Error();
            ASSERT_TRUE(doc.Root().IsFloat()) << c.text;
            const float read = doc.Root().ToFloat();
            EXPECT_EQ(read, c.value) << c.text;
            // EXPECT_EQ holds -0 and 0 equal, so the sign is compared on its own for cases such as
            // "-0e0" and "-1e-50".
            EXPECT_EQ(std::signbit(read), std::signbit(c.value)) << c.text;
        }
    }
}

// The number rule step by step in single precision: value * 10 + d before the point,
// value + d * scale after it with scale starting at 0.1 and shrinking by 0.1.
float StepwiseNumber(const std::string& digits)
{
    // Takes digits, '-' and '.' only. Any other character would be counted as a digit: an 'e'
    // would add 101 - 48 = 53.
    float value = 0.0f;
    float scale = 0.1f;
    bool decimal = false;
    bool negative = false;
    for (char c : digits)
    {
        if (c == '-')
        {
            // Remembered and applied at the end, so the position of the sign does not matter.
            negative = true;
        }
        else if (c == '.')
        {
            decimal = true;
        }
        else if (!decimal)
        {
            // Rounds to float after each digit. For "16777217" the value goes from 1677721 to
            // 16777210, and adding 7 gives 16777217, which lies between two floats and becomes
            // 16777216.
            value = value * 10.0f + static_cast<float>(c - '0');
        }
        else
        {
            value = value + static_cast<float>(c - '0') * scale;
            // The scale is itself rounded at each step, so its error grows with the number of
            // decimals. Computing it in another way, for instance by division, could change the
            // last bit of the result.
            scale = scale * 0.1f;
        }
    }
    return negative ? -value : value;
}

TEST_F(JsonTest, NumbersRoundLikeTheStepwiseRule)
{
    const char* texts[] = {"16777217",    "16777219",    "1677721.5",         "123456789012345", "0.1",
                           "0.123456789", "-3.14159265", "99999999.99999999", "1234567.891",     "0.000001"};
    for (const char* text : texts)
    {
        Document doc(std::string(text) + "\n");
        ASSERT_TRUE(doc.Ok()) << text;
        const float expected = StepwiseNumber(text);
        // An exact comparison on purpose: these texts have more digits than a float holds, so a
        // parser that rounds the whole number once can differ in the last bit.
        EXPECT_EQ(doc.Root().ToFloat(), expected) << text;
    }
}

TEST_F(JsonTest, TrailingCommasAndEmptyContainers)
{
    Document empty("[]");
    ASSERT_TRUE(empty.Ok());
    EXPECT_TRUE(empty.Root().IsArray());
    EXPECT_EQ(empty.Root().GetSize(), 0);

    Document trailing("[1,\n2,\n]");
    ASSERT_TRUE(trailing.Ok());
    // The comma after the 2 adds no third element.
    EXPECT_EQ(trailing.Root().GetSize(), 2);

    Document object("{\"a\": \"x\",}");
    ASSERT_TRUE(object.Ok());
    EXPECT_EQ(object.Root().GetSize(), 1);
    EXPECT_TRUE(object.Root()["a"].Equals("x"));

    Document emptyObject("{}");
    ASSERT_TRUE(emptyObject.Ok());
    EXPECT_TRUE(emptyObject.Root().IsMap());

    // Only a closing bracket: no value at all.
    Document nothing("]");
    EXPECT_FALSE(nothing.Ok());
    // This failure comes without a reason, so callers must go by the result of the parse and not
    // by whether there is an error text.
    EXPECT_EQ(nothing.Error(), std::string());
    EXPECT_TRUE(nothing.Root().IsError());
    EXPECT_STREQ(nothing.Root().GetRawString(), "");
}

TEST_F(JsonTest, StringsEscapesAndLiterals)
{
    // Only the first letter of a literal is read; the next three or four bytes are skipped.
    Document doc("[\"a\\qb\", \"\\\"\\/\\\\\\b\\f\\n\\r\\t\", fxxxx, t   , nope, {\"k\":false}]");
    ASSERT_TRUE(doc.Ok()) << doc.Error();
    // The unknown escape \q is dropped together with its letter.
    EXPECT_STREQ(doc.Root()[0].GetRawString(), "ab");
    EXPECT_STREQ(doc.Root()[1].GetRawString(), "\"/\\\b\f\n\r\t");
    EXPECT_TRUE(doc.Root()[2].IsBool());
    // The argument is the default for values that are not booleans. Passing true shows that the
    // false was read from the text.
    EXPECT_FALSE(doc.Root()[2].ToBoolean(true));
    EXPECT_TRUE(doc.Root()[3].ToBoolean());
    EXPECT_TRUE(doc.Root()[4].IsNull());
    // A null renders as this word and not as "null".
    EXPECT_STREQ(doc.Root()[4].GetRawString(), "NullValue");
    EXPECT_TRUE(doc.Root()[5]["k"].Equals(false));
    // Parsed booleans are the shared objects themselves, so deleting a document must leave them
    // alive for other documents.
    EXPECT_EQ(&doc.Root()[2], Boolean::FalseValue);
}

TEST_F(JsonTest, ParseErrorIsReportedWithItsLine)
{
    Document blanks("   ");
    EXPECT_EQ(LogCapture::Lines(), std::vector<std::string>{"[VTR][I]Json parse error : @line 1\n\n"});
    // The root holds the same message as the log. The log line adds its prefix and one more line
    // feed.
    EXPECT_STREQ(blanks.Root().GetRawString(), "Json parse error : @line 1\n");

    // Drops the line that the first parse logged, because the comparison below is with the whole
    // list.
    LogCapture::Lines().clear();
    Document third("{\n\"a\": 1,\n\"b\": x}");
    EXPECT_FALSE(third.Ok());
    EXPECT_EQ(LogCapture::Lines(), std::vector<std::string>{"[VTR][I]Json parse error : @line 3\n\n"});
}

TEST_F(JsonTest, TheLineCounterDoesNotWrapAt32Bits)
{
    // A text of 2^31 line feeds would take gigabytes: start the count where 32 bits end.
    class LongDocument : public VantorJson
    {
    public:
        // The derived class is needed to reach the counter, which the public interface only lets
        // callers read.
        void StartAtLine(vtrInt64 lines) { _lineCount = lines; }
    };
    LongDocument json;
    json.StartAtLine(0x7ffffffe);
    const std::string text = "\n\n\n1,";
    vtrInt32 end = 0;
    // Calls the parser's inner step directly, so that the start line set above stays in force. The
    // value belongs to no document, which is why the test releases it itself at the end.
    Value* value = json.ParseValue(text.data(), static_cast<vtrInt32>(text.size()), 0, &end);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->ToFloat(), 1.0f);
    // Three line feeds take the count from 0x7ffffffe to 0x80000001, two past the largest signed
    // 32-bit number.
    EXPECT_EQ(json.GetLineCount(), 0x7ffffffeLL + 3);
    Value::ReleaseOwned(value);
}

TEST_F(JsonTest, LaterDuplicateKeyWinsInTheFirstPlace)
{
    Document doc("{\"a\": \"first\", \"b\": true, \"a\": [\"second\"]}");
    ASSERT_TRUE(doc.Ok());
    vtrVector<vtrString>& keys = doc.Root().GetKeys();
    // The third entry replaces the value of "a" and keeps its place, so the keys stay in the order
    // a, b.
    ASSERT_EQ(keys.GetSize(), 2);
    EXPECT_EQ(keys[0], vtrString("a"));
    EXPECT_EQ(keys[1], vtrString("b"));
    EXPECT_TRUE(doc.Root()["a"][0].Equals("second"));
}

TEST_F(JsonTest, KeyLookUpsByTextAndByString)
{
    Document doc("{\"a\": \"x\", \"b\": \"y\"}");
    ASSERT_TRUE(doc.Ok());
    Value& root = doc.Root();
    // This call builds the key list, and it has to come before the look-ups: the checks at the end
    // depend on a list that does not know "c".
    EXPECT_EQ(root.GetKeys().GetSize(), 2);

    // A missing key looked up by C string gives null and leaves the map as it is.
    EXPECT_TRUE(root["c"].IsNull());
    EXPECT_EQ(root.GetMap()->GetSize(), 2);

    EXPECT_TRUE(root[vtrString("c")].IsNull());
    EXPECT_EQ(root.GetMap()->GetSize(), 3); // the string look-up added an entry
    EXPECT_EQ(root.GetKeys().GetSize(), 2); // but the key list was built before
    // The size follows the key list and not the map, so it is still 2 while the map holds 3
    // entries.
    EXPECT_EQ(root.GetSize(), 2);
}

TEST_F(JsonTest, WrongTypesGiveTheSharedSentinels)
{
    Document doc("[\"s\", 2.5,\n[1,\n2\n]]");
    ASSERT_TRUE(doc.Ok());
    Value& number = doc.Root()[1];

    // A key look-up on a number gives the shared null value, while an index look-up on it, below,
    // gives the shared error value.
    Value& byKey = number["x"];
    EXPECT_EQ(&byKey, Value::NullValue);
    // The reason is stored in the shared value and not in the number, so it should be read before
    // another look-up can replace it.
    EXPECT_STREQ(Value::NullValue->GetRawString(), "Error:type mismatch");

    Value& byIndex = number[0];
    EXPECT_EQ(&byIndex, Value::ErrorValue);
    EXPECT_TRUE(byIndex.IsError());

    // The inner array has two elements, so index 2 is the first one past its end.
    Value& outOfRange = doc.Root()[2][2];
    EXPECT_TRUE(outOfRange.IsError());
    EXPECT_STREQ(outOfRange.GetRawString(), "Error:index out of bounds");
    EXPECT_TRUE(doc.Root()[-1].IsError());

    // On an array a key look-up gives the error value, unlike on a number, where it gives null.
    EXPECT_TRUE(doc.Root()["key"].IsError()); // key look-up on an array
    EXPECT_TRUE(doc.Root()[vtrString("key")].IsError());

    // Chains of look-ups need no checks.
    EXPECT_TRUE(doc.Root()[0]["a"]["b"][3].IsError());
    EXPECT_EQ(number.ToInt(), 2);
    // A value that is no array still has an empty list to loop over, but a value that is no map
    // gives a null pointer that callers must check.
    EXPECT_EQ(number.GetVector()->GetSize(), 0);
    EXPECT_EQ(number.GetMap(), nullptr);
    EXPECT_EQ(number.GetKeys().GetSize(), 0);
    // A string does not convert to a number, even partly, so the default passed in comes back.
    EXPECT_EQ(doc.Root()[0].ToFloat(7.0f), 7.0f);
}

TEST_F(JsonTest, ValuesRenderAsText)
{
    Document doc("{\"n\": 1.5,\n\"l\": [true,\nnull],\n\"m\": {\"s\": \"t\"}}");
    ASSERT_TRUE(doc.Ok()) << doc.Error();
    EXPECT_STREQ(doc.Root()["n"].GetRawString(), "1.500000");
    // A nested container ends its own text with a line feed and the outer one adds another, which
    // makes the blank lines. Inner lines get a single tab, however deep they are.
    EXPECT_EQ(std::string(doc.Root().GetRawString()),
              "{\n\tn : 1.500000\n\tl : [\n\ttrue\n\tNullValue\n]\n\n\tm : {\n\ts : t\n}\n\n}\n");
}

TEST_F(JsonTest, RenderingsStayPerValueAndIndentOnlyTheOuterLevel)
{
    Document doc("[1,\n2.5,\n{\"k\": [true,\nnull]},\n\"t\",\nnull]");
    ASSERT_TRUE(doc.Ok()) << doc.Error();
    Value& root = doc.Root();
    // Both pointers are held before either is compared. With one buffer shared by all values, the
    // second rendering would overwrite the first.
    const char* one = root[0].GetRawString();
    const char* twoAndAHalf = root[1].GetRawString();
    EXPECT_STREQ(one, "1.000000"); // each value keeps its own rendering
    EXPECT_STREQ(twoAndAHalf, "2.500000");

    // The indent appears on the outer brackets and in front of each element, but not on the
    // further lines of the nested map.
    const vtrString indent("> ");
    EXPECT_EQ(std::string(root.GetString("", indent).GetRawString()),
              "> [\n> \t1.000000\n> \t2.500000\n> \t{\n\tk : [\n\ttrue\n\tNullValue\n]\n\n}\n\n> \tt\n"
              "> \tNullValue\n> ]\n");
    // Rendering the outer value again, with its last rendering as the indent.
    const std::string first = root.GetRawString();
    // The indent is the root's own last rendering, which this call is about to replace, so the old
    // text must stay readable until the new one is built. The copy in first is needed for the same
    // reason.
    const std::string again = root.GetString("", root.GetString()).GetRawString();
    // The new text starts with the indent and then the opening bracket with its line feed, hence
    // the 2 extra characters.
    EXPECT_EQ(again.substr(0, first.size() + 2), first + "[\n");

    // A parsed null takes an error text like the shared one; other nulls keep theirs.
    EXPECT_EQ(root[4].SetError("custom"), Value::NullValue);
    EXPECT_STREQ(root[4].GetRawString(), "custom");
    EXPECT_STREQ(root[2]["k"][1].GetRawString(), "NullValue");
    EXPECT_TRUE(root[3].Equals("t"));
}

TEST_F(JsonTest, RenderingAContainerKeepsNoBufferPerElement)
{
    std::string text = "[\n";
    for (int i = 0; i < 1000; ++i)
    {
        text += std::to_string(i) + ",\n";
    }
    Document doc(text + "]");
    ASSERT_TRUE(doc.Ok());
    // Both counters are read after parsing, so that the differences below contain the rendering
    // alone.
    const size_t before = Held();
    const size_t allocations = _allocator.Allocations();
    // "[\n", then "\t" + "%f" + "\n" per number (2890 digits in all), then "]\n".
    EXPECT_EQ(std::string(doc.Root().GetRawString()).size(), 4u + 1000u * 9u + 2890u);
    // The outer buffer and its text, and the list of buffers: not one string per number,
    // and the growing text doubles instead of being copied for every element.
    EXPECT_LE(Held() - before, 3u);
    // Doubling even from a single byte reaches 16,384 in 14 steps, which is enough for the text
    // and leaves some room under the limit.
    EXPECT_LE(_allocator.Allocations() - allocations, 20u);
}

TEST_F(JsonTest, FloatToIntSaturates)
{
    Document huge(std::string(60, '9') + "\n");
    ASSERT_TRUE(huge.Ok());
    // Sixty nines are far beyond the int range, where a plain cast from float is undefined, so the
    // conversion has to clamp first.
    EXPECT_EQ(huge.Root().ToInt(), 2147483647);
    Document negative("-" + std::string(60, '9') + "\n");
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int cannot
    // be written as a negated literal.
    EXPECT_EQ(negative.Root().ToInt(), -2147483647 - 1);
    Document truncated("-2.9\n");
    // In range, the fraction is cut off towards zero: -2.9 gives -2 and not -3.
    EXPECT_EQ(truncated.Root().ToInt(), -2);
}

TEST_F(JsonTest, NestingBeyondTheLimitIsAnError)
{
    const int limit = VantorJsonMaxNestingDepth;
    // Exactly the limit is still allowed, and one level more is refused.
    Document deepest(std::string(limit, '[') + std::string(limit, ']'));
    EXPECT_TRUE(deepest.Ok()) << deepest.Error();

    Document tooDeep(std::string(limit + 1, '[') + std::string(limit + 1, ']'));
    EXPECT_FALSE(tooDeep.Ok());
    EXPECT_STREQ(tooDeep.Error(), "nesting too deep");

    std::string objects;
    // Runs to the limit inclusive, which opens one object too many. The text is never closed, yet
    // the reason is the depth, so the check happens on opening a level and before the end of the
    // text is reached.
    for (int i = 0; i <= limit; ++i)
    {
        objects += "{\"k\":";
    }
    Document tooDeepObjects(objects);
    EXPECT_STREQ(tooDeepObjects.Error(), "nesting too deep");
}

TEST_F(JsonTest, CreateGivesNullForBrokenTextAndTheHolderSaysSo)
{
    const std::string good = "{\"Version\": 3,\n\"Name\": \"m\"}";
    VantorJson* json = Create(good);
    ASSERT_NE(json, nullptr);
    EXPECT_TRUE(json->GetRoot()["Name"].Equals("m"));
    VantorJson::Delete(json);
    // Deleting null is allowed and does nothing, so callers need no check after a failed Create.
    VantorJson::Delete(nullptr);

    EXPECT_EQ(Create("{\"a\":"), nullptr);

    class Reader : public VantorJsonHolder
    {
    public:
        // The holder's create and delete calls are wrapped in a constructor and destructor, so the
        // document is released even when an assertion leaves the test early.
        Reader(const std::string& text)
        {
            CreateVantorJson(reinterpret_cast<const vtrByte*>(text.data()),
                             static_cast<vtrUint32>(text.size()));
        }
        ~Reader() override { DeleteVantorJson(); }
    };

    LogCapture::Lines().clear();
    Reader broken("[1x]");
    EXPECT_FALSE(broken.IsValid());
    ASSERT_FALSE(LogCapture::Lines().empty());
    // The parser logs its own error line too, so just the last line is compared here.
    EXPECT_EQ(LogCapture::Lines().back(), "[VTR][E][VantorJsonHolder] Invalid Json document.\n");
    Reader valid(good);
    EXPECT_TRUE(valid.IsValid());

    VantorJson nullBuffer;
    // A null buffer is refused with a reason whatever length comes with it, before any byte is
    // read.
    EXPECT_FALSE(nullBuffer.ParseBytes(nullptr, 10));
    EXPECT_STREQ(nullBuffer.GetParseError(), "buffer is null");
}
