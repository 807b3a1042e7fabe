#include "relay/common/BaseCharString.h"
#include "relay/common/CharacterConverters.h"
#include "relay/common/JString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Relay::Common;
using Helpers::ANSIConverter;
using Helpers::UTF8Converter;

namespace
{
std::wstring wide(const JString& text)
{
    return std::wstring(text.cstr(), text.length());
}
} // namespace

TEST(JString, CapacityIsExact)
{
    JString abc(L"abc");
    EXPECT_EQ(abc.length(), 3u);
    EXPECT_EQ(abc.capacity(), 3u);
    abc += L"d";
    EXPECT_EQ(abc.capacity(), 4u);
    abc = L"x";
    EXPECT_EQ(abc.capacity(), 4u);
    EXPECT_EQ(abc.length(), 1u);
    EXPECT_EQ(abc.cstr()[1], 0);

    JString five(5u);
    EXPECT_EQ(five.length(), 0u);
    EXPECT_EQ(five.capacity(), 5u);
    JString zero(0u);
    const wchar_t* before = zero.cstr();
    zero = L"";
    EXPECT_NE(zero.cstr(), before); // capacity 0: a new one-character buffer
    EXPECT_EQ(zero.capacity(), 0u);

    JString copy(JString(L"abcdef").substring(0, 2));
    EXPECT_EQ(copy.capacity(), 2u);
    EXPECT_EQ(JString(L"abcdef", 2), JString(L"ab"));
    EXPECT_EQ(JString(static_cast<const wchar_t*>(nullptr)).length(), 0u);
    JString fromNull(L"q");
    fromNull = static_cast<const char*>(nullptr);
    EXPECT_EQ(fromNull.length(), 0u);

    JString self(L"ab");
    self += self;
    EXPECT_EQ(wide(self), L"abab");
    self = self;
    EXPECT_EQ(wide(self), L"abab");
    JString part(L"hello");
    part.setFromUnicodeCharacters(part.cstr() + 1, 3);
    EXPECT_EQ(wide(part), L"ell");
}

TEST(JString, QueriesTable)
{
    const JString abcdef(L"abcdef"), abcab(L"abcab"), abc(L"abc");
    const struct
    {
        const char* what;
        std::wstring got, expected;
    } texts[] = {
        {"substring(3, 1)", wide(abcdef.substring(3, 1)), L"bc"},
        {"substring(2, 7)", wide(abcdef.substring(2, 7)), L""},
        {"substring(6)", wide(abcdef.substring(6)), L""},
        {"substring(2)", wide(abcdef.substring(2)), L"cdef"},
        {"deleteChars(1, 2)", wide(abcdef.deleteChars(1, 2)), L"adef"},
        {"deleteChars(0, 2)", wide(abcdef.deleteChars(0, 2)), L"cdef"},
        {"deleteChars(4, 3)", wide(abcdef.deleteChars(4, 3)), L""},
        {"deleteChars(7, 0)", wide(abcdef.deleteChars(7, 0)), L""},
        {"replace aa by a", wide(JString(L"aaaa").replace(JString(L"aa"), JString(L"a"))), L"aa"},
        {"replace x by yy", wide(JString(L"axbx").replace(JString(L"x"), JString(L"yy"))), L"ayybyy"},
        {"replace empty", wide(abc.replace(JString(), JString(L"z"))), L"abc"},
        {"replace char", wide(abcab.replace('a', 'z')), L"zbczb"},
        {"replace wide char", wide(abcab.replace(L'b', L'\u00e9')), L"a\u00e9ca\u00e9"},
        {"toUpperCase", wide(JString(L"stra\u00dfe \u00e9t\u00e9").toUpperCase()),
         L"STRA\u00dfE \u00e9T\u00e9"},
        {"toLowerCase", wide(JString(L"AbC\u00c9").toLowerCase()), L"abc\u00c9"},
        {"trim", wide(JString(L" a b  ").trim()), L" a b"},
        {"trim blanks only", wide(JString(L"   ").trim()), L""},
        {"concat", wide(JString(L"a") + JString(L"b") + 5 + L"c"), L"ab5c"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.got, t.expected) << t.what;

    const struct
    {
        const char* what;
        int got, expected;
    } indexes[] = {
        {"indexOf c from 9", abc.indexOf(L'c', 9u), -1},
        {"indexOf c", abc.indexOf(L'c'), 2},
        {"indexOf char c", abc.indexOf('c'), 2},
        {"indexOf char 0xE9", JString(L"\u00e9").indexOf(static_cast<char>(0xE9)), -1},
        {"indexOf in empty", JString().indexOf(L'a'), -1},
        {"indexOf ab from 1", abcab.indexOf(JString(L"ab"), 1u), 3},
        {"indexOf empty from 2", abcab.indexOf(JString(), 2u), 2},
        {"indexOf empty in empty", JString().indexOf(JString()), -1},
        {"lastIndexOf ab", abcab.lastIndexOf(JString(L"ab")), 3},
        {"lastIndexOf ab from 2", abcab.lastIndexOf(JString(L"ab"), 2u), 0},
        {"lastIndexOf abc from 1", abcab.lastIndexOf(JString(L"abc"), 1u), -1},
        {"lastIndexOf longer", abc.lastIndexOf(JString(L"abcd")), -1},
        {"lastIndexOf empty", abc.lastIndexOf(JString()), -1},
        {"lastIndexOf b", abcab.lastIndexOf(L'b'), 4},
        {"lastIndexOf b from 3", abcab.lastIndexOf(L'b', 3u), 1},
        {"lastIndexOf b from 5", abcab.lastIndexOf(L'b', 5u), -1},
        {"lastIndexOf char a", abcab.lastIndexOf('a'), 3},
        {"toInt", JString(L"  42abc").toInt(), 42},
        {"toInt negative", JString(L"-17").toInt(), -17},
        {"toInt letters", JString(L"abc").toInt(), 0},
        {"compare prefix", JString(L"ab").compareTo(JString(L"abc")) < 0, 1},
        {"compare signed", JString(L"\U0010FFFF").compareTo(JString(L"a")) > 0, 1},
    };
    for (const auto& t : indexes)
        EXPECT_EQ(t.got, t.expected) << t.what;

    EXPECT_TRUE(abcdef.startsWith(JString(L"abc")));
    EXPECT_FALSE(abc.startsWith(JString(L"abcd")));
    EXPECT_TRUE(abcdef.startsWith(JString(L"cd"), 2));
    EXPECT_FALSE(abcdef.startsWith(JString(L"ef"), 5));
    EXPECT_FALSE(abcdef.startsWith(JString(L"a"), 0xFFFFFFFFu));
    EXPECT_TRUE(abcdef.endsWith(JString(L"def")));
    EXPECT_FALSE(abc.endsWith(JString(L"zabc")));
    EXPECT_TRUE(JString(L"ABC").equalsIgnoreCase(JString(L"abc")));
    EXPECT_FALSE(JString(L"\u00c9").equalsIgnoreCase(JString(L"\u00e9")));
    EXPECT_TRUE(JString(L"a") < JString(L"b"));
    EXPECT_TRUE(JString(L"b") >= JString(L"b"));
}

TEST(JString, NumberTexts)
{
    JString s;
    const struct
    {
        const char* what;
        std::wstring got, expected;
    } cases[] = {
        {"signed char", wide(s = static_cast<signed char>(-128)), L"-128"},
        {"unsigned char", wide(s = static_cast<unsigned char>(255)), L"255"},
        {"char", wide(s = 'A'), L"A"},
        {"wchar_t", wide(s = L'\u20ac'), L"\u20ac"},
        {"short", wide(s = static_cast<short>(SHRT_MIN)), L"-32768"},
        {"unsigned short", wide(s = static_cast<unsigned short>(65535)), L"65535"},
        {"int", wide(s = INT_MIN), L"-2147483648"},
        {"unsigned", wide(s = UINT_MAX), L"4294967295"},
        {"long", wide(s = LONG_MAX), L"9223372036854775807"},
        {"long min", wide(s = LONG_MIN), L"-9223372036854775808"},
        {"unsigned long long", wide(s = ULLONG_MAX), L"18446744073709551615"},
        {"long long", wide(s = LLONG_MIN), L"-9223372036854775808"},
        {"float", wide(s = 1.5f), L"1.500000"},
        {"double", wide(s = -0.25), L"-0.250000"},
        {"long double", wide(s = 2.0L), L"2.000000"},
        {"bool", wide(s = true), L"true"},
        {"bool false", wide(s = false), L"false"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    s = 1.7976931348623157e308;
    EXPECT_EQ(s.length(), 309u + 7u); // every digit of the largest double
    s = -3.4028234663852886e38f;
    EXPECT_EQ(s.length(), 1u + 39u + 7u);

    JString quoted;
    JString(L"abc").toString(quoted);
    EXPECT_EQ(wide(quoted), L"\"abc\"");
    EXPECT_EQ(wide(JString(L"abc").toString(true)), L"\"abc\"");
}

TEST(UTF8String, SizesAndRoundTrip)
{
    const JString text(L"\u00e9\u20ac\U0001D11E");
    const UTF8String utf8(text);
    EXPECT_EQ(utf8.length(), 3u);
    EXPECT_EQ(utf8.size(), 9u);
    EXPECT_EQ(UTF8String::size(text), 9u);
    EXPECT_EQ(std::string(utf8.cstr()), "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E");
    EXPECT_EQ(utf8.JStringRepresentation(), text);
    EXPECT_EQ(JString(utf8), text);
    EXPECT_EQ(JString("\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"), text);
    UTF8String copy;
    copy = utf8;
    EXPECT_EQ(copy.size(), 9u);
    copy = copy.cstr();
    EXPECT_EQ(copy.size(), 9u);

    const char* bytes = "a\xC3\xA9\xE2\x82\xAC";
    EXPECT_EQ(UTF8String::lenForSize(bytes, 6), 3u);
    EXPECT_EQ(UTF8String::sizeForLen(bytes, 2), 3u);
    EXPECT_EQ(UTF8String::sizeForLen(bytes, 9), 6u); // stops at the terminator
    EXPECT_EQ(UTF8String::bytesPerChar('\x80'), 0u);
    EXPECT_EQ(UTF8String::bytesPerChar('\xF0'), 4u);
    // A continuation byte in lead position: one last character for lenForSize, none for the count.
    EXPECT_EQ(UTF8String::lenForSize("a\x80zz", 4), 2u);
    EXPECT_EQ(UTF8String::countOfWideCharsForSize("a\x80zz", 4), 1u);
    EXPECT_EQ(UTF8String::sizeForLen("a\x80zz", 3), 1u);
}

TEST(UTF8String, MalformedBytesBecomeReplacementCharacters)
{
    const struct
    {
        const char* what;
        std::string bytes;
        std::wstring decoded;
    } cases[] = {
        {"stray continuation",
         "a\x80"
         "b",
         L"a\ufffdb"},
        {"two stray continuations", "\xBF\xBF", L"\ufffd\ufffd"},
        {"overlong slash",
         "\xC0\xAF"
         "x",
         L"\ufffdx"},
        {"overlong three bytes", "\xE0\x80\xAF", L"\ufffd"},
        {"surrogate", "\xED\xA0\x80z", L"\ufffdz"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", L"\ufffd"},
        {"lead F8", "\xF8\x88\x80\x80", L"\ufffd"},
        {"cut sequence", "ok\xE2\x82", L"ok\ufffd"},
        {"bad continuation", "\xE2\x28\xA1!", L"\ufffd!"},
        {"embedded zero", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        JString text;
        text.setFromUTF8Characters(c.bytes.data(), static_cast<unsigned int>(c.bytes.size()));
        EXPECT_EQ(wide(text), c.decoded);
        EXPECT_EQ(text.cstr()[text.length()], 0);
        // A destination sized one short still stays within bounds and terminated.
        wchar_t small[3] = {L'#', L'#', L'#'};
        UTF8Converter::UTF82Unicode(c.bytes.data(), static_cast<unsigned int>(c.bytes.size()) + 1, small, 2);
        EXPECT_EQ(small[1], 0);
        EXPECT_EQ(small[2], L'#');
    }

    // Wide values that are no Unicode scalar value are written as U+FFFD.
    const wchar_t bad[] = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000),
                           static_cast<wchar_t>(-1), 0};
    const JString badText(bad, 3);
    const UTF8String encoded(badText);
    EXPECT_EQ(encoded.size(), 9u);
    EXPECT_EQ(std::string(encoded.cstr()), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // A character that would not fit whole is left out.
    char dst[4] = {'#', '#', '#', '#'};
    UTF8Converter::Unicode2UTF8(L"a\u20ac", 3, dst, 3);
    EXPECT_EQ(std::string(dst), "a");
    EXPECT_EQ(dst[3], '#');
}

TEST(ANSIString, Windows1252StopsAtTheFirstUnmappableCharacter)
{
    const ANSIString euro(JString(L"a\u00e9\u20ac"));
    EXPECT_EQ(std::string(euro.cstr()), "a\xE9\x80");
    EXPECT_EQ(euro.size(), 3u);
    EXPECT_EQ(euro.JStringRepresentation(), JString(L"a\u00e9\u20ac"));

    const ANSIString stopped(JString(L"a\u4e2d"
                                     L"b"));
    EXPECT_EQ(std::string(stopped.cstr()), "a");
    EXPECT_EQ(stopped.length(), 3u);
    EXPECT_EQ(stopped.JStringRepresentation(), JString(L"a"));

    // Every byte decodes, and the table maps back to the same byte.
    for (int byte = 1; byte < 256; ++byte)
    {
        const char one[2] = {static_cast<char>(byte), 0};
        JString decoded;
        decoded.setFromANSICharacters(one, 1);
        ASSERT_EQ(decoded.length(), 1u);
        EXPECT_EQ(static_cast<unsigned char>(decoded.ANSIRepresentation().cstr()[0]), byte) << byte;
    }
    char dst[2] = {'#', '#'};
    ANSIConverter::Unicode2ANSI(L"xyz", 4, dst, 2);
    EXPECT_EQ(std::string(dst, 2), std::string("x\0", 2));
}

TEST(ASCIIString, KeepsTheLowByte)
{
    const ASCIIString ascii(JString(L"Az\u0141"));
    EXPECT_EQ(ascii.length(), 3u);
    EXPECT_EQ(static_cast<unsigned char>(ascii.cstr()[2]), 0x41);
    EXPECT_EQ(ASCIIString("port").JStringRepresentation(), JString(L"port"));
    JString text;
    ascii.toString(text);
    EXPECT_EQ(text, JString(L"AzA"));
}
