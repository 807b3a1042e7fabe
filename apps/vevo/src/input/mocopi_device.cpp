#include "input/mocopi_device.hpp"

#include "input/mocap_wire/sensor_boxes.hpp"
#include "input/mocopi_bone.hpp"

namespace Tavrin::Selvo::Mocopi
{

Device::Device(const QHostAddress& address, std::uint16_t port, QObject* parent)
    : QObject(parent), m_address(address), m_port(port)
{
    m_bones.reserve(BoneCount);
    for (Bone::Id id = 0; id < BoneCount; ++id)
    {
        m_bones.append(new Bone(id, this));
    }
}

} // namespace Tavrin::Selvo::Mocopi
