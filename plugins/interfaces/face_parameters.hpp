#pragma once
// The values of one analysed frame of a face tracking plug-in. The enum keys are also the ids of
// the source parameters the analyser sources publish, so their text and order are binding.

#include "interfaces/parameter_values.hpp"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Framework
{

class FaceParameters : public ParameterValues<15>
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
    static_assert(None == 15);

    // The key of value i ("Yaw"); throws std::out_of_range outside 0 to size() - 1.
    QString id(int i) const;
    static QString toString(Type t);
};

} // namespace Tavrin::Selvo::Framework

Q_DECLARE_METATYPE(Tavrin::Selvo::Framework::FaceParameters)
