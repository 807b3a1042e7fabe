#pragma once

// The motion file (motion3.json) object of parsed motion data, as the SDK's motion reader
// reads it back: the motion recorder builds the data from recorded curves and writes this.

#include <QJsonObject>
#include <QString>

namespace Vantor::Framework
{
struct VantorMotionData;
}

namespace Tavrin::Selvo::Framework
{

// "Version" 3, "Meta", one "Curves" entry per curve and, with events, "UserData"; fades of
// exactly 1 and an empty description are left out. "Meta"/"Loop" is a boolean, the only
// form the reader takes. Throws std::runtime_error "Invalid motion point!" when the data has
// curves but no points, or a curve names a segment or point that the lists do not hold (a
// curve's final point outside the list is left out instead). Pure: keeps no state.
QJsonObject toJsonObject(const Vantor::Framework::VantorMotionData& data, float fadeIn, float fadeOut,
                         const QString& description);

} // namespace Tavrin::Selvo::Framework
