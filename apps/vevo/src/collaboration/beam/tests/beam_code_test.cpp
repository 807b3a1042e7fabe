/*
 * Checks the printed form of the relay codes and the contents of the code enums, which it reads
 * through Qt's meta-object data.
 */
#include "collaboration/beam/beam_code.hpp"

#include <QMetaEnum>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Beam
{
namespace
{

// A known number prints with its name; an unknown one keeps the colon with nothing after it, and a
// negative one keeps its sign.
TEST(BeamCodeTest, CodesPrintAsNumberAndNameWithAnEmptyNameForUnknownNumbers)
{
    const struct
    {
        QString (*print)(int);
        int value;
        const char* text;
    } cases[] = {
        {&BeamCode::toStringStatusCode, 1040, "1040:TimeoutDisconnect"},
        {&BeamCode::toStringStatusCode, 1028, "1028:"},
        {&BeamCode::toStringOperationCode, 248, "248:ChangeGroups"},
        {&BeamCode::toStringOperationCode, 249, "249:"},
        {&BeamCode::toStringPeerStates, 23, "23:Disconnected"},
        {&BeamCode::toStringPeerStates, -1, "-1:"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.print(c.value), QString::fromLatin1(c.text));
    }
}

TEST(BeamCodeTest, TheErrorCodesHoldTheServerAndStatusCodes)
{
    const QMetaEnum errors = QMetaEnum::fromType<BeamComplexCode::ErrorCode>();
    // Adding or removing a code changes the count, so this number has to follow the enum.
    EXPECT_EQ(errors.keyCount(), 43);
    EXPECT_STREQ(errors.valueToKey(1040), "TimeoutDisconnect");
    EXPECT_STREQ(errors.valueToKey(32757), "MaxCcuReached");
    // valueToKey gives null for a number that the enum does not hold.
    EXPECT_EQ(errors.valueToKey(32759), nullptr);
    EXPECT_EQ(QMetaEnum::fromType<BeamCode::PeerStates>().keyCount(), 24);
}

} // namespace
} // namespace Tavrin::Selvo::Beam
