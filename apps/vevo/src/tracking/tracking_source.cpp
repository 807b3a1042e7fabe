#include "tracking/tracking_source.hpp"

#include <QMetaEnum>

namespace Tavrin::Selvo::Vevo
{

AbstractTrackingSource::AbstractTrackingSource(QObject* parent) : QObject(parent) {}

AbstractTrackingSource::Type AbstractTrackingSource::type() const
{
    return None;
}

QString AbstractTrackingSource::typeName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(type()));
}

} // namespace Tavrin::Selvo::Vevo
