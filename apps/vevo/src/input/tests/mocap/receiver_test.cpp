// The receiver on real loopback UDP: start and stop with their signals, one device per sender
// address (the IPv4-mapped form included) whose port follows the latest datagram, bones applied
// in box order with their signals, frames of unknown senders dropped, the bounded number of
// devices, and parent links that would close a cycle refused.
#include "datagram_fixtures.hpp"
#include "input/mocopi_bone.hpp"
#include "input/mocopi_device.hpp"
#include "input/mocopi_receiver.hpp"
#include "loopback.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace Tavrin::Selvo::Mocopi
{
namespace
{

using namespace MocapFixtures;
using MocapLoopback::Sender;

// Milliseconds, as the longest time a wait may take; a wait that is met ends at once.
constexpr int Patience = 20000;

// Builds one definition that chains the bones, each hanging from the one before. skeletonOf(3)
// gives parents -1, 0 and 1, where -1 names no bone and makes bone 0 the root.
QByteArray skeletonOf(int boneCount)
{
    QByteArray bones;
    for (int id = 0; id < boneCount; ++id)
    {
        bones += bndt(id, id - 1);
    }
    return datagram(skdf(bones));
}

// Starts each test with a receiver that is already listening on m_port, the port the senders aim
// at. Tests that need a stopped receiver or none at all use plain TEST instead.
class ReceiverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_port = MocapLoopback::freePort();
        // A fatal failure in SetUp keeps the test body from running, so no test waits for
        // datagrams that could never arrive.
        ASSERT_TRUE(m_receiver.start(m_port));
    }

    // Waits until the sender at `address` has a device.
    Device* deviceOf(const QString& address)
    {
        // Set inside the condition and therefore still null after a timeout, which is why callers
        // assert the result before using it. The receiver keeps the device; the pointer is not the
        // caller's to delete.
        Device* found = nullptr;
        (void)QTest::qWaitFor([&] { return (found = m_receiver.device(QHostAddress(address))) != nullptr; },
                              Patience);
        return found;
    }

    std::uint16_t m_port = 0;
    Receiver m_receiver;
};

TEST_F(ReceiverTest, StartsOnceAndStopsWithItsDevicesGone)
{
    vevo::testsupport::LogCapture log;
    QSignalSpy running(&m_receiver, &Receiver::runningChanged);
    EXPECT_TRUE(m_receiver.running());
    // A second start is turned down with a warning and leaves the running receiver as it is; the
    // datagrams below still arrive.
    EXPECT_FALSE(m_receiver.start(m_port));
    EXPECT_TRUE(log.hasWarning("Already started MocopiReceiver"));

    Sender first;
    Sender second(QStringLiteral("127.0.0.2"));
    first.send(skeletonOf(27), m_port);
    second.send(skeletonOf(27), m_port);
    ASSERT_TRUE(deviceOf("127.0.0.1"));
    ASSERT_TRUE(deviceOf("127.0.0.2"));
    ASSERT_EQ(m_receiver.devices().size(), 2);
    // A QPointer turns null by itself when its object is deleted, so the test can watch for that
    // moment without touching a dead device.
    const QPointer<Device> gone = m_receiver.devices().first();

    QStringList order;
    QObject::connect(&m_receiver, &Receiver::runningChanged,
                     [&](bool on) { order << QStringLiteral("running %1").arg(on); });
    QObject::connect(&m_receiver, &Receiver::devicesCleared, [&] { order << QStringLiteral("cleared"); });
    m_receiver.stop();
    // Listeners hear that the receiver has stopped before they hear that the devices are gone. The
    // bool is written as a number, hence "running 0".
    EXPECT_EQ(order, (QStringList{"running 0", "cleared"}));
    EXPECT_TRUE(m_receiver.devices().isEmpty());
    EXPECT_FALSE(m_receiver.running());
    // Only the stop was a change since the spy was set up; the refused start sent nothing.
    EXPECT_EQ(running.count(), 1);
    // Deleted later, once control is back in the event loop.
    EXPECT_TRUE(gone);
    // Waiting runs the event loop, which carries out the deferred deletion.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, Patience));

    m_receiver.stop();
    EXPECT_TRUE(log.hasWarning("Already stopped MocopiReceiver"));
    // Stopping a stopped receiver logs a warning but sends no second signal.
    EXPECT_EQ(running.count(), 1);
}

TEST(ReceiverStartTest, ABusyPortIsReportedWithoutASignal)
{
    QUdpSocket blocker;
    // Port 0 lets the system choose, and the blocker keeps what it got, so there is no gap in
    // which another program could take the port.
    ASSERT_TRUE(blocker.bind(QHostAddress::Any, 0, QUdpSocket::DontShareAddress));
    vevo::testsupport::LogCapture log;
    Receiver receiver;
    QSignalSpy running(&receiver, &Receiver::runningChanged);
    EXPECT_FALSE(receiver.start(blocker.localPort()));
    EXPECT_FALSE(receiver.running());
    EXPECT_EQ(running.count(), 0);
    EXPECT_TRUE(log.hasWarning("Failed to start MocopiReceiver"));
}

TEST_F(ReceiverTest, OneDevicePerAddressWhosePortFollowsTheLatestDatagram)
{
    QSignalSpy added(&m_receiver, &Receiver::deviceAdded);
    // Sends from a dual-stack socket, so the receiver may see the address in its IPv4-mapped form.
    Sender mapped(QStringLiteral("::ffff:127.0.0.1"));
    mapped.send(skeletonOf(27), m_port);
    Device* device = deviceOf("127.0.0.1");
    ASSERT_TRUE(device);
    // The device holds the plain IPv4 form. Otherwise the ordinary IPv4 sender below would count
    // as a second address and get a device of its own.
    EXPECT_EQ(device->address().protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_EQ(device->address().toString(), "127.0.0.1");
    EXPECT_EQ(device->port(), mapped.port());

    // Another source port on the same address, even with a datagram that does not parse.
    Sender plain;
    QSignalSpy frames(device, &Device::frameDataReceived);
    plain.send(datagram(fram(btdt(0, {1, 0, 0}))), m_port);
    // The frame signal proves that the datagram from the new source port has been read, so the
    // port can be checked straight away.
    ASSERT_TRUE(frames.wait(Patience));
    EXPECT_EQ(device->port(), plain.port());
    Sender third;
    third.send(QByteArray("not a datagram"), m_port);
    // No signal can be awaited for a datagram that does not parse, so the test watches the port
    // itself. It must follow the sender whether or not the content is good.
    EXPECT_TRUE(QTest::qWaitFor([&] { return device->port() == third.port(); }, Patience));
    EXPECT_EQ(m_receiver.devices().size(), 1);
    EXPECT_EQ(added.count(), 1);
}

TEST_F(ReceiverTest, FramesOfSendersWithoutASkeletonAreDropped)
{
    vevo::testsupport::LogCapture log;
    Sender early(QStringLiteral("127.0.0.3"));
    early.send(datagram(fram(btdt(0, {1, 0, 0}))), m_port);
    // Datagrams are read in order: once the marker's device exists, the frame has been read.
    Sender marker;
    marker.send(skeletonOf(1), m_port);
    ASSERT_TRUE(deviceOf("127.0.0.1"));
    // A frame alone does not create a device; only a skeleton definition does.
    EXPECT_EQ(m_receiver.device(QHostAddress("127.0.0.3")), nullptr);
    EXPECT_EQ(m_receiver.devices().size(), 1);
    // The drop is silent, since a sender may well be streaming before its skeleton arrives.
    EXPECT_TRUE(log.warnings().isEmpty());
}

TEST_F(ReceiverTest, SkeletonEntriesApplyInBoxOrderAndOnlyWhenChanged)
{
    QStringList order;
    // The bones already exist when deviceAdded is sent, but the definition has not been applied
    // yet. Connecting any later would miss the signals of this first skeleton.
    QObject::connect(&m_receiver, &Receiver::deviceAdded,
                     [&](Device* device)
                     {
                         order << QStringLiteral("added");
                         for (Bone* bone : device->bones())
                         {
                             QObject::connect(bone, &Bone::parentBoneChanged,
                                              [&order, bone](Bone* parent) {
                                                  order << QStringLiteral("parent %1 %2")
                                                               .arg(bone->id())
                                                               .arg(parent ? parent->id() : -1);
                                              });
                             QObject::connect(bone, &Bone::defaultMatrixChanged,
                                              [&order, bone]
                                              { order << QStringLiteral("rest %1").arg(bone->id()); });
                         }
                         QObject::connect(device, &Device::skeletonDefinitionReceived,
                                          [&] { order << QStringLiteral("skeleton"); });
                     });
    // Bones 0 to 5; the parent ids -1, 27 and 300 name no bone. Bone 0 rests at the identity
    // given as a translation by 0, so it changes nothing.
    const QByteArray bones = bndt(0, -1) + bndt(1, 0) + bndt(2, 27) + bndt(3, 300) + bndt(4, 3) + bndt(5, 4);
    Sender sender;
    sender.send(datagram(skdf(bones)), m_port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.contains("skeleton"); }, Patience));
    // For each bone the parent comes before the rest matrix. Bone 0 is missing because neither
    // changed, and bones 2 and 3 have only a rest entry because their parent ids name no bone.
    EXPECT_EQ(order, (QStringList{"added", "parent 1 0", "rest 1", "rest 2", "rest 3", "parent 4 3", "rest 4",
                                  "parent 5 4", "rest 5", "skeleton"}));

    Device* device = m_receiver.device(QHostAddress::LocalHost);
    ASSERT_TRUE(device);
    const QList<Bone*> skeleton = device->bones();
    // The device has all 27 bones although the definition names only six.
    ASSERT_EQ(skeleton.size(), 27);
    // Bone 3 has no parent, so the chain from 5 ends there and bones 0 to 2 add nothing.
    EXPECT_EQ(skeleton[5]->defaultWorldMatrix().column(3), QVector4D(12, 0, 0, 1)); // 3 + 4 + 5
    for (int id : {0, 2, 3})
    {
        EXPECT_EQ(skeleton[id]->parentBone(), nullptr) << id;
    }
    // Bones that the definition leaves out keep their initial state: no parent and an identity
    // rest matrix.
    for (int id = 6; id < 27; ++id)
    {
        EXPECT_EQ(skeleton[id]->parentBone(), nullptr) << id;
        EXPECT_TRUE(skeleton[id]->defaultMatrix().isIdentity()) << id;
    }

    // The same definition again: no bone signal, the definition signal again.
    order.clear();
    sender.send(datagram(skdf(bones)), m_port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.contains("skeleton"); }, Patience));
    EXPECT_EQ(order, QStringList{"skeleton"});
}

TEST_F(ReceiverTest, AFaultyFrameKeepsWhatCameBeforeAndIsNotAnnounced)
{
    Sender sender;
    sender.send(skeletonOf(27), m_port);
    Device* device = deviceOf("127.0.0.1");
    ASSERT_TRUE(device);
    QSignalSpy frames(device, &Device::frameDataReceived);
    // The faulty frame sends no frame signal, so bone 0's own signal is what shows that it has
    // been read.
    QSignalSpy moved(device->bones()[0], &Bone::matrixChanged);

    vevo::testsupport::LogCapture log;
    // A bone entry whose transform holds only 20 bytes, which the parser rejects. It goes last, so
    // two good entries have been applied by the time the parser gives up.
    const QByteArray cut = box(Tag::BoneTransformData, boneId(2) + box(Tag::Transform, QByteArray(20, '\0')));
    sender.send(datagram(fram(btdt(0, {5, 0, 0}) + btdt(1, {6, 0, 0}) + cut)), m_port);
    ASSERT_TRUE(moved.wait(Patience));
    // A good frame after it is read as usual.
    sender.send(datagram(fram(btdt(2, {7, 0, 0}))), m_port);
    ASSERT_TRUE(frames.wait(Patience));
    // Two frames were sent but only the complete one is announced.
    EXPECT_EQ(frames.count(), 1);
    // Bones 0 and 1 keep the values from the faulty frame: entries are applied as they are read
    // and are not rolled back.
    EXPECT_EQ(device->bones()[0]->matrix().column(3), QVector4D(5, 0, 0, 1));
    EXPECT_EQ(device->bones()[1]->matrix().column(3), QVector4D(6, 0, 0, 1));
    EXPECT_EQ(device->bones()[2]->matrix().column(3), QVector4D(7, 0, 0, 1));
    EXPECT_EQ(log.warnings(), QStringList{"Invalid transform data"});
}

TEST_F(ReceiverTest, AParentLinkThatWouldCloseACycleIsRefused)
{
    vevo::testsupport::LogCapture log;
    Sender sender;
    // Bone 0's parent is 2, whose chain leads back to 0; bone 3 names itself; bone 4 is fine.
    sender.send(datagram(skdf(bndt(1, 0) + bndt(2, 1) + bndt(0, 2) + bndt(3, 3) + bndt(4, 2))), m_port);
    Device* device = deviceOf("127.0.0.1");
    ASSERT_TRUE(device);
    // Two links are refused, 0 to 2 and 3 to itself, each with its own warning.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.countWarnings("would close a cycle") == 2; }, Patience));
    const QList<Bone*> bones = device->bones();
    // The order of the entries decides which link loses: 1 to 0 and 2 to 1 were already in place
    // when 0 to 2 arrived, so only that last one is refused.
    EXPECT_EQ(bones[0]->parentBone(), nullptr);
    EXPECT_EQ(bones[3]->parentBone(), nullptr);
    EXPECT_EQ(bones[4]->parentBone(), bones[2]);
    // Every chain ends: 4 → 2 → 1 → 0.
    EXPECT_EQ(bones[4]->defaultWorldMatrix().column(3), QVector4D(7, 0, 0, 1));
}

TEST_F(ReceiverTest, SendersPastTheLimitAreTurnedAwayWithOneWarning)
{
    vevo::testsupport::LogCapture log;
    // Held by pointer because a Sender contains a QUdpSocket, which can be neither copied nor
    // moved when the vector grows.
    std::vector<std::unique_ptr<Sender>> senders;
    // Each sender has its own address, so the last two come when every place is taken.
    for (int i = 1; i <= Receiver::MaxDevices + 2; ++i)
    {
        senders.push_back(std::make_unique<Sender>(QStringLiteral("127.0.0.%1").arg(i)));
        senders.back()->send(skeletonOf(27), m_port);
    }
    // The last sender again, after the others: a marker that every earlier datagram was read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.countWarnings("too many senders") == 1; }, Patience));
    // This address already has a device, so its datagram is still accepted at the limit.
    Sender marker(QStringLiteral("127.0.0.1"));
    QSignalSpy again(m_receiver.devices().first(), &Device::skeletonDefinitionReceived);
    marker.send(skeletonOf(27), m_port);
    ASSERT_TRUE(again.wait(Patience));
    EXPECT_EQ(m_receiver.devices().size(), Receiver::MaxDevices);
    // Two senders were turned away, yet the warning was given once.
    EXPECT_EQ(log.countWarnings("too many senders"), 1);

    // After a stop the count starts afresh.
    m_receiver.stop();
    ASSERT_TRUE(m_receiver.start(m_port));
    // The same socket that was refused before the restart now gets a device, because the stop
    // emptied the list.
    senders.back()->send(skeletonOf(27), m_port);
    EXPECT_TRUE(deviceOf(QStringLiteral("127.0.0.%1").arg(Receiver::MaxDevices + 2)));
}

TEST(BoneTest, WorldMatricesApplyTheParentLast)
{
    Bone root(0);
    Bone child(1);
    QSignalSpy parentChanged(&child, &Bone::parentBoneChanged);
    child.setParentBone(&root);
    // Setting the same parent again is not a change and must not signal.
    child.setParentBone(&root);
    EXPECT_EQ(parentChanged.count(), 1);

    QMatrix4x4 up;
    up.translate(0, 1, 0);
    QMatrix4x4 half;
    half.translate(0, 0.5f, 0);
    root.setMatrix(up);
    child.setMatrix(half);
    // The parent's 1 and the child's 0.5 add up to 1.5. Two translations give the same sum in
    // either order, so this does not yet show which matrix is applied last.
    EXPECT_EQ(child.worldMatrix().column(3), QVector4D(0, 1.5f, 0, 1));
    // Only the current matrices were set; the rest pose is kept apart and stays the identity.
    EXPECT_TRUE(child.defaultWorldMatrix().isIdentity());

    // A turn and a move give different results in different orders. The child's origin goes to (1,
    // 0, 0) first, and the parent's quarter turn about z then brings it to (0, 1, 0); the other
    // order would leave it at (1, 0, 0).
    QMatrix4x4 turn;
    turn.rotate(90, 0, 0, 1);
    QMatrix4x4 along;
    along.translate(1, 0, 0);
    root.setMatrix(turn);
    child.setMatrix(along);
    const QVector3D origin = child.worldMatrix().map(QVector3D());
    EXPECT_NEAR(origin.x(), 0.0f, 1e-6f);
    EXPECT_NEAR(origin.y(), 1.0f, 1e-6f);

    QSignalSpy matrixChanged(&child, &Bone::matrixChanged);
    child.setMatrix(along);
    // Setting an equal matrix sends no signal, just as with an unchanged parent.
    EXPECT_EQ(matrixChanged.count(), 0);
}

} // namespace
} // namespace Tavrin::Selvo::Mocopi
