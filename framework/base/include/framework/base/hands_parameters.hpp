#pragma once

// The hand-tracking values that tracking plug-ins fill: 13 per hand, then both-hands values.

#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class HandsParameters
{
    Q_GADGET

public:
    enum Type
    {
        HandLeftFound,
        HandLeftAngleX,
        HandLeftAngleY,
        HandLeftAngleZ,
        HandLeftPositionX,
        HandLeftPositionY,
        HandLeftPositionZ,
        HandLeftOpen,
        HandLeftFingerThumb,
        HandLeftFingerIndex,
        HandLeftFingerMiddle,
        HandLeftFingerRing,
        HandLeftFingerPinky,
        HandRightFound,
        HandRightAngleX,
        HandRightAngleY,
        HandRightAngleZ,
        HandRightPositionX,
        HandRightPositionY,
        HandRightPositionZ,
        HandRightOpen,
        HandRightFingerThumb,
        HandRightFingerIndex,
        HandRightFingerMiddle,
        HandRightFingerRing,
        HandRightFingerPinky,
        HandBothFound,
        HandDistance,
    };
    Q_ENUM(Type)

    // The enumerator's name; empty for a value that is none.
    static QString toString(Type type);
};

} // namespace Tavrin::Selvo::Framework
