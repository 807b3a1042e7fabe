// The program's own streams on a healthy sound server: a microphone that takes long to wake (a
// Bluetooth or USB device) is waited for while the server answers, and told started once, never
// after an end; the sound handed to a playback before its stream is ready, and more of it than the
// server takes at once, is heard, not dropped.

#include "input/sound_server_connection.hpp"

#include <vevo/microphone/virtual_microphone.hpp>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QAudioFormat>
#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace Tavrin::Selvo::Vevo
{
namespace
{

constexpr int patienceMs = 30000;

QAudioFormat monoInt16()
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Mono s16 samples of a 440 Hz tone at half of full scale.
QByteArray tone(int milliseconds)
{
    const int count = 48 * milliseconds;
    QByteArray pcm(count * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < count; ++i)
        samples[i] = qint16(16384 * std::sin(2 * M_PI * 440.0 * i / 48000.0));
    return pcm;
}

// How many milliseconds of the mono s16 recording are loud.
int loudMs(const QByteArray& pcm)
{
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    int loud = 0;
    // Each 1 ms that holds a sample near the tone's peak.
    for (qsizetype start = 0; start + 48 <= pcm.size() / 2; start += 48)
    {
        int peak = 0;
        for (int i = 0; i < 48; ++i)
            peak = std::max(peak, std::abs(int(samples[start + i])));
        loud += peak > 8000 ? 1 : 0;
    }
    return loud;
}

// A sound server whose devices wake slowly: it stands between the program and a real server and
// hands every packet on as it comes, except the server's answer to a new record stream, which it
// holds for `wake` (as a server holds it while a Bluetooth microphone switches on). Every other
// question is answered at once. Packets of the server's native protocol: a descriptor of five
// 32-bit words (the first the payload's length, the second its channel, all ones for a command),
// and a command's payload begins with its code and its tag, each a 'L'-marked 32-bit word.
class SlowWakingServer
{
public:
    SlowWakingServer(const QString& server, std::chrono::milliseconds wake) : m_server(server), m_wake(wake)
    {
        m_path = m_folder.filePath(QStringLiteral("native"));
        m_socket = listenAt(m_path);
        if (m_socket >= 0)
            m_accepting = std::thread([this] { accept(); });
    }
    ~SlowWakingServer()
    {
        m_stop = true;
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR);
        if (m_accepting.joinable())
            m_accepting.join();
        for (std::thread& pair : m_pairs)
            pair.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }
    bool isListening() const { return m_socket >= 0; }
    QString address() const { return QStringLiteral("unix:") + m_path; }
    int held() const { return m_held; }

private:
    static constexpr uint32_t commandChannel = 0xffffffffu;
    static constexpr uint32_t reply = 2;
    static constexpr uint32_t createRecordStream = 5;

    static int listenAt(const QString& path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd, 16) != 0)
        {
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        return fd;
    }

    static int connectTo(const QString& path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }

    // The command code and tag of a command packet; false for any other.
    static bool commandOf(const std::vector<char>& packet, uint32_t* command, uint32_t* tag)
    {
        const auto word = [&](size_t at)
        {
            uint32_t value = 0;
            std::memcpy(&value, packet.data() + at, 4);
            return ntohl(value);
        };
        if (packet.size() < 30 || word(4) != commandChannel || packet[20] != 'L' || packet[25] != 'L')
            return false;
        *command = word(21);
        *tag = word(26);
        return true;
    }

    // Whole packets out of what came on a socket; what is left waits for the rest.
    static std::vector<std::vector<char>> packetsOf(std::vector<char>& pending)
    {
        std::vector<std::vector<char>> packets;
        while (pending.size() >= 20)
        {
            uint32_t length = 0;
            std::memcpy(&length, pending.data(), 4);
            const size_t whole = 20 + ntohl(length);
            if (pending.size() < whole)
                break;
            packets.emplace_back(pending.begin(), pending.begin() + long(whole));
            pending.erase(pending.begin(), pending.begin() + long(whole));
        }
        return packets;
    }

    static void send(int fd, const std::vector<char>& packet)
    {
        size_t sent = 0;
        while (sent < packet.size())
        {
            const ssize_t n = ::write(fd, packet.data() + sent, packet.size() - sent);
            if (n <= 0)
                return;
            sent += size_t(n);
        }
    }

    void accept()
    {
        while (!m_stop)
        {
            const int client = ::accept(m_socket, nullptr, nullptr);
            if (client < 0)
                return;
            m_pairs.emplace_back([this, client] { relay(client); });
        }
    }

    void relay(int client)
    {
        const int server = connectTo(m_server);
        std::vector<char> fromClient;
        std::vector<char> fromServer;
        std::set<uint32_t> recordTags;
        struct Held
        {
            std::chrono::steady_clock::time_point until;
            std::vector<char> packet;
        };
        std::vector<Held> holding;
        while (!m_stop && server >= 0)
        {
            pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            ::poll(fds, 2, 20);
            const auto now = std::chrono::steady_clock::now();
            for (auto held = holding.begin(); held != holding.end();)
            {
                if (held->until > now)
                {
                    ++held;
                    continue;
                }
                send(client, held->packet);
                held = holding.erase(held);
            }
            char buffer[65536];
            if (fds[0].revents & (POLLIN | POLLHUP))
            {
                const ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                fromClient.insert(fromClient.end(), buffer, buffer + n);
                for (const auto& packet : packetsOf(fromClient))
                {
                    uint32_t command = 0;
                    uint32_t tag = 0;
                    if (commandOf(packet, &command, &tag) && command == createRecordStream)
                        recordTags.insert(tag);
                    send(server, packet);
                }
            }
            if (fds[1].revents & (POLLIN | POLLHUP))
            {
                const ssize_t n = ::read(server, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                fromServer.insert(fromServer.end(), buffer, buffer + n);
                for (auto& packet : packetsOf(fromServer))
                {
                    uint32_t command = 0;
                    uint32_t tag = 0;
                    if (commandOf(packet, &command, &tag) && command == reply && recordTags.erase(tag) > 0)
                    {
                        ++m_held;
                        holding.push_back({now + m_wake, std::move(packet)});
                        continue;
                    }
                    send(client, packet);
                }
            }
        }
        ::close(client);
        if (server >= 0)
            ::close(server);
    }

    QTemporaryDir m_folder;
    QString m_path;
    QString m_server;
    std::chrono::milliseconds m_wake;
    int m_socket = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_held{0};
    std::thread m_accepting;
    std::vector<std::thread> m_pairs;
};

TEST(SoundStreamsTest, AMicrophoneThatWakesSlowlyIsWaitedForWhileTheServerAnswersAndToldStartedOnce)
{
    vevo::testsupport::PulseAudioServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    vevo::microphone::VirtualMicrophone microphone(server, QStringLiteral("mic"));
    ASSERT_TRUE(microphone.isReady());
    // Twice the time a start was once given before the stream was refused.
    SlowWakingServer slow(server.socketPath(), std::chrono::seconds(10));
    ASSERT_TRUE(slow.isListening());
    qputenv("PULSE_SERVER", slow.address().toUtf8());
    SoundServerConnection connection;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connection.source("mic").isNull(); }, patienceMs));

    vevo::testsupport::LogCapture log;
    QBuffer samples;
    samples.open(QIODevice::ReadWrite);
    QString refused;
    auto recording = connection.record("mic", monoInt16(), 960, &samples, &refused);
    ASSERT_TRUE(recording) << refused.toStdString();
    QStringList told;
    QObject::connect(recording.get(), &SoundRecording::started, recording.get(), [&] { told << "started"; });
    QObject::connect(recording.get(), &SoundRecording::ended, recording.get(),
                     [&](const QString& reason) { told << "ended: " + reason; });
    // It wakes: started, and nothing else; the server answered meanwhile, and stays connected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, patienceMs));
    EXPECT_EQ(slow.held(), 1);
    EXPECT_TRUE(log.contains(QtInfoMsg, "A microphone has not started yet"))
        << qPrintable(log.all().join(u'\n'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return samples.size() > 0; }, patienceMs));
    EXPECT_TRUE(connection.isConnected());
    EXPECT_EQ(told.join(QStringLiteral(" | ")), QStringLiteral("started"));
    EXPECT_TRUE(recording->isStarted());
}

TEST(SoundStreamsTest, APlaybackHoldsWhatComesBeforeItsStreamIsReadyAndMoreThanTheServerTakesAtOnce)
{
    vevo::testsupport::PulseAudioServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    SoundServerConnection connection;
    ASSERT_TRUE(QTest::qWaitFor([&] { return connection.isConnected(); }, patienceMs));

    // What the server plays, heard at its output.
    QBuffer heard;
    heard.open(QIODevice::ReadWrite);
    QString refused;
    auto monitor = connection.record(QByteArray(vevo::testsupport::PulseAudioServer::nullSink) + ".monitor",
                                     monoInt16(), 960, &heard, &refused);
    ASSERT_TRUE(monitor) << refused.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor->isStarted(); }, patienceMs));

    // 400 ms at once, into a stream not made yet: four times what the server holds of it.
    const std::unique_ptr<SoundPlayback> playback = SoundPlayback::ofProgram(monoInt16());
    ASSERT_TRUE(playback);
    const QByteArray played = tone(400);
    playback->write(played.constData(), played.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return loudMs(heard.data()) >= 380; }, patienceMs))
        << loudMs(heard.data()) << " ms of the 400 heard";
    EXPECT_LE(loudMs(heard.data()), 420);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
