/*
 * Cuts a socket's byte stream into frames and hands each payload to the handler of its type. A
 * header is taken off the device once it is complete and parked in pendingHeader until its payload
 * has arrived, so a call may stop early and the next one resumes there.
 */
#include "input/phone_wire/usbmux_frames.hpp"

#include "input/phone_wire/usbmux_protocol.hpp"

#include <QDebug>
#include <QIODevice>
#include <exception>

namespace Tavrin::Selvo::Mobile::Usbmux
{

bool readFrames(QIODevice& device, QByteArray& pendingHeader, const FrameHandlers& handlers)
{
    while (device.bytesAvailable() > 0)
    {
        // A pending header has already left the device; reading another here would take payload
        // bytes for a header.
        if (pendingHeader.isEmpty())
        {
            if (device.bytesAvailable() < HeaderLayout::size)
            {
                break;
            }
            pendingHeader = device.read(HeaderLayout::size);
        }
        const Header header = Header::fromBytes(pendingHeader);
        if (header.length < HeaderLayout::size || header.length > maxFrameLength)
        {
            qWarning() << "invalid frame length:" << header.length << header.version << header.message
                       << header.tag;
            pendingHeader.clear();
            device.close();
            return false;
        }
        // The length includes the header, so 20 means 4 bytes of payload; the check above keeps
        // this from going negative.
        const qint64 payloadSize = header.length - HeaderLayout::size;
        if (device.bytesAvailable() < payloadSize)
        {
            break;
        }
        pendingHeader.clear();
        const QByteArray payload = device.read(payloadSize);
        const std::function<void(QByteArrayView)>* handler = nullptr;
        if (header.message == MessageType::plist)
        {
            handler = &handlers.plist;
        }
        else if (header.message == MessageType::oscMessage)
        {
            handler = &handlers.osc;
        }
        // The payload has been read by now, so skipping the frame leaves the device at the next
        // header.
        if (!handler || !*handler)
        {
            qWarning() << "unknown message type:" << header.length << header.version << header.message
                       << header.tag << payload;
            continue;
        }
        try
        {
            (*handler)(payload);
        }
        catch (const std::exception& error)
        {
            qWarning() << error.what() << payload;
        }
    }
    return true;
}

} // namespace Tavrin::Selvo::Mobile::Usbmux
