#include "tracking/camera.hpp"

namespace Tavrin::Selvo::Vevo
{

QString Camera::backendName()
{
    return QStringLiteral("Qt Multimedia");
}

} // namespace Tavrin::Selvo::Vevo
