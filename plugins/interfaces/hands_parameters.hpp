#pragma once
// The values of one analysed frame of a hands tracking plug-in: per hand a found flag, three
// angles in degrees, a position, the openness and one curl per finger; then both-found and the
// distance of the hands. The enum keys are source parameter ids, so their text and order bind.

#include "interfaces/parameter_values.hpp"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class HandsParameters : public ParameterValues<28>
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
        None // one past the last value
    };
    Q_ENUM(Type)
    static_assert(None == 28);

    // The key of value i; throws std::out_of_range outside 0 to size() - 1.
    QString id(int i) const;
    static QString toString(Type t);
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::HandsParameters)
