#pragma once
// Turning a recording into a motion file: the motion record the model SDK plays (linear segments
// through the thinned points, or the fitted cubic segments), and the file text with every number
// cut to three decimals. Stateless.

#include "recorder/recording_data.hpp"

#include <QSet>
#include <QString>

#include <memory>

namespace Vantor::Framework
{
struct VantorMotionData;
} // namespace Vantor::Framework

namespace Tavrin::Selvo::Vevo::Qml
{

struct MotionExportOptions
{
    double smoothing = 0.5;
    bool useBezierCurves = true;
    bool exportPhysicsParameters = true;
    // The parameters the user chose for the file.
    QSet<QString> checkedIds;
    int fps = 30;
};

// x rounded to three decimals, halves away from zero, in single precision.
float round3(float x);

// The motion of the checked parameters that have samples, times in seconds from the earliest
// sample; null (after a warning naming why) when there is nothing to write.
std::unique_ptr<Vantor::Framework::VantorMotionData> convertToMotionData(const Data& data,
                                                                         const MotionExportOptions& options);

// The JSON text with every number of four or more decimals rounded to three and written without
// trailing zeros; text inside strings (ids, descriptions) is left as it is.
QString shortenNumbers(const QString& json);

} // namespace Tavrin::Selvo::Vevo::Qml
