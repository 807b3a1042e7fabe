// Hostile datagrams: skeleton definitions (one with a parent cycle) and frames of the stand-in's
// poses, mutated 100,000 times, go through the parser into one device. Each ends complete or in
// one of the format's fifteen messages: no other exception, no crash, no endless parent chain
// (the sanitizers watch the reads). A good skeleton and frame afterwards still give their pose.
#include "datagram_mutation.hpp"
#include "input/mocap_wire/sensor_datagram.hpp"
#include "input/mocopi_body_pose.hpp"
#include "input/mocopi_device.hpp"
#include "sensor_poses.hpp"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace Tavrin::Selvo::Mocopi
{
namespace
{

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

TEST(MutatedSensorDatagrams, EndCompleteOrInAFormatMessage)
{
    const QStringList messages{"Box type is not Head",
                               "Invalid box!",
                               "Unsupported format",
                               "Unsupported version",
                               "Box type is not SenderDefinition",
                               "Invalid box!!",
                               "Invalid box!!!",
                               "Box type is not BoneData",
                               "Invalid box!!!!",
                               "Invalid transform data",
                               "Invalid bone ID",
                               "Invalid box!!!!!",
                               "Box type is not BoneTransformData",
                               "Invalid box!!!!!!",
                               "Box type is not SkeletonDefinition or FrameData"};
    const QList<QByteArray> seeds{
        MocapSender::skeletonDatagram(),
        MocapSender::skeletonDatagram(0, 10),
        MocapSender::frameDatagram(MocapSender::poseAt("walk", 0.4), 7, 0.4f, 1.7e9),
        MocapSender::frameDatagram(MocapSender::poseAt("wave", 0.2), 8, 0.2f, 1.7e9),
    };
    const QtMessageHandler previous = qInstallMessageHandler(&quiet);
    Device device(QHostAddress::LocalHost, 12351);
    DeviceApplier applier(&device);
    std::mt19937 random(20261219);
    int complete = 0;
    for (int i = 0; i < 100000; ++i)
    {
        const QByteArray datagram = DatagramMutation::mutate(seeds[i % seeds.size()], random);
        try
        {
            parseDatagram(datagram, applier);
            ++complete;
        }
        catch (const std::runtime_error& error)
        {
            ASSERT_TRUE(messages.contains(QString::fromUtf8(error.what())))
                << error.what() << " from " << datagram.toHex().toStdString();
        }
        if (i % 97 == 0)
        {
            (void)solveBodyPose(device.bones()); // every parent chain ends
        }
    }
    qInstallMessageHandler(previous);
    // Some mutations keep a datagram whole (a flipped bit of a float).
    EXPECT_GT(complete, 0);

    parseDatagram(MocapSender::skeletonDatagram(), applier);
    parseDatagram(MocapSender::frameDatagram(MocapSender::poseAt("hips-roll", 0), 1, 0, 0), applier);
    EXPECT_NEAR(solveBodyPose(device.bones()).value("HipSway"), -10.0f, 1e-3);
}

} // namespace
} // namespace Tavrin::Selvo::Mocopi
