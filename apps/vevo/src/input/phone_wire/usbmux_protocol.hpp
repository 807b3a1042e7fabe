#pragma once
// The client side of the USB multiplexing daemon's protocol: the 16-byte frame header, the XML
// property lists the daemon speaks, its messages, and the frames of the tunnel to a phone.
// Free functions and plain values without shared state; Qt Core only.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace Tavrin::Selvo::Mobile::Usbmux
{

// The daemon's socket; the program passes it to whatever talks to the daemon.
inline constexpr char daemonPath[] = "/var/run/usbmuxd";

// The header: four little-endian 32-bit fields at these offsets.
namespace HeaderLayout
{
inline constexpr qsizetype length = 0;
inline constexpr qsizetype version = 4;
inline constexpr qsizetype message = 8;
inline constexpr qsizetype tag = 12;
inline constexpr qsizetype size = 16;
} // namespace HeaderLayout

// Values of the header's `message` field.
namespace MessageType
{
inline constexpr std::int32_t oscMessage = 1; // one phone-protocol message (tunnel only)
inline constexpr std::int32_t plist = 8;      // an XML property list
} // namespace MessageType

inline constexpr std::int32_t plistVersion = 1;
// A frame longer than this cannot be one of ours: its reader gives up the stream.
inline constexpr std::int32_t maxFrameLength = 1 << 20;
// Containers nested deeper than this make a property list invalid.
inline constexpr int maxPlistDepth = 32;
// The phone's TCP port 54321 in network byte order, read as a little-endian number.
inline constexpr int trackerPortNumber = 12756;

struct Header
{
    std::int32_t length = HeaderLayout::size; // the whole frame, header included
    std::int32_t version = plistVersion;
    std::int32_t message = MessageType::plist;
    std::int32_t tag = 0; // always 0 when sending; ignored when reading

    QByteArray toBytes() const;
    // The header in the first 16 bytes; throws std::logic_error "invalid bytes: header" when
    // fewer are given.
    static Header fromBytes(QByteArrayView bytes);

    bool operator==(const Header&) const = default;
};

// The document of a dict (QVariantHash of QString, int, QVariantList and QVariantHash values).
// Throws std::logic_error "invalid variant" for a value of any other type.
QByteArray toPlist(const QVariantHash& dict);
// The first dict of the document. Throws std::logic_error "invalid plist" for malformed XML, an
// element other than "key" where a key belongs, an unsupported element, containers nested deeper
// than maxPlistDepth, or a document without a dict.
QVariantHash fromPlist(QByteArrayView xml);

// One frame: the header {16 + size, 1, message, 0} and the payload, to be written at once.
QByteArray frame(std::int32_t message, QByteArrayView payload);
// The frame of a daemon message; throws what toPlist throws.
QByteArray plistFrame(const QVariantHash& dict);

// A phone as the daemon's Attached message describes it.
struct Device
{
    int deviceId = -1;
    int locationId = 0;
    int productId = 0;
    QString serialNumber;
    QString connectionType;

    bool operator==(const Device&) const = default;
};

// The daemon's messages, by the keys the application sends and reads.
namespace Messages
{
inline constexpr char messageType[] = "MessageType";
inline constexpr char listen[] = "Listen";
inline constexpr char connect[] = "Connect";
inline constexpr char result[] = "Result";
inline constexpr char attached[] = "Attached";
inline constexpr char detached[] = "Detached";
inline constexpr char deviceId[] = "DeviceID";
inline constexpr char portNumber[] = "PortNumber";
inline constexpr char number[] = "Number";
inline constexpr char properties[] = "Properties";
inline constexpr char locationId[] = "LocationID";
inline constexpr char productId[] = "ProductID";
inline constexpr char serialNumber[] = "SerialNumber";
inline constexpr char connectionType[] = "ConnectionType";

QVariantHash listenMessage();
QVariantHash connectMessage(int deviceId, int portNumber = trackerPortNumber);
QVariantHash resultMessage(int number);
QVariantHash attachedMessage(const Device& device);
QVariantHash detachedMessage(int deviceId);

// "MessageType", empty when absent.
QString typeOf(const QVariantHash& dict);
// A Result's "Number"; -1 when absent.
int resultNumber(const QVariantHash& dict);
// "DeviceID"; -1 when absent.
int deviceIdOf(const QVariantHash& dict);
// The phone of an Attached message: its "DeviceID" (-1 when absent) and the four fields of its
// "Properties" (0 or empty when absent).
Device deviceOf(const QVariantHash& attached);
} // namespace Messages

} // namespace Tavrin::Selvo::Mobile::Usbmux
