// libFuzzer target: a stream of frame bytes, delivered in pieces whose sizes the first byte
// chooses, through the incremental frame reader with the property-list and message decoders as
// handlers. Nothing escapes the reader, a pending header is whole or absent, and the reader
// stops for good when it gives up the stream.
#include "input/phone_wire/osc_message.hpp"
#include "input/phone_wire/usbmux_frames.hpp"
#include "input/phone_wire/usbmux_protocol.hpp"

#include <QBuffer>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace Usbmux = Tavrin::Selvo::Mobile::Usbmux;
    if (size == 0)
    {
        return 0;
    }
    const qsizetype piece = 1 + data[0] % 64;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QByteArray pending;
    const Usbmux::FrameHandlers handlers{[](QByteArrayView payload) { (void)Usbmux::fromPlist(payload); },
                                         [](QByteArrayView payload)
                                         { (void)Tavrin::Selvo::Mobile::OSC::Message::fromBytes(payload); }};
    for (qsizetype at = 0; at < stream.size(); at += piece)
    {
        const qint64 position = buffer.pos();
        buffer.seek(buffer.size());
        buffer.write(stream.mid(at, piece));
        buffer.seek(position);
        if (!Usbmux::readFrames(buffer, pending, handlers))
        {
            if (buffer.isOpen())
            {
                std::abort();
            }
            return 0;
        }
        if (!pending.isEmpty() && pending.size() != Usbmux::HeaderLayout::size)
        {
            std::abort();
        }
    }
    return 0;
}
