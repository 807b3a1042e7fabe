/*
 * Builds a device's bones and writes onto them what a datagram holds, one bone at a time.
 * Definitions set parent and rest matrix, frames set the current matrix, and the closing call of
 * either makes the device signal, so listeners run after the bones have changed.
 */
#include "input/mocopi_device.hpp"

#include "input/mocap_wire/sensor_boxes.hpp"
#include "input/mocopi_bone.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Mocopi
{
namespace
{

// Whether making `parent` the parent of `bone` would lead the chain back to `bone`. The chains
// are finite before the link (every link passed this test), so the walk ends.
bool closesCycle(const Bone* bone, const Bone* parent)
{
    // The walk starts at the proposed parent itself, so a bone offered as its own parent is
    // refused too. With bone 2 already under bone 1, putting 1 under 2 visits 2, then 1, and
    // returns true.
    for (const Bone* b = parent; b; b = b->parentBone())
    {
        if (b == bone)
        {
            return true;
        }
    }
    return false;
}

} // namespace

Device::Device(const QHostAddress& address, std::uint16_t port, QObject* parent)
    : QObject(parent), m_address(address), m_port(port)
{
    m_bones.reserve(BoneCount);
    for (Bone::Id id = 0; id < BoneCount; ++id)
    {
        m_bones.append(new Bone(id, this));
    }
}

void DeviceApplier::boneDefinition(int boneId, int parentId, const QMatrix4x4& matrix)
{
    if (!m_device)
    {
        return;
    }
    const QList<Bone*> bones = m_device->bones();
    Bone* bone = bones[boneId];
    // A parent id outside 0 to 26, such as -1, makes the bone a root; boneId is a plain list index
    // and has to lie within that range.
    Bone* parent = parentId >= 0 && parentId < BoneCount ? bones[parentId] : nullptr;
    if (parent && closesCycle(bone, parent))
    {
        qWarning() << "MocopiReceiver: refused parent" << parentId << "of bone" << boneId
                   << "that would close a cycle";
        parent = nullptr;
    }
    bone->setParentBone(parent);
    bone->setDefaultMatrix(matrix);
}

void DeviceApplier::endSkeleton()
{
    if (m_device)
    {
        Q_EMIT m_device->skeletonDefinitionReceived();
    }
}

void DeviceApplier::boneTransform(int boneId, const QMatrix4x4& matrix)
{
    if (m_device)
    {
        m_device->bones()[boneId]->setMatrix(matrix);
    }
}

void DeviceApplier::endFrame(int frameNumber, float timestamp, const QDateTime& utcTime)
{
    if (m_device)
    {
        Q_EMIT m_device->frameDataReceived(frameNumber, timestamp, utcTime);
    }
}

} // namespace Tavrin::Selvo::Mocopi
