#pragma once
// The values of one analysed frame of a hands tracking plug-in: per hand a found flag, three
// angles in degrees, a position, the openness and one curl per finger; then both-found and the
// distance of the hands. The enum keys are source parameter ids, so their text and order bind.

#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>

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
        None // one past the last value
    };
    Q_ENUM(Type)

    int size() const { return int(values.size()); }
    // The key of value i; throws std::out_of_range outside 0 to size() - 1.
    QString id(int i) const;
    float value(int i) const { return values.at(checked(i)); }
    void setValue(int i, float v) { values.at(checked(i)) = v; }
    static QString toString(Type t);

    std::array<float, None> values{};

private:
    static std::size_t checked(int i) { return i < 0 ? std::size_t(-1) : std::size_t(i); }
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::HandsParameters)
