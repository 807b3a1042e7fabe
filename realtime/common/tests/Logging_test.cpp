/*
 * Checks how types name and print themselves, how JTime orders and calculates across the 32-bit
 * wrap, and how the logger filters, formats and cuts its lines. The logger tests mostly build
 * their own Logger and attach a LogCapture, then compare the delivered line character by
 * character. To look at one field they switch the others off through LogFormatOptions. Only the
 * declarations of the container types are needed, because just their names are examined.
 */
#include "relay/common/Base.h"
#include "relay/common/JTime.h"
#include "relay/common/Logger.h"
#include "relay/common/TypeName.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <thread>
#include <typeinfo>

using namespace Relay::Common;
using RelayTest::LogCapture;

namespace Relay::Common
{
// These stay incomplete; typeid cannot be applied to an incomplete class, which is why the table
// below goes through pointers.
template <typename T> class JVector;
template <typename K, typename V> class Dictionary;
class Object;
} // namespace Relay::Common

namespace
{
// Has no toString() of its own, so the default text, its name in braces, is what gets tested.
class Sample : public ToStringDefaultImplementation
{
};

// The using-declaration keeps the inherited overloads visible, which the override would otherwise
// hide; toString(true) below needs them.
class Printable : public Base
{
public:
    using ToString::toString;
    JString& toString(JString& text, bool withTypes) const override
    {
        return text += withTypes ? L"typed" : L"plain";
    }
};

std::wstring wide(const JString& text)
{
    return std::wstring(text.cstr(), text.length());
}
} // namespace

// A pointer argument such as JString* comes out as JString[], and a text that is no mangled name
// only loses its blanks.
TEST(TypeName, CutsScopesAndSpellsPointersAsArrays)
{
    // The pointer's mangled name less its leading 'P' names the (incomplete) class itself.
    const struct
    {
        const char* mangled;
        const wchar_t* expected;
    } cases[] = {
        {typeid(JString).name(), L"JString"},
        {typeid(JVector<JString*>*).name() + 1, L"JVector<JString[]>"},
        {typeid(Dictionary<unsigned char, Object>*).name() + 1, L"Dictionary<uchar,Object>"},
        {typeid(Dictionary<JString, JVector<unsigned char>>*).name() + 1,
         L"Dictionary<JString,JVector<uchar>>"},
        {typeid(int).name(), L"int"},
        {"not a mangled name", L"notamangledname"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wide(Helpers::TypeName::cut(c.mangled)), c.expected) << c.mangled;
}

TEST(ToString, RootsDescribeThemselves)
{
    EXPECT_EQ(wide(JString(L"x").typeToString()), L"(JString)");
    EXPECT_EQ(wide(Sample().toString()), L"{Sample}");
    const Printable printable;
    EXPECT_EQ(wide(printable.toString(true)), L"typed");
    EXPECT_EQ(wide(printable.typeToString()), L"(Printable)");
    EXPECT_EQ(std::wstring(ToString::RL_STR_LONGLONG), L"longlong");
    EXPECT_EQ(std::wstring(ToString::RL_STR_UCHAR), L"uchar");
    // Reads the shared logger's starting level, so it holds only while nothing has changed that
    // level before.
    EXPECT_EQ(Base::mLogger.getDebugOutputLevel(), DebugLevel::WARNINGS);
}

// Order follows the wrapped difference, so it means something only for times less than a day
// apart. At a distance of exactly 86400000 ms both "<" checks are true and both ">" checks false;
// one millisecond less does not count as overflowed.
TEST(JTime, OrdersWithinOneDayAcrossTheWrap)
{
    const JTime nearMax(INT_MAX - 647), nearMin(INT_MIN + 648);
    const struct
    {
        const char* what;
        bool got, expected;
    } cases[] = {
        {"10 < 5", JTime(10) < JTime(5), false},
        {"5 < 10", JTime(5) < JTime(10), true},
        {"5 <= 5", JTime(5) <= JTime(5), true},
        {"5 >= 5", JTime(5) >= JTime(5), true},
        {"5 > 5", JTime(5) > JTime(5), false},
        {"across the wrap <", nearMax < nearMin, true},
        {"across the wrap >", nearMin > nearMax, true},
        {"across the wrap reversed", nearMin < nearMax, false},
        {"0 < one day", JTime(0) < JTime(86400000), true},
        {"one day < 0", JTime(86400000) < JTime(0), true},
        {"0 > one day", JTime(0) > JTime(86400000), false},
        {"one day > 0", JTime(86400000) > JTime(0), false},
        {"overflowed one day", JTime(0).overflowed(JTime(86400000)), true},
        {"not overflowed", JTime(0).overflowed(JTime(86399999)), false},
        {"int on the right", JTime(5) < 10, true},
        {"int on the left", 10 > JTime(5), true},
        {"equal to int", JTime(7) == 7, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;

    // 647 steps reach INT_MAX, one more wraps to INT_MIN, and 648 follow: 1296 in all.
    EXPECT_EQ(static_cast<int>(nearMin - nearMax), 1296);
    // The sum must wrap, not overflow as a signed int, which would be undefined behaviour.
    EXPECT_EQ(static_cast<int>(JTime(INT_MAX) + 1), INT_MIN);
    EXPECT_EQ(static_cast<int>(INT_MIN - JTime(1)), INT_MAX);
    int value = INT_MAX;
    // The operators with a plain int on the left wrap as well: INT_MAX plus 2 is INT_MIN + 1.
    value += JTime(2);
    EXPECT_EQ(value, INT_MIN + 1);
    value -= JTime(2);
    EXPECT_EQ(value, INT_MAX);
    JTime t(3);
    t += JTime(4);
    t -= 10;
    EXPECT_EQ(wide(t.toString()), L"-3");
}

TEST(JTime, ClockAdvancesInWrappingMilliseconds)
{
    const int before = getTimeUnix();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int after = getTimeUnix();
    // Taken in 32-bit unsigned arithmetic, the difference holds across the wrap.
    const uint32_t elapsed = static_cast<uint32_t>(after) - static_cast<uint32_t>(before);
    // The lower bound grants one millisecond less than the sleep; the upper one is wide, so a busy
    // machine does not fail the test.
    EXPECT_GE(elapsed, 99u);
    EXPECT_LT(elapsed, 60000u);
    EXPECT_TRUE(JTime(after) > JTime(before));
}

TEST(Logger, LevelsDecideWhatIsDelivered)
{
    Logger logger(DebugLevel::WARNINGS);
    // Declared after the logger so that it is destroyed first: its destructor still calls
    // setListener() on that logger.
    LogCapture capture(logger);
    for (int level = 0; level <= 4; ++level)
        logger.log(level, L"f", L"g", true, 1, L"m%d", level);
    // Lower numbers are more severe: at WARNINGS, which is 2, levels 0, 1 and 2 pass and 3 and 4
    // are dropped.
    ASSERT_EQ(capture.lines.size(), 3u);
    EXPECT_EQ(capture.levels, (std::vector<int>{0, 1, 2}));
    // A level out of range is refused and the old one stays in force.
    EXPECT_FALSE(logger.setDebugOutputLevel(5));
    EXPECT_EQ(logger.getDebugOutputLevel(), 2);
    // -1 is accepted and silences even level 0, so the count stays at 3 below.
    EXPECT_TRUE(logger.setDebugOutputLevel(-1));
    for (int level = 0; level <= 4; ++level)
        logger.log(level, L"f", L"g", true, 1, L"m");
    EXPECT_EQ(capture.lines.size(), 3u);

    // Without a listener nothing is delivered (and nothing fails).
    Logger silent(DebugLevel::ALL);
    silent.log(0, L"f", L"g", true, 1, L"dropped");
}

TEST(Logger, LineFieldsAndTheirWidths)
{
    Logger logger(DebugLevel::ALL);
    LogCapture capture(logger);
    logger.log(DebugLevel::ERRORS, L"/a/b/PeerBase", L"connect", true, 42, L"x");
    ASSERT_EQ(capture.lines.size(), 1u);
    const std::wstring line = capture.lines[0];
    // 2026-03-01 14:05:09,004211 and a blank
    ASSERT_GT(line.size(), 27u);
    EXPECT_EQ(line[4], L'-');
    EXPECT_EQ(line[10], L' ');
    EXPECT_EQ(line[19], L',');
    EXPECT_EQ(line[26], L' ');
    // Fields are padded and then followed by one blank: level to 7, file to 30 (8 + 22), function
    // with brackets to 60 (9 + 51), line to 5 (2 + 3). The directories of the path are cut off.
    const std::wstring expected = std::wstring(L"ERROR") + std::wstring(2, L' ') + L" " + L"PeerBase" +
                                  std::wstring(22, L' ') + L" " + L"connect()" + std::wstring(51, L' ') +
                                  L" " + L"42" + std::wstring(3, L' ') + L" " + L"x";
    EXPECT_EQ(line.substr(27), expected);

    LogFormatOptions bare;
    bare.setAddDateTime(false).setAddLevel(false).setAddFunction(false).setAddLine(false);
    logger.setFormatOptions(bare);
    // The last '/' decides where to cut, and '\' counts only when there is no '/', so a/b\c keeps
    // b\c. A single separator at the very start is not cut.
    const struct
    {
        const wchar_t* path;
        const wchar_t* shown;
    } paths[] = {
        {L"C:\\src\\Peer", L"Peer"}, {L"/Peer", L"/Peer"}, {L"a/b\\c", L"b\\c"}, {L"plain", L"plain"}};
    for (const auto& p : paths)
    {
        logger.log(1, p.path, L"f", true, 1, L"");
        EXPECT_EQ(capture.lines.back(),
                  std::wstring(p.shown) + std::wstring(30 - wcslen(p.shown), L' ') + L" ")
            << p.path;
    }

    LogFormatOptions functionOnly;
    functionOnly.setAddDateTime(false).setAddLevel(false).setAddFile(false).setAddLine(false);
    // The limit counts the scopes kept in front of the function name: 1 leaves C::f, 0 leaves f,
    // and the largest unsigned value must keep them all without wrapping.
    const struct
    {
        unsigned int limit;
        bool brackets;
        const wchar_t* shown;
    } functions[] = {{1, true, L"C::f()"}, {0, false, L"f"}, {0xFFFFFFFFu, true, L"A::B::C::f()"}};
    for (const auto& f : functions)
    {
        functionOnly.setMaxNumberOfNamespaces(f.limit);
        logger.setFormatOptions(functionOnly);
        logger.log(1, L"x", L"A::B::C::f", f.brackets, 1, L"|");
        EXPECT_EQ(capture.lines.back(),
                  std::wstring(f.shown) + std::wstring(60 - wcslen(f.shown), L' ') + L" |");
    }

    // Level names, the unknown one among them.
    LogFormatOptions levelOnly;
    levelOnly.setAddDateTime(false).setAddFile(false).setAddFunction(false).setAddLine(false);
    logger.setFormatOptions(levelOnly);
    // A negative level still passes the filter but has no name. UNKNOWN fills the width of 7
    // exactly, while DEBUG gets two blanks of padding and the separator.
    logger.log(-3, L"x", L"f", true, 1, L"");
    EXPECT_EQ(capture.lines.back(), L"UNKNOWN ");
    logger.log(4, L"x", L"f", true, 1, L"");
    EXPECT_EQ(capture.lines.back(), L"DEBUG   ");
}

TEST(Logger, LongMessagesGrowTheBufferAndTheLongestAreCut)
{
    Logger logger(DebugLevel::ALL);
    // With every field off, the delivered line is the message alone and its length can be compared
    // directly.
    logger.setFormatOptions(LogFormatOptions()
                                .setAddDateTime(false)
                                .setAddLevel(false)
                                .setAddFile(false)
                                .setAddFunction(false)
                                .setAddLine(false));
    LogCapture capture(logger);
    const std::wstring longText(5000, L'y');
    logger.log(1, L"f", L"g", true, 1, L"%ls!", longText.c_str());
    ASSERT_EQ(capture.lines.size(), 1u);
    // The closing '!' shows that the message was kept to its very end after the buffer grew.
    EXPECT_EQ(capture.lines[0], longText + L"!");

    const std::wstring hugeText(100000, L'z');
    logger.log(1, L"f", L"g", true, 1, L"%ls", hugeText.c_str());
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_EQ(capture.lines[1].size(), Logger::MAX_MESSAGE_LENGTH - 1);
    // Nothing but 'z' up to the cut, so no stray characters from the buffer got in.
    EXPECT_EQ(capture.lines[1].find_first_not_of(L'z'), std::wstring::npos);
}

TEST(Logger, PaddingCountsUTF8Bytes)
{
    EXPECT_EQ(wide(Logger::padString(JString(L"ab"), 5)), L"ab   ");
    // Width 4 less two bytes leaves two blanks; counting characters would give three.
    EXPECT_EQ(wide(Logger::padString(JString(L"\u00e9"), 4)), L"\u00e9  "); // two bytes
    // A text longer than the width is returned whole, not cut.
    EXPECT_EQ(wide(Logger::padString(JString(L"toolong"), 3)), L"toolong");
}

TEST(Logger, TextsAndComparison)
{
    Logger a(3), b(3);
    EXPECT_TRUE(a == b);
    LogCapture capture(a);
    // The listener takes part in the comparison: equality is lost when only one logger has it and
    // returns once both share it.
    EXPECT_TRUE(a != b);
    b.setListener(capture);
    EXPECT_TRUE(a == b);
    b.setFormatOptions(LogFormatOptions().setAddLine(false));
    EXPECT_TRUE(a != b);
    // The text leaves out the limit on namespaces, though the comparison below does take it into
    // account.
    EXPECT_EQ(wide(a.toString()),
              L"{debugLevel: 3, formatOptions: {addTime: true, addLevel: true, addFile: true, "
              L"addFunction: true, addLine: true}}");
    EXPECT_EQ(LogFormatOptions().setMaxNumberOfNamespaces(2), LogFormatOptions().setMaxNumberOfNamespaces(2));
    EXPECT_NE(LogFormatOptions().setMaxNumberOfNamespaces(2), LogFormatOptions());
}
