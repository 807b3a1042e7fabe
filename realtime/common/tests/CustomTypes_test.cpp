/*
 * Exercises the static registry functions of CustomTypeBase with CustomPoint, first for codes
 * nobody registered, then for a registered type, then for repeated registration. The fixture
 * captures the shared logger's lines, because the functions report an unknown code by logging and
 * returning an empty answer. Registrations outlive a test, so the fixture removes them when it is
 * destroyed.
 */
#include "relay/common/CustomTypeBase.h"

#include "CustomPoint.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

using namespace Relay::Common;
using RelayTest::CustomPoint;
using RelayTest::LogCapture;

namespace
{
class CustomTypes : public ::testing::Test
{
protected:
    CustomTypes() : capture(Base::mLogger) {}
    ~CustomTypes() override
    {
        // The body of the destructor runs before the member capture is destroyed, so a line logged
        // for a code that is not registered still goes to the capture.
        CustomTypeBase::destructClass(CustomPoint::CODE);
        CustomTypeBase::destructClass(9);
    }
    size_t linesWith(const std::wstring& part) const
    {
        size_t n = 0;
        for (const std::wstring& line : capture.lines)
            n += line.find(part) != std::wstring::npos;
        return n;
    }
    LogCapture capture;
};
} // namespace

TEST_F(CustomTypes, UnregisteredCodesAnswerEmptyAndLogEachCall)
{
    const unsigned char unregistered[] = {5, 255};
    for (unsigned char code : unregistered)
    {
        SCOPED_TRACE(code);
        // Both lists start empty on each pass, so the counts below belong to one code.
        capture.lines.clear();
        capture.levels.clear();
        CustomPoint point;
        unsigned char bytes[4] = {1, 2, 3, 4};
        wchar_t buffer[4] = {L'#', L'#', L'#', L'#'};
        EXPECT_EQ(CustomTypeBase::allocObject(1, code), nullptr);
        EXPECT_EQ(CustomTypeBase::getSizeof(code), 0u);
        EXPECT_FALSE(CustomTypeBase::checkType(code));
        EXPECT_FALSE(CustomTypeBase::compare(&point, &point, code));
        EXPECT_EQ(CustomTypeBase::serialize(&point, bytes, code), 0);
        EXPECT_EQ(CustomTypeBase::toString(&point, buffer, code), 0u);
        CustomTypeBase::duplicate(&point, &point, code);
        CustomTypeBase::deserialize(bytes, 4, &point, code);
        CustomTypeBase::freeObject(nullptr, code);
        CustomTypeBase::destructClass(code);
        // The untouched '#' and x still being 0 show that toString() and deserialize() wrote
        // nothing.
        EXPECT_EQ(buffer[0], L'#');
        EXPECT_EQ(point.x, 0);
        const std::wstring expected = L"Custom type " + std::to_wstring(code) + L" is not registered!";
        EXPECT_EQ(linesWith(expected), 9u);
        EXPECT_EQ(linesWith(L"checkType()"), 9u);
        EXPECT_EQ(linesWith(L"CustomTypeBase "), 9u);
        // Comparing the whole list also fixes the number of lines: ten calls above, exactly nine
        // lines, each at ERRORS.
        EXPECT_EQ(capture.levels, std::vector<int>(9, DebugLevel::ERRORS));
    }
    // The code 255 cannot be registered either.
    CustomTypeBase::constructClass(255, CustomPoint::alloc, CustomPoint::free, CustomPoint::size);
    EXPECT_FALSE(CustomTypeBase::checkType(255));
}

TEST_F(CustomTypes, RegisteredTypeServesEveryOperation)
{
    CustomPoint::registerType();
    ASSERT_TRUE(CustomTypeBase::checkType(CustomPoint::CODE));
    EXPECT_EQ(CustomTypeBase::getSizeof(CustomPoint::CODE), sizeof(CustomPoint));
    CustomPoint* block = static_cast<CustomPoint*>(CustomTypeBase::allocObject(2, CustomPoint::CODE));
    ASSERT_NE(block, nullptr);
    const CustomPoint source(3, -4);
    // Copies from the first argument into the second. block[0] keeps its default (0,0), so it
    // still differs from the source.
    CustomTypeBase::duplicate(&source, &block[1], CustomPoint::CODE);
    EXPECT_TRUE(CustomTypeBase::compare(&source, &block[1], CustomPoint::CODE));
    EXPECT_FALSE(CustomTypeBase::compare(&source, &block[0], CustomPoint::CODE));

    unsigned char bytes[4] = {};
    // Without a target only the length is returned, which lets a caller size its buffer first.
    EXPECT_EQ(CustomTypeBase::serialize(&source, nullptr, CustomPoint::CODE), 4);
    EXPECT_EQ(CustomTypeBase::serialize(&source, bytes, CustomPoint::CODE), 4);
    CustomTypeBase::deserialize(bytes, 4, &block[0], CustomPoint::CODE);
    // The negative value shows that the sign survives the way through two bytes.
    EXPECT_EQ(block[0].y, -4);
    // A null target is skipped quietly; the check for an empty log at the end covers this call
    // too.
    CustomTypeBase::deserialize(bytes, 4, nullptr, CustomPoint::CODE);

    // Without types and without a terminator.
    wchar_t buffer[8] = {L'#', L'#', L'#', L'#', L'#', L'#', L'#', L'#'};
    EXPECT_EQ(CustomTypeBase::toString(&source, nullptr, CustomPoint::CODE), 6u);
    EXPECT_EQ(CustomTypeBase::toString(&source, buffer, CustomPoint::CODE), 6u);
    // The text takes six characters, and the seventh is still '#', so no terminator was written.
    EXPECT_EQ(std::wstring(buffer, 7), L"(3,-4)#");
    CustomTypeBase::freeObject(block, CustomPoint::CODE);
    EXPECT_TRUE(capture.lines.empty());
}

TEST_F(CustomTypes, RegisteringTwiceWarnsOnceAndTheLaterWins)
{
    // Null callbacks still occupy the code, so the next registration counts as the second one.
    CustomTypeBase::constructClass(CustomPoint::CODE, nullptr, nullptr, nullptr);
    EXPECT_TRUE(capture.lines.empty());
    CustomPoint::registerType();
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.levels[0], DebugLevel::WARNINGS);
    EXPECT_NE(capture.lines[0].find(L"CustomType 7 is already registered"), std::wstring::npos);
    EXPECT_NE(capture.lines[0].find(L"constructClass()"), std::wstring::npos);
    EXPECT_NE(capture.lines[0].find(L" 63 "), std::wstring::npos);
    // A size from the null callbacks is impossible here, so the later registration is in force.
    EXPECT_EQ(CustomTypeBase::getSizeof(CustomPoint::CODE), sizeof(CustomPoint));

    // The wrapper form replaces without a word.
    CustomTypeBase::constructClass(
        CustomPoint::CODE,
        Helpers::CustomTypeCallbackWrapper(nullptr, nullptr, [](unsigned char) { return 3u; }));
    EXPECT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(CustomTypeBase::getSizeof(CustomPoint::CODE), 3u);

    CustomTypeBase::destructClass(CustomPoint::CODE);
    EXPECT_FALSE(CustomTypeBase::checkType(CustomPoint::CODE));
    CustomTypeBase::destructClass(9);
}
