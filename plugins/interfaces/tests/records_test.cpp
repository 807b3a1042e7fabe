/*
 * Checks the small value records the plug-in interfaces pass around: the order of their keys,
 * their starting values, their range checks and their text forms. The two parameter records are
 * read by index, so these tests fix which index belongs to which key.
 */
#include "interfaces/analyzer_display_info.hpp"
#include "interfaces/face_parameters.hpp"
#include "interfaces/hands_parameters.hpp"
#include "interfaces/version.hpp"
#include "interfaces/vevo_json_compatibility_interface.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tavrin::Selvo;

namespace
{

// Runs `call`, expects std::out_of_range and returns its text.
template <class Call> std::string outOfRangeText(Call call)
{
    try
    {
        call();
    }
    catch (const std::out_of_range& error)
    {
        // Returning a std::string copies the text before the exception that owns it is destroyed.
        return error.what();
    }
    // ADD_FAILURE marks the test failed but lets it go on, and unlike FAIL it may stand in a
    // function that returns a value.
    ADD_FAILURE() << "no std::out_of_range";
    return {};
}

} // namespace

TEST(FaceParameters, FifteenZerosKeyedInOrderAndRangeChecked)
{
    Framework::FaceParameters face;
    // The assertion ends the test on another size, because the loop below reads `keys`, which has
    // just 15 entries.
    ASSERT_EQ(face.size(), 15);
    const QStringList keys{"FaceFound",    "Yaw",       "Pitch",     "Roll",       "PositionX",
                           "PositionY",    "PositionZ", "BrowYLeft", "BrowYRight", "EyeOpenLeft",
                           "EyeOpenRight", "EyeLookX",  "EyeLookY",  "MouthOpen",  "MouthSpread"};
    for (int i = 0; i < face.size(); ++i)
    {
        EXPECT_EQ(face.id(i), keys.at(i));
        EXPECT_EQ(face.value(i), 0.0f);
    }
    // None = 15 exists as an enumerator, yet names no value.
    EXPECT_EQ(outOfRangeText([&] { face.id(15); }), "No matching FaceParameters::Type");
    EXPECT_EQ(outOfRangeText([&] { face.id(-1); }), "No matching FaceParameters::Type");
    EXPECT_THROW(face.value(15), std::out_of_range);
    EXPECT_THROW(face.value(-1), std::out_of_range);
    EXPECT_THROW(face.setValue(-1, 1.0f), std::out_of_range);
    // toString() has a name for None, while id() refuses the same number 15.
    EXPECT_EQ(Framework::FaceParameters::toString(Framework::FaceParameters::None), "None");

    face.setValue(3, 12.5f);
    const Framework::FaceParameters copy = face;
    // 12.5 has an exact float form, so plain equality holds.
    EXPECT_EQ(copy.value(3), 12.5f);
}

TEST(HandsParameters, TwentyEightZerosKeyedInOrderAndRangeChecked)
{
    Framework::HandsParameters hands;
    ASSERT_EQ(hands.size(), 28);
    // The right hand repeats the left hand's block 13 places later (12 + 13 = 25), and the two
    // values for both hands follow.
    EXPECT_EQ(hands.id(0), "HandLeftFound");
    EXPECT_EQ(hands.id(12), "HandLeftFingerPinky");
    EXPECT_EQ(hands.id(13), "HandRightFound");
    EXPECT_EQ(hands.id(25), "HandRightFingerPinky");
    EXPECT_EQ(hands.id(26), "HandBothFound");
    EXPECT_EQ(hands.id(27), "HandDistance");
    for (int i = 0; i < hands.size(); ++i)
    {
        EXPECT_EQ(hands.value(i), 0.0f);
    }
    EXPECT_EQ(outOfRangeText([&] { hands.id(28); }), "No matching HandsParameters::Type");
    EXPECT_THROW(hands.value(28), std::out_of_range);
    EXPECT_THROW(hands.setValue(28, 1.0f), std::out_of_range);
}

TEST(PluginVersion, PrintsTheLabelsItHas)
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Plugin::Version{1, 6, 0, {}, {}}.toString()), "1.6.0");
    EXPECT_EQ((Plugin::Version{1, 6, 0, {}, "x"}.toString()), "1.6.0+x");
    EXPECT_EQ((Plugin::Version{1, 6, 0, "beta", {}}.toString()), "1.6.0-beta");
    EXPECT_EQ((Plugin::Version{1, 6, 0, "beta", "x"}.toString()), "1.6.0-beta+x");
}

TEST(FormatVersion, ValidWhenEitherNumberIsPositive)
{
    using FormatVersion = Plugin::VevoJsonCompatibilityInterface::FormatVersion;
    EXPECT_TRUE((FormatVersion{0, 3}.isValid()));
    EXPECT_FALSE((FormatVersion{0, 0}.isValid()));
    // A document with "major": "2" and "minor": 0 reads as {-1, 0}, so it must count as invalid.
    EXPECT_FALSE((FormatVersion{-1, 0}.isValid()));
}

TEST(AnalyzerDisplayInfo, TheEmptyFormHasAnInvalidSize)
{
    const Vevo::AnalyzerDisplayInfo info;
    EXPECT_FALSE(info.imageSize.isValid());
    EXPECT_TRUE(info.points.isEmpty() && info.lines.isEmpty() && info.polygons.isEmpty() &&
                info.polygon.isEmpty());
}
