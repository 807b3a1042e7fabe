// The manager over a real receiver: the stored switch and the receiver's state in step, the port
// (refused outside 1 to 65535), the registered source ids, and end to end with the sender
// stand-in: every frame of every sender solved and emitted with its address, spoilt datagrams
// warned about and the good ones still read, and a stop that clears the devices.
#include "input/mocopi_manager.hpp"
#include "loopback.hpp"
#include "phone_standin.hpp"
#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"

#include "framework/pipeline/source_attributes.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Framework::SourceAttributes;
using Framework::SourceParameters;

// An upper limit in milliseconds for each wait, not a delay: qWaitFor returns as soon as its
// condition holds, so a generous value costs time only when a test fails.
constexpr int Patience = 30000;

// The settings never reach the system keychain here.
using NoSecrets = Tavrin::Selvo::Testing::MemorySecretStore;

// Every test gets its own settings and its own manager tied to them, so a switch or port set in
// one test does not reach the next through these objects.
class MocopiManagerTest : public ::testing::Test
{
protected:
    // Runs after both members are built, so the port reaches a manager that already exists, by way
    // of the settings.
    void SetUp() override
    {
        // Qt then answers its standard location lookups with test directories instead of the
        // user's own.
        QStandardPaths::setTestModeEnabled(true);
        // freePort() lets go of its probe before it returns, so the number is free at that moment
        // but not reserved. A new one for each test avoids a fixed port that another program may
        // hold.
        m_settings.setMocopiPort(MocapLoopback::freePort());
    }

    // One sender stand-in on the manager's port; it ends after its script or with the test.
    std::unique_ptr<StandIn> startSender(const QStringList& arguments)
    {
        auto sender =
            std::make_unique<StandIn>(QStringLiteral(VEVO_MOCAP_SENDER_STANDIN),
                                      QStringList{"--port", QString::number(m_manager.port())} + arguments);
        // Not a fatal ASSERT: those work only in functions that return void, and this one returns
        // the sender.
        EXPECT_TRUE(sender->started());
        return sender;
    }

    // Declared before the manager, which is given its address: members are destroyed in reverse
    // order, so the settings outlive the manager.
    Settings m_settings{nullptr, std::make_unique<NoSecrets>()};
    MocopiManager m_manager{&m_settings};
};

// Switches on through the settings and off through the manager, so that both directions of the
// link are covered.
TEST_F(MocopiManagerTest, ListeningFollowsTheStoredSwitchAndIsStoredBack)
{
    vevo::testsupport::LogCapture log;
    QSignalSpy listening(&m_manager, &MocopiManager::listeningChanged);
    QSignalSpy stored(&m_settings, &Settings::mocopiEnabledChanged);
    EXPECT_FALSE(m_manager.listening());

    m_settings.setMocopiEnabled(true);
    EXPECT_TRUE(m_manager.listening());
    EXPECT_EQ(listening.count(), 1);

    // Asking for the state that already holds must stop short of the receiver, whose second start
    // would log "Already started MocopiReceiver"; hence no new signal and no warning.
    m_manager.setListening(true);
    EXPECT_EQ(listening.count(), 1);
    EXPECT_TRUE(log.warnings().isEmpty());

    m_manager.setListening(false);
    EXPECT_FALSE(m_manager.listening());
    // The switch was set through the settings, yet turning it off at the manager has to reach the
    // stored value too.
    EXPECT_FALSE(m_settings.mocopiEnabled());
    EXPECT_EQ(listening.count(), 2);
    // Each change went round once and came to rest.
    EXPECT_EQ(stored.count(), 2);
}

TEST_F(MocopiManagerTest, ABusyPortLeavesTheSwitchAsAskedAndTriesAgainLater)
{
    QUdpSocket blocker;
    // Bound without address sharing, so the manager's own bind to this port must fail for as long
    // as the blocker is open.
    ASSERT_TRUE(blocker.bind(QHostAddress::Any, m_manager.port(), QUdpSocket::DontShareAddress));
    QSignalSpy listening(&m_manager, &MocopiManager::listeningChanged);
    vevo::testsupport::LogCapture log;
    m_settings.setMocopiEnabled(true);
    EXPECT_FALSE(m_manager.listening());
    // The receiver went from stopped to stopped, so there is no change to announce, although the
    // stored switch did change.
    EXPECT_EQ(listening.count(), 0);
    // The stored switch keeps what was asked for, and listening() tells what was achieved; a
    // failed start must not write false back.
    EXPECT_TRUE(m_settings.mocopiEnabled());
    EXPECT_TRUE(log.hasWarning("Failed to start MocopiReceiver"));

    blocker.close();
    // The stored switch is already on, so this call changes nothing there. It must still try the
    // receiver again, or the port freed above would go unused.
    m_manager.setListening(true);
    EXPECT_TRUE(m_manager.listening());
}

TEST_F(MocopiManagerTest, PortsOutsideTheRangeAreRefused)
{
    QSignalSpy relayed(&m_manager, &MocopiManager::portChanged);
    const int port = m_manager.port();
    vevo::testsupport::LogCapture log;
    // Values on both sides of the range, with 0 and 65536 as the nearest ones outside it.
    for (int bad : {0, -1, 65536, 70000})
    {
        m_manager.setPort(bad);
    }
    EXPECT_EQ(m_manager.port(), port);
    EXPECT_EQ(relayed.count(), 0);
    // One warning for each refused call; the port and its signal stay untouched.
    EXPECT_EQ(log.countWarnings("invalid port"), 4);

    // A settings file may hold any number: it is not cut down to some other port.
    m_settings.setMocopiPort(65536 + port);
    // Writing to the settings goes past the check in setPort(), so the manager relays the number
    // as it stands.
    ASSERT_EQ(relayed.count(), 1);
    EXPECT_EQ(relayed.at(0).at(0).toInt(), 65536 + port);
    m_manager.setListening(true);
    // Shows that the number is checked again at the start. With port 40000 the stored value is
    // 105536, which cut to 16 bits would be 40000 again, and listening would wrongly succeed
    // there.
    EXPECT_FALSE(m_manager.listening());
    // Four warnings from setPort() and one from the refused start.
    EXPECT_EQ(log.countWarnings("invalid port"), 5);
}

TEST_F(MocopiManagerTest, ANewPortTakesEffectAtTheNextStart)
{
    // Listening has to begin before the port changes, since the test is about a receiver that is
    // already bound.
    m_manager.setListening(true);
    // Kept from before the change, so that the old socket can still be probed afterwards.
    const auto oldPort = static_cast<std::uint16_t>(m_manager.port());
    const auto newPort = MocapLoopback::freePort();
    QSignalSpy relayed(&m_manager, &MocopiManager::portChanged);
    m_manager.setPort(newPort);
    ASSERT_EQ(relayed.count(), 1);
    EXPECT_EQ(relayed.at(0).at(0).toInt(), newPort);

    // Still bound to the old port: nobody else may take it exclusively.
    QUdpSocket probe;
    EXPECT_FALSE(probe.bind(QHostAddress::Any, oldPort, QUdpSocket::DontShareAddress));
    // The stop and start together move the receiver: the stop frees the old port and the start
    // reads the new one.
    m_manager.setListening(false);
    m_manager.setListening(true);
    EXPECT_FALSE(probe.bind(QHostAddress::Any, newPort, QUdpSocket::DontShareAddress));
    // The same probe serves all three attempts, because a failed bind leaves it unbound. This one
    // succeeds only if the restart really let go of the old port.
    EXPECT_TRUE(probe.bind(QHostAddress::Any, oldPort, QUdpSocket::DontShareAddress));
}

TEST_F(MocopiManagerTest, TheBodyIdsAreRegisteredOnceInTheirOrder)
{
    // Compared as a whole list, so an id that is missing, added, renamed or moved fails the test.
    const QStringList expected{"RollRelative",
                               "HipSway",
                               "TorsoAngleX",
                               "TorsoAngleY",
                               "TorsoAngleZ",
                               "BodyPositionX",
                               "BodyPositionY",
                               "BodyPositionZ",
                               "UpperArmLeftAngleY",
                               "UpperArmLeftAngleZ",
                               "UpperArmLeftAngleZRelative",
                               "LowerArmLeftAngleX",
                               "LowerArmLeftAngleY",
                               "LowerArmLeftAngleZ",
                               "LowerArmLeftAngleZRelative",
                               "ElbowLeftAngle",
                               "ElbowLeftPositionX",
                               "ElbowLeftPositionY",
                               "ElbowLeftPositionZ",
                               "UpperArmRightAngleY",
                               "UpperArmRightAngleZ",
                               "UpperArmRightAngleZRelative",
                               "LowerArmRightAngleX",
                               "LowerArmRightAngleY",
                               "LowerArmRightAngleZ",
                               "LowerArmRightAngleZRelative",
                               "ElbowRightAngle",
                               "ElbowRightPositionX",
                               "ElbowRightPositionY",
                               "ElbowRightPositionZ",
                               "UpperLegLeftAngleY",
                               "UpperLegLeftAngleZ",
                               "LowerLegLeftAngleX",
                               "LowerLegLeftAngleY",
                               "LowerLegLeftAngleZ",
                               "LowerLegLeftAngleZRelative",
                               "KneeLeftAngle",
                               "KneeLeftPositionX",
                               "KneeLeftPositionY",
                               "KneeLeftPositionZ",
                               "UpperLegRightAngleY",
                               "UpperLegRightAngleZ",
                               "LowerLegRightAngleX",
                               "LowerLegRightAngleY",
                               "LowerLegRightAngleZ",
                               "LowerLegRightAngleZRelative",
                               "KneeRightAngle",
                               "KneeRightPositionX",
                               "KneeRightPositionY",
                               "KneeRightPositionZ",
                               "FootLeftPositionX",
                               "FootLeftPositionY",
                               "FootLeftPositionZ",
                               "FootRightPositionX",
                               "FootRightPositionY",
                               "FootRightPositionZ"};
    // Picks this source's entries out of the shared attribute list, in list order, so that ids
    // registered by others do not disturb the comparison.
    const auto ours = []
    {
        QStringList ids;
        for (const SourceAttributes::Attribute& a : SourceAttributes::attributes())
        {
            if (a.createdBy == u"mocopi")
            {
                ids << a.id;
            }
        }
        return ids;
    };
    EXPECT_EQ(ours(), expected);
    const auto count = SourceAttributes::attributes().size();
    // The list is reached through static calls and is not owned by a manager, so a second manager
    // meets ids that are already there and must not add them again. It also shows that a manager
    // can be built without settings.
    MocopiManager second(nullptr);
    EXPECT_EQ(SourceAttributes::attributes().size(), count);

    const SourceAttributes::Attribute elbow = SourceAttributes::attribute("ElbowLeftAngle");
    EXPECT_EQ(elbow.group, "ArmLeft");
    EXPECT_EQ(elbow.max, 180.0f);
    EXPECT_EQ(elbow.min, 0.0f);
    EXPECT_EQ(elbow.base, 0.0f);
    EXPECT_FALSE(elbow.repeat);
    // A relative angle wraps: its range from -180 to 180 is one full turn, and repeat is set. The
    // elbow angle above runs from 0 to 180 and does not repeat.
    const SourceAttributes::Attribute relative = SourceAttributes::attribute("UpperArmRightAngleZRelative");
    EXPECT_EQ(relative.group, "ArmRight");
    EXPECT_TRUE(relative.repeat);
    EXPECT_EQ(relative.max, 180.0f);
    EXPECT_EQ(relative.min, -180.0f);
    EXPECT_FALSE(SourceAttributes::attribute("UpperArmRightAngleY").repeat);
    EXPECT_EQ(SourceAttributes::attribute("RollRelative").group, "Face");
    EXPECT_EQ(SourceAttributes::attribute("FootRightPositionZ").group, "FootRight");
    EXPECT_FLOAT_EQ(SourceAttributes::attribute("HipSway").normalized(0), 0.5f);
    // The result is above 1, so normalized() does not clamp a value that lies past the attribute's
    // range.
    EXPECT_FLOAT_EQ(SourceAttributes::attribute("LowerLegLeftAngleX").normalized(45), 1.25f);
}

TEST_F(MocopiManagerTest, EveryFrameOfEverySenderIsSolvedAndAStopClearsThem)
{
    // Comes before the senders start, because UDP keeps nothing for a port that is not yet bound.
    m_manager.setListening(true);
    QSignalSpy devices(&m_manager, &MocopiManager::devicesChanged);
    // Frames are collected by address text, which lets the test count each sender's frames and
    // compare its first with its last.
    QHash<QString, QList<SourceParameters>> frames;
    QObject::connect(&m_manager, &MocopiManager::received,
                     [&](const QString& address, const SourceParameters& values)
                     { frames[address] << values; });

    // One through a dual-stack socket, as an IPv4-mapped address: the same address to the receiver.
    const auto walker =
        startSender({"--from", "::ffff:127.0.0.1", "--pose", "walk:60", "--pose", "left-arm-down:40"});
    const auto waver = startSender({"--from", "127.0.0.2", "--pose", "wave:30"});
    EXPECT_FALSE(walker->waitFor("done ", Patience).isEmpty());
    EXPECT_FALSE(waver->waitFor("done ", Patience).isEmpty());
    // "done" comes from the sender, so frames may still be waiting to be read here. The walker's
    // two poses make 60 + 40 = 100 frames and the waver's one makes 30; a lost or doubled frame
    // misses the exact count.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frames["127.0.0.1"].size() == 100 && frames["127.0.0.2"].size() == 30; }, Patience));
    // The wait above has already created both keys by indexing them, so a size of 2 means that no
    // third address, such as the mapped form, delivered frames.
    EXPECT_EQ(frames.size(), 2);
    // One signal for each new device, however many frames followed.
    EXPECT_EQ(devices.count(), 2);
    QStringList addresses = m_manager.devices();
    // The two senders run side by side, so either may get its device first.
    addresses.sort();
    EXPECT_EQ(addresses, (QStringList{"127.0.0.1", "127.0.0.2"}));
    // The walker ends with its left arm hanging down.
    EXPECT_NEAR(frames["127.0.0.1"].last().value("HandLeftFound"), 0.0f, 1e-3);
    EXPECT_NEAR(frames["127.0.0.1"].first().value("HandLeftFound"), 0.0f, 0.2);
    // The waver's raised arm moves from frame to frame.
    EXPECT_NE(frames["127.0.0.2"].first().value("LowerArmRightAngleZ"),
              frames["127.0.0.2"].last().value("LowerArmRightAngleZ"));

    QSignalSpy listening(&m_manager, &MocopiManager::listeningChanged);
    m_manager.setListening(false);
    EXPECT_EQ(listening.count(), 1);
    // Clearing both devices adds a single signal to the two from before.
    EXPECT_EQ(devices.count(), 3);
    EXPECT_TRUE(m_manager.devices().isEmpty());
    EXPECT_FALSE(m_settings.mocopiEnabled());
}

// Each listening tells the first spoilt datagram with its reason and counts the rest in a line a
// second, however many come.
TEST_F(MocopiManagerTest, SpoiltDatagramsAreWarnedAboutOnceThenCountedAndTheGoodOnesStillRead)
{
    struct Kind
    {
        const char* name;
        const char* warning;
    };
    for (const Kind& kind :
         {Kind{"truncated", "Box type is not SkeletonDefinition or FrameData"},
          Kind{"oversized", "Box type is not Head"}, Kind{"format", "Unsupported format"},
          Kind{"version", "Unsupported version"}, Kind{"transform", "Invalid transform data"},
          Kind{"bone-id", "Invalid bone ID"}, Kind{"garbage", "Box type is not Head"}})
    {
        SCOPED_TRACE(kind.name);
        // Created anew in each round, so the counts below start from zero for each kind.
        vevo::testsupport::LogCapture log;
        m_manager.setListening(true);
        QSignalSpy received(&m_manager, &MocopiManager::received);
        const auto sender = startSender({"--corrupt", kind.name, "--frames", "20", "--rate", "100"});
        EXPECT_FALSE(sender->waitFor("done ", Patience).isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() == 20; }, Patience));
        // Adds up the number that ends each summary line. The drops may fall into different
        // seconds, say 12 in one line and 7 in the next, so no single line has to say 19.
        const auto counted = [&log]
        {
            qint64 sum = 0;
            for (const QString& line :
                 log.warnings().filter("Motion-capture datagrams dropped in the last second: "))
                sum += line.section(u' ', -1).toLongLong();
            return sum;
        };
        // The first spoilt datagram is told with its reason and the other 19 are counted: 1 + 19 =
        // 20. The wait is needed because a summary line comes only after its second is over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return counted() == 19; }, Patience))
            << log.warnings().join('\n').toStdString();
        EXPECT_EQ(log.countWarnings(kind.warning), 1) << log.warnings().join('\n').toStdString();
        // Ends this listening, so that the next kind again has a first datagram to be told with
        // its reason.
        m_manager.setListening(false);
    }
}

TEST_F(MocopiManagerTest, ASkeletonThatClosesACycleStillDrivesTheValues)
{
    m_manager.setListening(true);
    vevo::testsupport::LogCapture log;
    QSignalSpy received(&m_manager, &MocopiManager::received);
    const auto sender = startSender({"--cycle", "--pose", "hips-roll:10"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 10; }, Patience));
    // The skeleton has to be read before any frame counts, so the warning is already in the log
    // once the tenth frame has arrived.
    EXPECT_EQ(log.countWarnings("would close a cycle"), 1);
    // The signal carries the address first and the values second, and the spy keeps both as
    // QVariant.
    const auto values = received.last().at(1).value<SourceParameters>();
    // Refusing one link must leave the rest of the skeleton usable, so the roll still comes out at
    // its full ten degrees.
    EXPECT_NEAR(values.value("HipSway"), -10.0f, 1e-3);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
