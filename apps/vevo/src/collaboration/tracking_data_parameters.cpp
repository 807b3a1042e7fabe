// The tracking record from source parameters: the one part of it that needs the parameter
// pipeline, kept here so that the room client's library stays without it.

#include "collaboration/beam/tracking_data.hpp"

#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/source_parameters.hpp>

namespace Tavrin::Selvo::Vevo::Collaboration
{

TrackingData::TrackingData(const Framework::SourceParameters& parameters)
{
    for (int i = 0; i < slotCount; ++i)
    {
        const QString name = id(i);
        m_values[size_t(i)] = parameters.contains(name) ? parameters.value(name)
                                                        : Framework::SourceAttributes::attribute(name).base;
    }
}

} // namespace Tavrin::Selvo::Vevo::Collaboration
