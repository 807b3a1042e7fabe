#pragma once
// One sender of motion-capture datagrams, known by its address, with a skeleton of 27 bones
// (list index = bone id). Created by the receiver at the sender's first skeleton definition;
// the receiver applies definitions and frames to its bones and then lets it signal. GUI thread.

#include "input/mocap_wire/sensor_datagram.hpp"

#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

#include <cstdint>

namespace Tavrin::Selvo::Mocopi
{

class Bone;

class Device : public QObject
{
    Q_OBJECT

public:
    Device(const QHostAddress& address, std::uint16_t port, QObject* parent = nullptr);

    QHostAddress address() const { return m_address; }
    // The source port of the sender's latest datagram.
    std::uint16_t port() const { return m_port; }
    void setPort(std::uint16_t port) { m_port = port; }
    QList<Bone*> bones() const { return m_bones; }

Q_SIGNALS:
    void skeletonDefinitionReceived();
    // Every bone of the frame is already applied when this is emitted.
    void frameDataReceived(int frameNumber, float timestamp, const QDateTime& utcTime);

private:
    const QHostAddress m_address;
    std::uint16_t m_port;
    QList<Bone*> m_bones;
};

// Applies one parsed datagram to a device's skeleton while it is read, in box order, and lets the
// device signal at the end of a definition or frame. Without a device everything is dropped. A
// parent link that would close a cycle is refused with a warning (the bone becomes a root), so
// every parent chain ends.
class DeviceApplier : public DatagramHandler
{
public:
    explicit DeviceApplier(Device* device) : m_device(device) {}

    bool beginSkeleton() override { return !m_device.isNull(); }
    void boneDefinition(int boneId, int parentId, const QMatrix4x4& matrix) override;
    void endSkeleton() override;
    bool beginFrame() override { return !m_device.isNull(); }
    void boneTransform(int boneId, const QMatrix4x4& matrix) override;
    void endFrame(int frameNumber, float timestamp, const QDateTime& utcTime) override;

protected:
    // A slot may stop the receiver halfway; the device then goes at the next turn of the loop.
    QPointer<Device> m_device;
};

} // namespace Tavrin::Selvo::Mocopi
