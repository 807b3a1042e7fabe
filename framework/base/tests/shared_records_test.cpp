/*
 * Pins the text that toString gives for the values 0 to 27, for None and for a value below the
 * range.
 */
#include "framework/base/hands_parameters.hpp"

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Framework;

TEST(HandsParameters, ToStringGivesTheEnumeratorsKey)
{
    // The position in the table is the enumerator's value, so the order matters: entry 13, for
    // example, is HandRightFound.
    const char* const keys[] = {
        "HandLeftFound",       "HandLeftAngleX",       "HandLeftAngleY",       "HandLeftAngleZ",
        "HandLeftPositionX",   "HandLeftPositionY",    "HandLeftPositionZ",    "HandLeftOpen",
        "HandLeftFingerThumb", "HandLeftFingerIndex",  "HandLeftFingerMiddle", "HandLeftFingerRing",
        "HandLeftFingerPinky", "HandRightFound",       "HandRightAngleX",      "HandRightAngleY",
        "HandRightAngleZ",     "HandRightPositionX",   "HandRightPositionY",   "HandRightPositionZ",
        "HandRightOpen",       "HandRightFingerThumb", "HandRightFingerIndex", "HandRightFingerMiddle",
        "HandRightFingerRing", "HandRightFingerPinky", "HandBothFound",        "HandDistance",
    };
    // The bound equals the number of keys: a larger one would read past the table, a smaller one
    // would leave keys unchecked.
    for (int value = 0; value < 28; ++value)
    {
        EXPECT_EQ(HandsParameters::toString(HandsParameters::Type(value)), QString(keys[value])) << value;
    }
    // One past the last value names none.
    EXPECT_EQ(HandsParameters::toString(HandsParameters::None), "None");
    EXPECT_TRUE(HandsParameters::toString(HandsParameters::Type(-1)).isEmpty());
}
