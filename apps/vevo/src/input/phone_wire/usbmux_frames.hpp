#pragma once
// The incremental reader of daemon frames, shared by the listening socket and every tunnel.
// Each socket keeps its own pending header: a header that arrived ahead of its payload waits
// there for the next notification. Qt Core only.

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

class QIODevice;

namespace Tavrin::Selvo::Mobile::Usbmux
{

struct FrameHandlers
{
    // Property-list payloads (message type 8).
    std::function<void(QByteArrayView payload)> plist;
    // Phone-protocol payloads (message type 1); unset on a socket that carries no tunnel.
    std::function<void(QByteArrayView payload)> osc;
};

// Reads and dispatches every whole frame available on `device`. A frame of another message type
// is logged as a warning "unknown message type:" with its header and payload; an exception from
// a handler is logged as a warning with its text and the payload, and reading goes on with the
// next frame. A header whose length is below 16 or above maxFrameLength means the stream's
// framing is lost: it is logged, the device is closed, and false is returned. True otherwise.
bool readFrames(QIODevice& device, QByteArray& pendingHeader, const FrameHandlers& handlers);

} // namespace Tavrin::Selvo::Mobile::Usbmux
