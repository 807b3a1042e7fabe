#pragma once
// The values of one analysed frame of a face tracking plug-in. The enum keys are also the ids of
// the source parameters the analyser sources publish, so their text and order are binding.

#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>

namespace Tavrin::Selvo::Framework
{

class FaceParameters
{
    Q_GADGET

public:
    enum Type
    {
        FaceFound,
        Yaw,
        Pitch,
        Roll,
        PositionX,
        PositionY,
        PositionZ,
        BrowYLeft,
        BrowYRight,
        EyeOpenLeft,
        EyeOpenRight,
        EyeLookX,
        EyeLookY,
        MouthOpen,
        MouthSpread,
        None // one past the last value
    };
    Q_ENUM(Type)

    int size() const { return int(values.size()); }
    // The key of value i ("Yaw"); throws std::out_of_range outside 0 to size() - 1.
    QString id(int i) const;
    float value(int i) const { return values.at(checked(i)); }
    void setValue(int i, float v) { values.at(checked(i)) = v; }
    static QString toString(Type t);

    std::array<float, None> values{};

private:
    // A negative index must fail the array's range test, not wrap to a valid one.
    static std::size_t checked(int i) { return i < 0 ? std::size_t(-1) : std::size_t(i); }
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::FaceParameters)
