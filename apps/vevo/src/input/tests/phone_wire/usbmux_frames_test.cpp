// The incremental frame reader: frames split over reads, several in one read, frames of unknown
// types, failing handlers, and lengths that lose the stream.
#include "input/phone_wire/usbmux_frames.hpp"
#include "input/phone_wire/usbmux_protocol.hpp"

#include <QBuffer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vevo/testsupport/log_capture.hpp>

namespace Usbmux = Tavrin::Selvo::Mobile::Usbmux;

namespace
{

// A readable stream that the test feeds piece by piece, as a socket's notifications would.
class Stream
{
public:
    Stream() { m_buffer.open(QIODevice::ReadWrite); }

    // A QBuffer has one position for reading and writing. The bytes are appended at the end and
    // the position is put back; otherwise the next read would start behind the new bytes and find
    // nothing.
    void feed(const QByteArray& bytes)
    {
        const qint64 position = m_buffer.pos();
        m_buffer.seek(m_buffer.size());
        m_buffer.write(bytes);
        m_buffer.seek(position);
    }
    bool read() { return Usbmux::readFrames(m_buffer, pending, handlers); }

    QBuffer m_buffer;
    // Carries an unfinished frame from one read to the next, so it has to live as long as the
    // stream.
    QByteArray pending;
    QList<QPair<char, QByteArray>> received;
    // The first handler takes plist payloads and the second OSC payloads, marked 'p' and 'o'. Both
    // capture this, so a Stream must stay where it was made. The views are copied into the record,
    // which then does not depend on the reader's buffer.
    Usbmux::FrameHandlers handlers{[this](QByteArrayView p) {
                                       received.append({'p', p.toByteArray()});
                                   },
                                   [this](QByteArrayView p) {
                                       received.append({'o', p.toByteArray()});
                                   }};
};

} // namespace

TEST(UsbmuxFrames, HeaderAndPayloadSplitOverReadsMakeOneFrame)
{
    Stream stream;
    const QByteArray frame = Usbmux::frame(Usbmux::MessageType::oscMessage, "payload");
    // The frame is 16 bytes of header and 7 of payload, fed as 10, 8 and 5. The first 10 stay in
    // the device; with 18 there, the header moves to pending and 2 payload bytes wait.
    stream.feed(frame.left(10));
    EXPECT_TRUE(stream.read());
    EXPECT_TRUE(stream.pending.isEmpty()) << "no header before 16 bytes";
    stream.feed(frame.mid(10, 8));
    EXPECT_TRUE(stream.read());
    EXPECT_EQ(stream.pending.size(), 16) << "the header waits for its payload";
    EXPECT_TRUE(stream.received.isEmpty());
    stream.feed(frame.mid(18));
    EXPECT_TRUE(stream.read());
    // A read with nothing new succeeds and must not deliver the frame a second time.
    EXPECT_TRUE(stream.read());
    ASSERT_EQ(stream.received.size(), 1);
    EXPECT_EQ(stream.received[0], qMakePair('o', QByteArray("payload")));
    EXPECT_TRUE(stream.pending.isEmpty());
}

TEST(UsbmuxFrames, FramesInOneReadAreHandledInOrder)
{
    Stream stream;
    const QByteArray fourth = Usbmux::frame(8, "fourth");
    // Type 8 goes to the plist handler and type 1 to the OSC handler. The third frame is a header
    // alone and still counts as a message. Of the fourth, 22 bytes long, the header and 4 payload
    // bytes arrive now.
    stream.feed(Usbmux::frame(8, "first") + Usbmux::frame(1, "second") + Usbmux::frame(1, "") +
                fourth.left(20));
    EXPECT_TRUE(stream.read());
    ASSERT_EQ(stream.received.size(), 3);
    EXPECT_EQ(stream.received[0], qMakePair('p', QByteArray("first")));
    EXPECT_EQ(stream.received[1], qMakePair('o', QByteArray("second")));
    EXPECT_EQ(stream.received[2], qMakePair('o', QByteArray()));
    stream.feed(fourth.mid(20));
    EXPECT_TRUE(stream.read());
    ASSERT_EQ(stream.received.size(), 4);
    EXPECT_EQ(stream.received[3], qMakePair('p', QByteArray("fourth")));
}

TEST(UsbmuxFrames, UnknownTypesAndFailingHandlersAreLoggedAndSkipped)
{
    vevo::testsupport::LogCapture log;
    Stream stream;
    // With no handler set, a known type is logged and skipped just like an unknown one.
    stream.handlers.osc = {};
    stream.handlers.plist = [&stream](QByteArrayView p)
    {
        if (p == QByteArrayView("bad"))
        {
            // The reader catches this, logs the text with the payload and goes on, so one bad
            // message does not cost the frames behind it.
            throw std::logic_error("invalid plist");
        }
        stream.received.append({'p', p.toByteArray()});
    };
    stream.feed(Usbmux::frame(5, "odd") + Usbmux::frame(1, "tunnel") + Usbmux::frame(8, "bad") +
                Usbmux::frame(8, "good"));
    EXPECT_TRUE(stream.read());
    ASSERT_EQ(stream.received.size(), 1);
    EXPECT_EQ(stream.received[0], qMakePair('p', QByteArray("good")));
    const QStringList warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 3) << warnings.join('\n').toStdString();
    // The header's fields come first: the length 19 is 16 bytes of header plus 3 of payload, and
    // the third number is the type.
    EXPECT_EQ(warnings[0], QStringLiteral("unknown message type: 19 1 5 0 \"odd\""));
    EXPECT_EQ(warnings[1], QStringLiteral("unknown message type: 22 1 1 0 \"tunnel\""));
    EXPECT_EQ(warnings[2], QStringLiteral("invalid plist \"bad\""));
}

TEST(UsbmuxFrames, ALengthOutsideTheFrameLimitsClosesTheStream)
{
    // The length includes the 16-byte header, so 15 is the largest value that is too small.
    for (const std::int32_t length :
         {-1, 0, 15, Usbmux::maxFrameLength + 1, std::numeric_limits<std::int32_t>::max()})
    {
        vevo::testsupport::LogCapture log;
        Stream stream;
        // Frames before the bad header are still delivered. Nothing after it can be, because the
        // wrong length hides where the next frame begins.
        stream.feed(Usbmux::frame(1, "kept") + Usbmux::Header{length, 1, 1, 0}.toBytes() +
                    Usbmux::frame(1, "lost"));
        EXPECT_FALSE(stream.read()) << length;
        EXPECT_FALSE(stream.m_buffer.isOpen());
        ASSERT_EQ(stream.received.size(), 1);
        EXPECT_EQ(stream.received[0].second, QByteArray("kept"));
        EXPECT_TRUE(log.hasWarning(QStringLiteral("invalid frame length:")));
    }
    Stream largest;
    // The upper limit is inclusive: this payload and its header make exactly maxFrameLength.
    largest.feed(Usbmux::frame(1, QByteArray(Usbmux::maxFrameLength - 16, 'x')));
    EXPECT_TRUE(largest.read());
    EXPECT_EQ(largest.received.size(), 1);
}
