#include "vcam.hpp"

namespace Tavrin::Selvo::VCam
{

VCam::VCam(QObject* parent) : QObject(parent) {}

bool VCam::isInstalled() const
{
    return false;
}

bool VCam::isAvailable() const
{
    return false;
}

bool VCam::isActive() const
{
    return false;
}

void VCam::setActive(bool) {}

void VCam::sendFrame(QImage) {}

} // namespace Tavrin::Selvo::VCam
