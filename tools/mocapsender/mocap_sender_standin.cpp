// Stands in for the motion-capture sensors' sender app. It sends one skeleton definition and then
// frames at a steady rate, as UDP datagrams to a port on the loopback, from a chosen source address
// (an IPv4 address, or "::ffff:127.0.0.1" for a dual-stack socket that sends as an IPv4-mapped
// IPv6 address) and source port. The frames follow a pose script: each --pose NAME[:FRAMES] in
// turn (FRAMES defaults to --frames). With --corrupt KIND every good frame is followed by a
// spoilt one; with --cycle the skeleton names the head as the parent of the hips (a fault). It
// ends after the script or when its standard input ends; with --loop it plays the script over and
// over until it is killed.
//
//   vevo_mocap_sender_standin --port PORT [--from ADDRESS] [--source-port PORT] [--rate HZ]
//                             [--frames N] [--pose NAME[:FRAMES]]... [--corrupt KIND] [--cycle]
//                             [--loop]
//
// Records: "source ADDRESS PORT" once bound, "sent skeleton", "sent frame N" for each good
// frame, "sent corrupt KIND", "done N" after the last frame, "error TEXT". It ends after "done",
// or when its standard input ends.
#include "sensor_poses.hpp"
#include "standin_io.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <QUdpSocket>

using namespace Tavrin::Selvo;

namespace
{

struct Step
{
    QString pose;
    int frames;
};

int fail(const QString& text)
{
    PhoneLink::record(QStringLiteral("error ") + text);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOption("port", "Send to this UDP port.", "port");
    const QCommandLineOption fromOption("from", "Source address.", "address", "127.0.0.1");
    const QCommandLineOption sourcePortOption("source-port", "Source port (0: any).", "port", "0");
    const QCommandLineOption rateOption("rate", "Frames a second.", "hz", "50");
    const QCommandLineOption framesOption("frames", "Frames of a pose without a count.", "n", "100");
    const QCommandLineOption poseOption("pose", "A pose of the script: NAME[:FRAMES] (repeatable).", "pose");
    const QCommandLineOption corruptOption("corrupt", "Send a spoilt frame after each good one.", "kind");
    const QCommandLineOption cycleOption("cycle", "A skeleton whose parent links close a cycle.");
    const QCommandLineOption loopOption("loop", "Play the script over and over until killed.");
    parser.addOptions({portOption, fromOption, sourcePortOption, rateOption, framesOption, poseOption,
                       corruptOption, cycleOption, loopOption});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port == 0 || port > 65535)
    {
        return fail(QStringLiteral("bad port"));
    }
    const QHostAddress from(parser.value(fromOption));
    if (from.isNull())
    {
        return fail(QStringLiteral("bad source address"));
    }
    const int rate = parser.value(rateOption).toInt();
    const int defaultFrames = parser.value(framesOption).toInt();
    const QString corruption = parser.value(corruptOption);
    if (rate <= 0 || defaultFrames < 0 ||
        (!corruption.isEmpty() && !MocapSender::corruptionKinds().contains(corruption)))
    {
        return fail(QStringLiteral("bad option"));
    }
    QList<Step> script;
    for (const QString& value : parser.values(poseOption))
    {
        const QStringList parts = value.split(u':');
        const int frames = parts.size() > 1 ? parts[1].toInt(&ok) : defaultFrames;
        if (!MocapSender::isPose(parts[0]) || parts.size() > 2 || (parts.size() > 1 && (!ok || frames < 0)))
        {
            return fail(QStringLiteral("bad pose ") + value);
        }
        script.append({parts[0], frames});
    }
    if (script.isEmpty())
    {
        script.append({QStringLiteral("rest"), defaultFrames});
    }

    // An IPv4-mapped source needs a dual-stack socket, which then sends to the mapped loopback.
    bool isIPv4 = false;
    from.toIPv4Address(&isIPv4);
    const bool mapped = from.protocol() == QAbstractSocket::IPv6Protocol && isIPv4;
    if (mapped && from != QHostAddress(QStringLiteral("::ffff:127.0.0.1")))
    {
        return fail(QStringLiteral("the only mapped source is ::ffff:127.0.0.1"));
    }
    const QHostAddress bindAddress = mapped ? QHostAddress(QHostAddress::Any) : from;
    const QHostAddress target = mapped ? QHostAddress(QStringLiteral("::ffff:127.0.0.1"))
                                : from.protocol() == QAbstractSocket::IPv6Protocol
                                    ? QHostAddress(QHostAddress::LocalHostIPv6)
                                    : QHostAddress(QHostAddress::LocalHost);
    QUdpSocket socket;
    if (!socket.bind(bindAddress, static_cast<quint16>(parser.value(sourcePortOption).toUInt())))
    {
        return fail(QStringLiteral("bind ") + socket.errorString());
    }
    PhoneLink::record(QStringLiteral("source %1 %2").arg(from.toString()).arg(socket.localPort()));
    // The end of standard input ends the stand-in; it takes no commands.
    PhoneLink::CommandReader commands([](const QStringList&) {});
    const bool loop = parser.isSet(loopOption);
    commands.setQuitAtEnd(!loop);

    const auto send = [&](const QByteArray& datagram)
    { socket.writeDatagram(datagram, target, static_cast<quint16>(port)); };
    send(parser.isSet(cycleOption) ? MocapSender::skeletonDatagram(0, 10) : MocapSender::skeletonDatagram());
    PhoneLink::record(QStringLiteral("sent skeleton"));

    const qint64 startMSecs = QDateTime::currentMSecsSinceEpoch();
    int step = 0;
    int frameInStep = 0;
    std::uint32_t frameNumber = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         while (step < script.size() && frameInStep >= script[step].frames)
                         {
                             ++step;
                             frameInStep = 0;
                         }
                         if (step >= script.size() && loop && !script.isEmpty())
                         {
                             step = 0;
                             frameInStep = 0;
                         }
                         if (step >= script.size())
                         {
                             timer.stop();
                             PhoneLink::record(QStringLiteral("done %1").arg(frameNumber));
                             QCoreApplication::quit();
                             return;
                         }
                         const double seconds = double(frameNumber) / rate;
                         const MocapSender::Pose pose = MocapSender::poseAt(script[step].pose, seconds);
                         const double utc = (startMSecs + seconds * 1000.0) / 1000.0;
                         send(MocapSender::frameDatagram(pose, frameNumber, float(seconds), utc));
                         PhoneLink::record(QStringLiteral("sent frame %1").arg(frameNumber));
                         if (!corruption.isEmpty())
                         {
                             send(MocapSender::corruptedFrame(corruption, pose, frameNumber));
                             PhoneLink::record(QStringLiteral("sent corrupt ") + corruption);
                         }
                         ++frameNumber;
                         ++frameInStep;
                     });
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(1000 / rate);
    return app.exec();
}
