// The phone's records in source ids, the blend-shape registration and the phone's key texts.
#include "framework/pipeline/source_attributes.hpp"
#include "input/mobile_conversion.hpp"
#include "input/mobile_manager.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Framework::SourceAttributes;
using Mobile::Index;

// The three cases fit (left - right) * (1 - tongue): 0.6 against 0.1 with the tongue half out
// gives 0.5 * 0.5 = 0.25, a tongue fully out cancels the value, and 0.1 against 0.6 with the
// tongue in gives the full -0.5, so the sign follows the stronger side.
TEST(MobileConversionTest, MouthXIsTheSideDifferenceDampedByTheTongue)
{
    struct Case
    {
        float left, right, tongue, mouthX;
    };
    for (const Case& c :
         {Case{0.6f, 0.1f, 0.5f, 0.25f}, Case{0.6f, 0.1f, 1.0f, 0.0f}, Case{0.1f, 0.6f, 0.0f, -0.5f}})
    {
        std::array<float, Index::blendShapes> weights{};
        weights[static_cast<int>(Index::BlendShape::MouthLeft)] = c.left;
        weights[static_cast<int>(Index::BlendShape::MouthRight)] = c.right;
        weights[static_cast<int>(Index::BlendShape::TongueOut)] = c.tongue;
        // Slot 0 is read back below as ARKitEyeBlinkLeft, which ties the order of the array to the
        // ids.
        weights[0] = 0.75f;
        const Framework::SourceParameters parameters = MobileConversion::fromBlendShapes(weights);
        EXPECT_EQ(parameters.values().size(), 53);
        EXPECT_FLOAT_EQ(parameters.value("MouthX"), c.mouthX) << c.left << c.right << c.tongue;
        EXPECT_FLOAT_EQ(parameters.value("ARKitEyeBlinkLeft"), 0.75f);
        EXPECT_FLOAT_EQ(parameters.value("ARKitTongueOut"), c.tongue);
    }
}

TEST(MobileConversionTest, ThePhonesFaceValuesPassUnchanged)
{
    std::array<float, Index::parameters> values{};
    // A different number in each slot makes two swapped indices show up as wrong values. Slot 3 is
    // then overwritten through its enum name, so AngleX has to come out as Yaw.
    for (int i = 0; i < Index::parameters; ++i)
        values[i] = 100.0f + i;
    values[static_cast<int>(Index::Parameter::AngleX)] = 12.5f;
    const Framework::SourceParameters parameters = MobileConversion::fromParameters(values);
    const QHash<QString, float> expected = {
        {"PositionX", 100},     {"PositionY", 101}, {"PositionZ", 102},   {"Yaw", 12.5f},
        {"Pitch", 104},         {"Roll", 105},      {"EyeOpenLeft", 106}, {"EyeOpenRight", 107},
        {"EyeLookX", 108},      {"EyeLookY", 109},  {"EyeWide", 110},     {"EyeSmileLeft", 111},
        {"EyeSmileRight", 112}, {"BrowYLeft", 113}, {"BrowYRight", 114},  {"MouthOpen", 115},
        {"MouthSpread", 116},
    };
    // Comparing the whole hash also fails on an id too many, not just on a wrong value.
    EXPECT_EQ(parameters.values(), expected); // the phone's TongueOut (117) is not used
}

TEST(MobileConversionTest, EachKeyTextGivesItsFirstCombination)
{
    QList<QKeyCombination> keys;
    // "Ctrl+A, B" is a sequence of two key presses, of which just Ctrl+A reaches the callback. The
    // callback runs in list order, which the comparison of the two lists relies on.
    MobileConversion::forEachKey(
        {QStringLiteral("Ctrl+Shift+A"), QString(), QStringLiteral("Ctrl+A, B"), QStringLiteral("F5")},
        [&keys](QKeyCombination key) { keys.append(key); });
    const QList<QKeyCombination> expected = {
        QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A),
        QKeyCombination(Qt::ControlModifier, Qt::Key_A),
        QKeyCombination(Qt::Key_F5),
    };
    EXPECT_EQ(keys, expected); // the empty text is skipped with a warning
}

TEST(MobileConversionTest, TheBlendShapeIdsAreRegisteredOnceWithTheirGroups)
{
    // The spy must exist before the first manager, since constructing one is what registers the
    // ids.
    QSignalSpy appended(SourceAttributes::instance(), &SourceAttributes::appended);
    MobileManager first;
    MobileManager second;
    const SourceAttributes::Attribute cheek = SourceAttributes::attribute("ARKitCheekPuff");
    EXPECT_EQ(cheek.group, "Cheek");
    EXPECT_EQ(cheek.createdBy, "ARKit");
    EXPECT_EQ(cheek.min, 0.0f);
    EXPECT_EQ(cheek.max, 1.0f);
    EXPECT_EQ(cheek.base, 0.0f);
    EXPECT_FALSE(cheek.repeat);
    EXPECT_EQ(SourceAttributes::attribute("ARKitTongueOut").group, "Tongue");
    EXPECT_EQ(SourceAttributes::attribute("ARKitJawOpen").group, "Jaw");
    // An upper bound, not an equality: the attributes are shared by the whole process, so a
    // manager built by an earlier test may have registered them already and no signal comes here.
    // A second registration by the other manager would exceed it.
    EXPECT_LE(appended.count(), Index::blendShapes);
    // Counting the entries themselves holds whichever manager registered them, and finds missing
    // ids as well as duplicates.
    int registered = 0;
    for (const SourceAttributes::Attribute& attribute : SourceAttributes::attributes())
        registered += attribute.createdBy == "ARKit" ? 1 : 0;
    EXPECT_EQ(registered, Index::blendShapes);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
