#pragma once
// One sender of motion-capture datagrams, known by its address, with a skeleton of 27 bones
// (list index = bone id). Created by the receiver at the sender's first skeleton definition;
// the receiver applies definitions and frames to its bones and then lets it signal. GUI thread.

#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QObject>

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

} // namespace Tavrin::Selvo::Mocopi
