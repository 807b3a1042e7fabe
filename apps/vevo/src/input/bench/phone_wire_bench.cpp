// The phone link's hot paths: one BlendShapeLocations message decoded and dispatched (goal under
// 5 us); one such datagram over loopback through the manager's reading, the conversion and eight
// phone tracking sources (goal under 40 us); and the frame reader over 1 MiB of back-to-back
// tunnel frames (goal above 100 MB/s).
#include "input/mobile_manager.hpp"
#include "input/mobile_receive_source.hpp"
#include "input/phone_wire/tracker_protocol.hpp"
#include "input/phone_wire/usbmux_frames.hpp"
#include "input/phone_wire/usbmux_protocol.hpp"
#include "input/udp_mobile_connection.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QUdpSocket>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace Mobile = Tavrin::Selvo::Mobile;

namespace
{

// The connection's idle timer needs an application's event dispatcher.
void ensureApplication()
{
    // QCoreApplication keeps references to argc and argv, so all three are static and outlive this
    // call.
    static int argc = 1;
    static char name[] = "vevo_input_phone_wire_bench";
    static char* argv[] = {name, nullptr};
    // The static initialiser runs once, so every benchmark may call this. An application that
    // already exists is used as it is.
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

QByteArray blendShapeMessage()
{
    QVariantList arguments{1, 2, QStringLiteral("8F3C2A10-7B6D-4E21-9A55-0C1D2E3F4A5B")};
    for (int i = 0; i < Mobile::Index::blendShapes; ++i)
    {
        // The cast stores a float in the variant, and each position gets its own value: index 17
        // carries 17/52, about 0.327.
        arguments.append(static_cast<float>(i) / 52.0f);
    }
    return Mobile::OSC::Message{Mobile::OSC::Address::ARKit::FaceTracking::BlendShapeLocations, arguments}
        .toBytes();
}

void BM_DispatchBlendShapeLocations(benchmark::State& state)
{
    ensureApplication();
    Tavrin::Selvo::Vevo::UdpMobileConnection connection;
    float sum = 0;
    // The handler runs inside processOSC, on the same thread. Adding up one decoded value gives
    // the loop a result that DoNotOptimize can keep alive.
    QObject::connect(&connection, &Tavrin::Selvo::Vevo::MobileConnection::blendShapesReceived,
                     [&sum](const auto& values) { sum += values[17]; });
    const QByteArray bytes = blendShapeMessage();
    for (auto _ : state)
    {
        connection.processOSC(bytes);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_DispatchBlendShapeLocations);

void BM_BlendShapeDatagramToEightSources(benchmark::State& state)
{
    ensureApplication();
    Tavrin::Selvo::Vevo::MobileManager manager;
    manager.startUdp(); // the default port, or a free one while that is busy
    std::vector<std::unique_ptr<Tavrin::Selvo::Vevo::MobileReceiveSource>> sources;
    // One counter serves all eight sources, so a datagram that reaches each of them raises it by
    // eight.
    int delivered = 0;
    for (int i = 0; i < 8; ++i)
    {
        auto source = std::make_unique<Tavrin::Selvo::Vevo::MobileReceiveSource>(nullptr);
        source->setAddress(QStringLiteral("127.0.0.1"));
        QObject::connect(source.get(), &Tavrin::Selvo::Vevo::MobileReceiveSource::parametersChanged,
                         [&delivered] { ++delivered; });
        sources.push_back(std::move(source));
    }
    QUdpSocket phone;
    const QByteArray datagram = blendShapeMessage();
    for (auto _ : state)
    {
        // Taken before sending, so that the wait below covers exactly this datagram: the first
        // iteration ends when the count goes from 0 to 8. Every source must signal for each
        // datagram, as nothing else ends the wait. WaitForMoreEvents sleeps between events instead
        // of spinning.
        const int before = delivered;
        phone.writeDatagram(datagram, QHostAddress::LocalHost, static_cast<quint16>(manager.udpPort()));
        while (delivered < before + 8)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_BlendShapeDatagramToEightSources);

void BM_FrameReaderTunnelFrames(benchmark::State& state)
{
    const QByteArray frame =
        Mobile::Usbmux::frame(Mobile::Usbmux::MessageType::oscMessage, blendShapeMessage());
    QByteArray stream;
    // Only whole frames are appended, so the stream ends on a frame boundary at or just under 1
    // MiB.
    while (stream.size() + frame.size() <= (1 << 20))
    {
        stream.append(frame);
    }
    qsizetype frames = 0;
    // The first handler stays empty because the stream holds oscMessage frames only; the second
    // counts them.
    const Mobile::Usbmux::FrameHandlers handlers{{}, [&frames](QByteArrayView) { ++frames; }};
    for (auto _ : state)
    {
        // A new buffer and an empty pending header start each iteration at the first byte. QBuffer
        // reads the stream in place, without copying it.
        QBuffer buffer(&stream);
        buffer.open(QIODevice::ReadOnly);
        QByteArray pending;
        Mobile::Usbmux::readFrames(buffer, pending, handlers);
    }
    benchmark::DoNotOptimize(frames);
    // Counts the bytes really in the stream, which may be fewer than 1 MiB.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * stream.size());
}
BENCHMARK(BM_FrameReaderTunnelFrames);

} // namespace
