#pragma once
// A plug-in that speaks the WebSocket protocol itself over a plain socket, so that a test chooses
// what it reads and when: its handshake, the frames it sends and those it reads back.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace Tavrin::Selvo::PluginApi::Testing
{

constexpr int rawWait = 60000;

// A frame a raw client sends: text, final, masked with a zero key so that the payload goes as it
// is, its length in the shortest form that holds it.
inline QByteArray maskedFrame(const QByteArray& payload)
{
    QByteArray frame = QByteArray::fromHex("81");
    const auto size = quint64(payload.size());
    if (size < 126)
    {
        frame.append(char(0x80 | size));
    }
    else if (size <= 0xffff)
    {
        frame.append(char(0xfe)).append(char(size >> 8)).append(char(size & 0xff));
    }
    else
    {
        frame.append(char(0xff));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((size >> shift) & 0xff));
    }
    frame.append(QByteArray(4, '\0')).append(payload);
    return frame;
}

// A plain socket that has spoken the handshake; what the server sent after its answer.
inline QByteArray openRawSocket(QTcpSocket& socket, const QString& port)
{
    socket.connectToHost(QHostAddress::LocalHost, port.toUShort());
    EXPECT_TRUE(socket.waitForConnected(rawWait));
    socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + port.toLatin1() +
                 "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            received += socket.readAll();
            return received.contains("\r\n\r\n");
        },
        rawWait));
    EXPECT_TRUE(received.startsWith("HTTP/1.1 101")) << received.toStdString();
    return received.mid(received.indexOf("\r\n\r\n") + 4);
}

// The server's frames, unmasked, as opcode and payload; the rest that is not a whole frame stays.
inline QList<std::pair<int, QByteArray>> serverFrames(const QByteArray& bytes)
{
    QList<std::pair<int, QByteArray>> frames;
    qsizetype at = 0;
    while (at + 2 <= bytes.size())
    {
        qint64 length = quint8(bytes[at + 1]) & 0x7f;
        qsizetype header = 2;
        if (length == 126 && at + 4 <= bytes.size())
        {
            length = quint8(bytes[at + 2]) << 8 | quint8(bytes[at + 3]);
            header = 4;
        }
        else if (length == 127 && at + 10 <= bytes.size())
        {
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = length << 8 | quint8(bytes[at + 2 + i]);
            header = 10;
        }
        else if (length >= 126)
        {
            break;
        }
        if (at + header + length > bytes.size())
            break;
        frames.append({quint8(bytes[at]) & 0x0f, bytes.mid(at + header, length)});
        at += header + length;
    }
    return frames;
}

} // namespace Tavrin::Selvo::PluginApi::Testing
