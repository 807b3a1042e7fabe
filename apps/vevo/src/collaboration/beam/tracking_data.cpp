/*
 * Converts tracking values to and from the record that frame coding works on, matching slots
 * purely by position, and names slots through the enumeration's meta data.
 */
#include "collaboration/beam/tracking_data.hpp"

#include <QMetaEnum>

#include <algorithm>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Collaboration
{

TrackingData::TrackingData(const CommonData& data)
{
    const size_t count = std::min(m_values.size(), data.floatValues.size());
    std::copy_n(data.floatValues.begin(), count, m_values.begin());
}

CommonData TrackingData::toCommonData() const
{
    CommonData data;
    data.time = currentFrameTime();
    data.type = Beam::FrameData::Tracking;
    data.floatValues.assign(m_values.begin(), m_values.end());
    return data;
}

QString TrackingData::id(int index) const
{
    // Keeps out None as well: its value is 78, the slot count, and toString() would otherwise name
    // it.
    if (index < 0 || index >= slotCount)
    {
        throw std::out_of_range("No matching CameraParameters::Type");
    }
    return toString(Type(index));
}

QString TrackingData::toString(Type type)
{
    // valueToKey() gives null for an unknown value, which becomes an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type));
}

} // namespace Tavrin::Selvo::Vevo::Collaboration
